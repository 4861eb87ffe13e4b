// Outside bytes as a TDB file: open, walk every table, field and record through the exported
// functions, change a little, save, and read the saved file back. Under AddressSanitizer and
// UndefinedBehaviorSanitizer, with the library's own checks: a damaged file is refused or
// handled, never followed past its data.
#include <algorithm>
#include <cstdint>
#include <vector>

#include "tablestore/tablestore_api.h"
#include "tablestore/tablestore_library.h"
#include "tests/fuzz/tablestore/memory_files.h"

namespace {

// The file the library opens and saves, kept in memory.
constexpr const char* kPath = "fuzz_tablestore.tdb";

// The value texts are written into a buffer of exactly the size the contract promises is
// enough: BitCount bytes (one for a 0-bit field). A name may stand for several fields and the
// first of them answers, so the buffer is as long as the widest field of the table; texts wider
// than kWidestText are not read, as no buffer could be sized for them here. One buffer serves a
// table's reads: a megabyte made afresh for each value would cost more than the reads.
constexpr uint32_t kWidestText = 1u << 20;

void ReadField(int32_t h, const char* table, const char* field, int32_t record,
               std::vector<char>& buffer) {
    if (!buffer.empty()) {
        char* p = buffer.data();
        TDBFieldGetValueAsString(h, table, field, record, &p);
        TDBFieldGetValueAsBinary(h, table, field, record, &p);
    }
    TDBFieldGetValueAsInteger(h, table, field, record);
    TDBFieldGetValueAsFloat(h, table, field, record);
}

// At most a few records and fields of each table, so that one input stays quick.
constexpr int32_t kRecordsWalked = 48;
constexpr int32_t kFieldsWalked = 24;

void Walk(int32_t h, bool change) {
    const int32_t tables = TDBDatabaseGetTableCount(h);
    for (int32_t t = 0; t < tables; ++t) {
        char table[5];
        TDBTableProperties props{};
        props.Name = table;
        if (!TDBTableGetProperties(h, t, &props)) __builtin_trap();
        uint32_t widest = 0;
        for (int32_t f = 0; f < props.FieldCount; ++f) {
            TDBFieldProperties fp{nullptr, 0, 0};
            if (!TDBFieldGetProperties(h, table, f, &fp)) __builtin_trap();
            widest = std::max(widest, uint32_t(fp.BitCount));
        }
        std::vector<char> buffer(widest <= kWidestText ? std::max<uint32_t>(1, widest) : 0);
        for (int32_t f = 0; f < std::min(props.FieldCount, kFieldsWalked); ++f) {
            char field[5];
            TDBFieldProperties fp{field, 0, 0};
            if (!TDBFieldGetProperties(h, table, f, &fp)) __builtin_trap();
            for (int32_t r = 0; r < std::min(props.RecordCount, kRecordsWalked); ++r) {
                ReadField(h, table, field, r, buffer);
                TDBTableRecordDeleted(h, table, r);
            }
            const int32_t found = TDBQueryFindUnsignedInt(h, table, field, 0);
            for (int32_t i = 0; i < std::min(found, 4); ++i)
                TDBQueryGetResult(i);
            if (change && props.RecordCount > 0) {
                const int32_t r = f % props.RecordCount;
                TDBFieldSetValueAsInteger(h, table, field, r, f * 7 - 3);
                TDBFieldSetValueAsString(h, table, field, r, "WXYZ");
                TDBFieldSetValueAsFloat(h, table, field, r, 1.25f);
                TDBQueryFindUnsignedInt(h, table, field, uint32_t(f));
            }
        }
        if (change) {
            TDBTableRecordAdd(h, table, t % 2);
            if (props.RecordCount > 1) {
                TDBTableRecordChangeDeleted(h, table, 1, 1);
                TDBTableRecordRemove(h, table, props.RecordCount / 2);
            }
        }
    }
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    TdbLibraryAttach();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    memoryfiles::Put(kPath, data, size);

    const int32_t h = TDBOpen(kPath);
    if (h < 0) return 0;
    Walk(h, false);
    const int32_t before = TDBDatabaseGetTableCount(h);
    Walk(h, true);
    TDBDatabaseCompact(h);
    if (TDBDatabaseGetTableCount(h) != before) __builtin_trap();
    const bool saved = TDBSave(h);
    TDBClose(h);
    if (!saved) return 0;

    // A saved file reads back with the same tables.
    const int32_t again = TDBOpen(kPath);
    if (again < 0 || TDBDatabaseGetTableCount(again) != before) __builtin_trap();
    Walk(again, false);
    TDBClose(again);
    return 0;
}
