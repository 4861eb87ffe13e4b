#pragma once
// An in-memory registry: values set by the test, reads recorded.

#include <map>
#include <string>
#include <tuple>

#include "platform/os/registry.h"

class FakeRegistry : public Registry {
public:
    void Set(RegRoot root, const std::string& key, const std::string& name, std::string data,
             RegValueType type = RegValueType::String);
    std::optional<RegValue> ReadValue(RegRoot root, const std::string& keyPath,
                                      const std::string& valueName) override;
    int reads = 0;

private:
    // Key paths and value names compare without regard to letter case, as in the registry.
    using Id = std::tuple<RegRoot, std::string, std::string>;
    std::map<Id, RegValue> values_;
};
