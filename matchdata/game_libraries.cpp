/*
 * Binds the seven library functions by name into one process-wide table, keeping the first name
 * that cannot be found.
 */
#include "matchdata/game_libraries.h"

namespace {

template <typename F>
bool Bind(const LibrarySymbolLookup& lookup, const char* library, const char* name, F& slot,
          std::string& missing) {
    // Once a name is missing, later calls neither look up nor bind, so missing keeps the first
    // failure.
    if (!missing.empty()) return false;
    void* address = lookup(library, name);
    if (!address) {
        missing = std::string(library) + ": " + name;
        return false;
    }
    slot = reinterpret_cast<F>(address);
    return true;
}

}  // namespace

GameLibraries& Libraries() {
    static GameLibraries libraries;
    return libraries;
}

std::string BindGameLibraries(const LibrarySymbolLookup& lookup) {
    GameLibraries bound;
    std::string missing;
    Bind(lookup, kTableStoreLibrary, "TDBOpen", bound.TDBOpen, missing);
    Bind(lookup, kTableStoreLibrary, "TDBClose", bound.TDBClose, missing);
    Bind(lookup, kTableStoreLibrary, "TDBDatabaseGetTableCount", bound.TDBDatabaseGetTableCount,
         missing);
    Bind(lookup, kTableStoreLibrary, "TDBTableGetProperties", bound.TDBTableGetProperties, missing);
    Bind(lookup, kTableStoreLibrary, "TDBFieldGetValueAsInteger", bound.TDBFieldGetValueAsInteger,
         missing);
    Bind(lookup, kTableStoreLibrary, "TDBFieldGetValueAsString", bound.TDBFieldGetValueAsString,
         missing);
    Bind(lookup, kArchiveLibrary, "ExportFile", bound.ExportFile, missing);
    // Binding fills a local table and copies it in only when nothing is missing, so a failed
    // binding leaves the earlier table as it was.
    if (missing.empty()) Libraries() = bound;
    return missing;
}
