/*
 * Declares Win32Desktop, which overrides each Desktop operation with its Win32 version from
 * desktop_win32.cpp.
 */
#pragma once

#include "platform/os/desktop.h"

class Win32Desktop : public Desktop {
  public:
    std::string ProgramPath() override;
    bool ClaimSingleInstance(const std::string& name, std::uintptr_t* handle) override;
    bool KeyboardLayoutLoads(const std::string& layoutId) override;
    void OpenInBrowser(const std::string& url) override;
    void OpenMailLink(const std::string& link) override;
    std::optional<std::string> LongPathOf(const std::string& path) override;
};
