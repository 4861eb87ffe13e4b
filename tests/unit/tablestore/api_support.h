/*
 * Writes a fixture database into its own temporary folder, opens it with TDBOpen and closes it on
 * destruction. The helpers read fields and table properties through the handle, so tests call the
 * exported functions as a client would.
 */
#pragma once
// A database file in a fresh folder, opened through the exported functions.

#include <string>

#include "tablestore/tablestore_api.h"
#include "tests/unit/support/temp_dir.h"
#include "tests/unit/tablestore/sample_databases.h"

class OpenedDatabase {
  public:
    explicit OpenedDatabase(const tdbfixture::DatabaseDef& def, const std::string& name = "db.tdb")
        : path(dir / name) {
        tdbfixture::WriteFile(path, def);
        handle = TDBOpen(path.c_str());
    }
    ~OpenedDatabase() { TDBClose(handle); }
    OpenedDatabase(const OpenedDatabase&) = delete;
    OpenedDatabase& operator=(const OpenedDatabase&) = delete;

    int32_t Int(const char* table, const char* field, int32_t record) const {
        return TDBFieldGetValueAsInteger(handle, table, field, record);
    }
    std::string Text(const char* table, const char* field, int32_t record) const {
        // The buffer is preset so that a call which reports success without writing shows as
        // "untouched".
        char buffer[256] = "untouched";
        char* p = buffer;
        return TDBFieldGetValueAsString(handle, table, field, record, &p) ? buffer : "(failed)";
    }
    TDBTableProperties Props(int32_t position) const {
        TDBTableProperties props{};
        TDBTableGetProperties(handle, position, &props);
        return props;
    }

    TempDir dir;
    std::string path;
    int32_t handle;
};
