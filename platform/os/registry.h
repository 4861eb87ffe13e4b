#pragma once
// Read-only access to the registry. Keys are opened for reading only and never created.

#include <optional>
#include <string>

enum class RegRoot { LocalMachine, CurrentConfig, DynData, Users, CurrentUser, ClassesRoot };

enum class RegValueType { String, ExpandString, Other };

struct RegValue {
    RegValueType type = RegValueType::Other;
    std::string data;  // string types: the text in the ANSI code page, as stored (may hold NULs)
};

class Registry {
public:
    virtual ~Registry() = default;
    // The named value of key path (backslash-separated) under root; nullopt when the key or the
    // value is missing or cannot be read.
    virtual std::optional<RegValue> ReadValue(RegRoot root, const std::string& keyPath,
                                              const std::string& valueName) = 0;
};
