/*
 * Declares the Win32 implementation of the read-only registry interface.
 */
#pragma once

#include "platform/os/registry.h"

class Win32Registry : public Registry {
public:
    std::optional<RegValue> ReadValue(RegRoot root, const std::string& keyPath,
                                      const std::string& valueName) override;
};
