#include "tests/unit/support/linked_libraries.h"

#include <gtest/gtest.h>

#include <cstring>
#include <map>

#include "matchdata/game_libraries.h"

namespace {

// The program builds Windows paths (TempDir + "Temp\\..."); the native library takes a path as
// it stands, so here a backslash separates folders as the platform layer treats it.
int32_t TDB_CALL OpenNativePath(const char* path) {
    std::string native = path ? path : "";
    for (char& c : native) {
        if (c == '\\') c = '/';
    }
    return TDBOpen(native.c_str());
}

}  // namespace

void BindLinkedLibraries() {
    const std::map<std::string, void*> functions = {
        {"TDBOpen", reinterpret_cast<void*>(&OpenNativePath)},
        {"TDBClose", reinterpret_cast<void*>(&TDBClose)},
        {"TDBDatabaseGetTableCount", reinterpret_cast<void*>(&TDBDatabaseGetTableCount)},
        {"TDBTableGetProperties", reinterpret_cast<void*>(&TDBTableGetProperties)},
        {"TDBFieldGetValueAsInteger", reinterpret_cast<void*>(&TDBFieldGetValueAsInteger)},
        {"TDBFieldGetValueAsString", reinterpret_cast<void*>(&TDBFieldGetValueAsString)},
        {"ExportFile", reinterpret_cast<void*>(&ExportFile)},
    };
    const std::string missing = BindGameLibraries([&](const std::string&, const char* name) {
        const auto f = functions.find(name);
        return f == functions.end() ? nullptr : f->second;
    });
    ASSERT_EQ(missing, "");
}
