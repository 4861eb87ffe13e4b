// The 21 exported functions. Each finds the database by handle, the table and field by name,
// makes the record its table's current record, and calls the database, table, field value and
// query operations. Nothing thrown inside ever leaves an exported function.
#include <algorithm>
#include <cstring>
#include <memory>
#include <string>
#include <vector>

#include "tablestore/tablestore_api.h"
#include "tablestore/tablestore_library.h"
#include "tablestore/tdb_database.h"
#include "tablestore/tdb_os.h"

namespace {

// A slot with a null database is free, and TDBOpen can reuse its position as a handle.
struct DatabaseSlot {
    std::string path;  // empty for a free slot
    std::unique_ptr<TtdbDatabase> database;
};

// Both live from the library's load to its unload; the handle is the slot's position.
std::vector<DatabaseSlot>* OpenDatabases = nullptr;
// A copy of the hits of the last query: it stays readable whatever happens to the table or its
// database afterwards.
std::vector<uint32_t>* LastQueryResult = nullptr;

template <class Result, class Body>
Result Guarded(Result failure, Body&& body) {
    try {
        // catch (...) turns every exception, allocation failures included, into the function's
        // failure value, so none crosses the C boundary.
        return body();
    } catch (...) {
        return failure;
    }
}

// Paths compare without regard to letter case (ASCII letters), and are not otherwise normalised.
bool SamePath(const std::string& a, const char* b) {
    // b must be non-null and NUL-terminated; a length mismatch fails before any byte is compared.
    const size_t n = std::strlen(b);
    if (a.size() != n) return false;
    for (size_t i = 0; i < n; ++i) {
        // Only 'a' to 'z' are folded to upper case, by subtracting 32; bytes beyond ASCII must
        // match exactly.
        const auto fold = [](char c) { return c >= 'a' && c <= 'z' ? char(c - 32) : c; };
        if (fold(a[i]) != fold(b[i])) return false;
    }
    return true;
}

TtdbDatabase* DatabaseOf(int32_t handle) {
    // This gives null before TdbLibraryAttach or after TdbLibraryDetach, for a negative or
    // too-large handle, and for a free slot, whose database is null.
    if (!OpenDatabases || handle < 0 || size_t(handle) >= OpenDatabases->size()) return nullptr;
    return (*OpenDatabases)[size_t(handle)].database.get();
}

TtdbTable* TableOf(int32_t handle, const char* table) {
    TtdbDatabase* database = DatabaseOf(handle);
    // When FromText yields no name, no table is looked up and the result is null.
    const auto name = TdbName::FromText(table);
    return database && name ? database->TableByName(*name) : nullptr;
}

// The handle, table and record checks in this order; the record becomes the current record.
TtdbTable* RecordOf(int32_t handle, const char* table, int32_t record) {
    TtdbTable* t = TableOf(handle, table);
    // Record numbers run from 0 to RecordCount - 1; a deleted record passes this check.
    if (!t || record < 0 || record >= t->RecordCount()) return nullptr;
    // Every call that takes a record depends on this: the field reads and writes, IsDeleted and
    // RemoveRecord then act on that current record.
    t->SetCurrentRecord(uint32_t(record));
    return t;
}

TtdbField* FieldOf(int32_t handle, const char* table, const char* field, int32_t record) {
    TtdbTable* t = RecordOf(handle, table, record);
    const auto name = TdbName::FromText(field);
    // The record is checked and made current before the field name is read, so a call that fails
    // only on the field name has still changed the table's current record.
    return t && name ? t->FieldByName(*name) : nullptr;
}

// At most BitCount - 1 characters and a NUL through the caller's pointer.
void CopyValueText(const std::string& value, const TtdbField& field, char* buffer) {
    // Example: a 16-bit field allows 15 characters, then the NUL at buffer[15]; a 0-bit field gets
    // only the NUL. The buffer's size is not checked here.
    const size_t limit = field.BitCount() > 0 ? size_t(field.BitCount() - 1) : 0;
    const size_t n = std::min(value.size(), limit);
    std::memcpy(buffer, value.data(), n);
    buffer[n] = '\0';
}

void CopyName(const TdbName& name, char* buffer) {
    if (!buffer) return;
    const std::string text = name.Text();
    // Copies the text together with its NUL, which is why a Name buffer must hold at least 5
    // bytes.
    std::memcpy(buffer, text.c_str(), text.size() + 1);
}

}  // namespace

void TdbLibraryAttach() {
    // Both pointers are null outside the span from attach to detach, and DatabaseOf and the query
    // readers then fail.
    OpenDatabases = new std::vector<DatabaseSlot>();
    LastQueryResult = new std::vector<uint32_t>();
}

void TdbLibraryDetach() {
    delete OpenDatabases;  // every database discarded, nothing saved
    OpenDatabases = nullptr;
    delete LastQueryResult;
    LastQueryResult = nullptr;
}

extern "C" {

int32_t TDB_CALL TDBOpen(const char* path) {
    return Guarded<int32_t>(-1, [&]() -> int32_t {
        // FileExists is checked first, so a missing path fails without building a database; any
        // exception while loading becomes -1 through Guarded.
        if (!OpenDatabases || !path || !tdbos::FileExists(path)) return -1;
        auto& slots = *OpenDatabases;
        // A path that is already open returns its existing handle, so every caller shares one
        // in-memory database and its unsaved changes.
        for (size_t i = 0; i < slots.size(); ++i) {
            if (slots[i].database && SamePath(slots[i].path, path)) return int32_t(i);
        }
        // The database is built before a slot is chosen, so a failed load leaves the slot list
        // unchanged.
        auto database = std::make_unique<TtdbDatabase>(path);
        // The lowest free slot is reused: with handles 0 and 1 open, closing 0 makes the next open
        // return 0 again.
        auto free = std::find_if(slots.begin(), slots.end(),
                                 [](const DatabaseSlot& s) { return !s.database; });
        if (free == slots.end()) {
            // This keeps every position representable as a non-negative int32_t handle.
            if (slots.size() >= size_t(INT32_MAX)) return -1;
            free = slots.insert(slots.end(), DatabaseSlot{});
        }
        free->path = path;
        free->database = std::move(database);
        return int32_t(free - slots.begin());
    });
}

TdbBool TDB_CALL TDBClose(int32_t handle) {
    return Guarded<TdbBool>(0, [&]() -> TdbBool {
        if (!DatabaseOf(handle)) return 0;
        DatabaseSlot& slot = (*OpenDatabases)[size_t(handle)];
        // Destroying the database drops its unsaved changes. The slot stays in the vector, so the
        // other handles keep their numbers.
        slot.database.reset();
        slot.path.clear();
        return 1;
    });
}

TdbBool TDB_CALL TDBSave(int32_t handle) {
    return Guarded<TdbBool>(0, [&]() -> TdbBool {
        TtdbDatabase* database = DatabaseOf(handle);
        if (!database) return 0;
        // Save returns nothing here, so only an exception from it makes this call return false.
        database->Save();
        return 1;
    });
}

TdbBool TDB_CALL TDBDatabaseCompact(int32_t handle) {
    return Guarded<TdbBool>(0, [&]() -> TdbBool {
        TtdbDatabase* database = DatabaseOf(handle);
        if (!database) return 0;
        // LastQueryResult is a separate copy and is not touched here.
        database->PurgeDeleted();
        return 1;
    });
}

int32_t TDB_CALL TDBDatabaseGetTableCount(int32_t handle) {
    return Guarded<int32_t>(0, [&]() -> int32_t {
        TtdbDatabase* database = DatabaseOf(handle);
        return database ? database->TableCount() : 0;
    });
}

TdbBool TDB_CALL TDBTableGetProperties(int32_t handle, int32_t position,
                                       TDBTableProperties* properties) {
    return Guarded<TdbBool>(0, [&]() -> TdbBool {
        TtdbDatabase* database = DatabaseOf(handle);
        TtdbTable* table = database ? database->TableByIndex(position) : nullptr;
        // properties is checked only after the table lookup, so a null pointer fails the same way
        // as a bad handle or position.
        if (!table || !properties) return 0;
        CopyName(table->Name(), properties->Name);
        properties->FieldCount = table->FieldCount();
        properties->Capacity = table->Capacity();
        properties->RecordCount = table->RecordCount();
        properties->DeletedCount = table->DeletedCount();
        properties->FirstDeleted = table->FirstDeleted();
        // Bits 0 to 4 each become a 0/1 byte, and higher bits are not reported: flags 0x13 give
        // Flag0 1, Flag1 1, Flag2 0, Flag3 0, Unallocated 1.
        const uint32_t flags = table->GetFlags();
        properties->Flag0 = flags & 1;
        properties->Flag1 = (flags >> 1) & 1;
        properties->Flag2 = (flags >> 2) & 1;
        properties->Flag3 = (flags >> 3) & 1;
        properties->Unallocated = (flags >> 4) & 1;
        return 1;
    });
}

int32_t TDB_CALL TDBTableRecordAdd(int32_t handle, const char* table, TdbBool allowGrowth) {
    return Guarded<int32_t>(kNoRecord, [&]() -> int32_t {
        TtdbTable* t = TableOf(handle, table);
        // TableOf is used rather than RecordOf, so no record is checked; a bad handle or table
        // gives kNoRecord.
        return t ? t->AddRecord(allowGrowth != 0) : kNoRecord;
    });
}

TdbBool TDB_CALL TDBTableRecordChangeDeleted(int32_t handle, const char* table, int32_t record,
                                             TdbBool deleted) {
    return Guarded<TdbBool>(0, [&]() -> TdbBool {
        TtdbTable* t = RecordOf(handle, table, record);
        if (!t) return 0;
        t->ChangeDeleted(uint32_t(record), deleted != 0);
        // Success is judged by reading that record's deleted state back, not by anything
        // ChangeDeleted returns.
        return t->IsDeletedAt(uint32_t(record)) == (deleted != 0);
    });
}

TdbBool TDB_CALL TDBTableRecordDeleted(int32_t handle, const char* table, int32_t record) {
    return Guarded<TdbBool>(0, [&]() -> TdbBool {
        TtdbTable* t = RecordOf(handle, table, record);
        // IsDeleted takes no record and reads the current record, which RecordOf has just set.
        return t && t->IsDeleted();
    });
}

TdbBool TDB_CALL TDBTableRecordRemove(int32_t handle, const char* table, int32_t record) {
    return Guarded<TdbBool>(0, [&]() -> TdbBool {
        TtdbTable* t = RecordOf(handle, table, record);
        if (!t) return 0;
        // The record is removed by number after RecordOf has made it current; the records after it
        // then move down one number.
        t->RemoveRecord(uint32_t(record));
        return 1;
    });
}

int32_t TDB_CALL TDBQueryFindUnsignedInt(int32_t handle, const char* table, const char* field,
                                         uint32_t value) {
    return Guarded<int32_t>(0, [&]() -> int32_t {
        TtdbTable* t = TableOf(handle, table);
        if (!t) return 0;
        // The clear comes after the handle and table checks, so those failures keep the previous
        // result, while a bad field name or no hits leave it empty.
        LastQueryResult->clear();
        const auto name = TdbName::FromText(field);
        const std::vector<uint32_t>* hits = name ? t->FindValue(*name, value) : nullptr;
        // The hits are copied, so later changes to the table leave the result as it was.
        if (hits) *LastQueryResult = *hits;
        return int32_t(LastQueryResult->size());
    });
}

int32_t TDB_CALL TDBQueryGetResult(int32_t position) {
    // This is not wrapped in Guarded; it only range-checks and reads the copied vector.
    if (!LastQueryResult || position < 0 || size_t(position) >= LastQueryResult->size()) {
        return -1;
    }
    return int32_t((*LastQueryResult)[size_t(position)]);
}

int32_t TDB_CALL TDBQueryGetResultSize(void) {
    return LastQueryResult ? int32_t(LastQueryResult->size()) : 0;
}

TdbBool TDB_CALL TDBFieldGetProperties(int32_t handle, const char* table, int32_t position,
                                       TDBFieldProperties* properties) {
    return Guarded<TdbBool>(0, [&]() -> TdbBool {
        TtdbTable* t = TableOf(handle, table);
        TtdbField* field = t ? t->FieldByIndex(position) : nullptr;
        if (!field || !properties) return 0;
        CopyName(field->Name(), properties->Name);
        properties->BitCount = int32_t(field->BitCount());
        properties->FieldType = field->FieldType();
        return 1;
    });
}

TdbBool TDB_CALL TDBFieldGetValueAsBinary(int32_t handle, const char* table, const char* field,
                                          int32_t record, char** text) {
    return Guarded<TdbBool>(0, [&]() -> TdbBool {
        TtdbField* f = FieldOf(handle, table, field, record);
        // Both text and the buffer it points to must be non-null; on that failure nothing is
        // written.
        if (!f || !text || !*text) return 0;
        CopyValueText(f->GetAsBinary(), *f, *text);
        return 1;
    });
}

float TDB_CALL TDBFieldGetValueAsFloat(int32_t handle, const char* table, const char* field,
                                       int32_t record) {
    return Guarded<float>(0.0f, [&]() -> float {
        TtdbField* f = FieldOf(handle, table, field, record);
        return f ? f->GetAsFloat() : 0.0f;
    });
}

int32_t TDB_CALL TDBFieldGetValueAsInteger(int32_t handle, const char* table, const char* field,
                                           int32_t record) {
    return Guarded<int32_t>(0, [&]() -> int32_t {
        TtdbField* f = FieldOf(handle, table, field, record);
        // The value is taken as 64 bits, cut to its low 32 and read as signed: 0xFFFFFFFF reads as
        // -1, and 0x100000005 as 5.
        return f ? int32_t(uint32_t(uint64_t(f->GetAsInteger()))) : 0;
    });
}

TdbBool TDB_CALL TDBFieldGetValueAsString(int32_t handle, const char* table, const char* field,
                                          int32_t record, char** text) {
    return Guarded<TdbBool>(0, [&]() -> TdbBool {
        TtdbField* f = FieldOf(handle, table, field, record);
        if (!f || !text || !*text) return 0;
        CopyValueText(f->GetAsString(), *f, *text);
        return 1;
    });
}

TdbBool TDB_CALL TDBFieldSetValueAsFloat(int32_t handle, const char* table, const char* field,
                                         int32_t record, float value) {
    return Guarded<TdbBool>(0, [&]() -> TdbBool {
        TtdbField* f = FieldOf(handle, table, field, record);
        if (!f) return 0;
        f->SetAsFloat(value);
        // Storing NaN reports false, because NaN never compares equal to itself.
        return f->GetAsFloat() == value;
    });
}

TdbBool TDB_CALL TDBFieldSetValueAsInteger(int32_t handle, const char* table, const char* field,
                                           int32_t record, int32_t value) {
    return Guarded<TdbBool>(0, [&]() -> TdbBool {
        TtdbField* f = FieldOf(handle, table, field, record);
        if (!f) return 0;
        f->SetAsInteger(value);
        // The compare is done in 64 bits, so a value that the width cut changes reports false; for
        // example, 300 in an 8-bit unsigned field reads back as 44.
        return f->GetAsInteger() == int64_t(value);
    });
}

TdbBool TDB_CALL TDBFieldSetValueAsString(int32_t handle, const char* table, const char* field,
                                          int32_t record, const char* text) {
    return Guarded<TdbBool>(0, [&]() -> TdbBool {
        TtdbField* f = FieldOf(handle, table, field, record);
        if (!f || !text) return 0;
        f->SetAsString(text);
        // The comparison runs to text's NUL, so text longer than the field is cut, reads back
        // shorter, and reports false.
        return f->GetAsString() == text;
    });
}

}  // extern "C"
