#pragma once
// The outside libraries the program binds by name when it is loaded: six functions of
// tablestore and ExportFile of arcreader. The program does not start without any of them.

#include <functional>
#include <string>

#include "arcreader/arcreader_api.h"
#include "tablestore/tablestore_api.h"

struct GameLibraries {
    decltype(&::TDBOpen) TDBOpen = nullptr;
    decltype(&::TDBClose) TDBClose = nullptr;
    decltype(&::TDBDatabaseGetTableCount) TDBDatabaseGetTableCount = nullptr;
    decltype(&::TDBTableGetProperties) TDBTableGetProperties = nullptr;
    decltype(&::TDBFieldGetValueAsInteger) TDBFieldGetValueAsInteger = nullptr;
    decltype(&::TDBFieldGetValueAsString) TDBFieldGetValueAsString = nullptr;
    decltype(&::ExportFile) ExportFile = nullptr;
};

inline constexpr char kTableStoreLibrary[] = "tablestore.dll";
inline constexpr char kArchiveLibrary[] = "arcreader.dll";

// The bound functions, for the whole process.
GameLibraries& Libraries();

// The address of the named function of the named library, or nullptr when either is missing.
using LibrarySymbolLookup = std::function<void*(const std::string& library, const char* name)>;

// Binds all seven functions through lookup into Libraries(). The first one that is missing,
// as "library: function", or "" when every one is bound; on failure nothing is bound.
std::string BindGameLibraries(const LibrarySymbolLookup& lookup);
