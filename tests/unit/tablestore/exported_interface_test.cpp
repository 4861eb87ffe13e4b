// The exported functions: handles, names, checks, properties, value texts and failure values.
#include <gtest/gtest.h>

#include <cstddef>
#include <cstdio>
#include <cstring>
#include <string>

#include "tests/unit/tablestore/api_support.h"

namespace {

using tdbfixture::Variant;

// The layout callers compiled against the original records rely on.
static_assert(sizeof(TdbBool) == 1);
// These offsets are fixed for callers compiled against these records; moving or resizing a member
// breaks an assert here.
static_assert(offsetof(TDBTableProperties, FieldCount) == 8);
static_assert(offsetof(TDBTableProperties, FirstDeleted) == 24);
static_assert(offsetof(TDBTableProperties, Flag0) == 28);
static_assert(offsetof(TDBTableProperties, Unallocated) == 32);
static_assert(offsetof(TDBFieldProperties, BitCount) == 8);
static_assert(offsetof(TDBFieldProperties, FieldType) == 12);

// Paths match regardless of case: while a file is open, any spelling of its path returns the same
// handle, and one close ends it for every caller.
TEST(Handles, SamePathInOtherCaseGivesTheSameHandleUntilClosed) {
    TempDir dir;
    const std::string path = dir / "Game.tdb", upper = dir / "GAME.TDB";
    // Both spellings exist here, as they do for one file on Windows.
    tdbfixture::WriteFile(path, samples::ThreeTables(Variant::Db));
    tdbfixture::WriteFile(upper, samples::ThreeTables(Variant::Db));
    const int32_t a = TDBOpen(path.c_str());
    ASSERT_GE(a, 0);
    EXPECT_EQ(TDBOpen(path.c_str()), a);
    EXPECT_EQ(TDBOpen(upper.c_str()), a);
    std::remove(path.c_str());
    EXPECT_EQ(TDBOpen(path.c_str()), -1);  // no file, no handle, though the path is open
    EXPECT_EQ(TDBClose(a), 1);
    EXPECT_EQ(TDBClose(a), 0);  // closed for both callers
    // A closed handle reports no tables.
    EXPECT_EQ(TDBDatabaseGetTableCount(a), 0);
}

TEST(Handles, FreedSlotsAreReusedLowestFirst) {
    TempDir dir;
    const std::string p1 = dir / "a.tdb", p2 = dir / "b.tdb", p3 = dir / "c.tdb";
    for (const auto& p : {p1, p2, p3})
        tdbfixture::WriteFile(p, samples::ThreeTables(Variant::Db));
    const int32_t h1 = TDBOpen(p1.c_str());
    const int32_t h2 = TDBOpen(p2.c_str());
    // Consecutive opens take consecutive slots.
    EXPECT_EQ(h2, h1 + 1);
    EXPECT_EQ(TDBClose(h1), 1);
    // c.tdb takes h1's freed slot rather than a new one and reads its own three tables.
    EXPECT_EQ(TDBOpen(p3.c_str()), h1);
    EXPECT_EQ(TDBDatabaseGetTableCount(h1), 3);
    TDBClose(h1);
    TDBClose(h2);
}

TEST(Handles, BadHandlesAndFilesGiveFailureValues) {
    TempDir dir;
    const std::string missing = dir / "missing.tdb";
    EXPECT_EQ(TDBOpen(missing.c_str()), -1);
    // A folder and a null path both give -1, as a missing file does.
    EXPECT_EQ(TDBOpen(dir.path().c_str()), -1);
    EXPECT_EQ(TDBOpen(nullptr), -1);
    const std::string damaged = dir / "damaged.tdb";
    // The four leading bytes pass IsDbFormatData in the database test, but three more bytes cannot
    // hold the rest of a header, so the open is refused.
    samples::WriteFile(damaged, {0x44, 0x42, 0x00, 0x08, 1, 2, 3});
    EXPECT_EQ(TDBOpen(damaged.c_str()), -1);
    // None of these handles is open here, so every call returns its failure value.
    for (int32_t h : {-1, 0, 7, 1 << 30}) {
        EXPECT_EQ(TDBClose(h), 0);
        EXPECT_EQ(TDBSave(h), 0);
        EXPECT_EQ(TDBDatabaseCompact(h), 0);
        EXPECT_EQ(TDBDatabaseGetTableCount(h), 0);
        // Adding a record reports failure as 65535, since 0 would be a record number.
        EXPECT_EQ(TDBTableRecordAdd(h, "TEAM", 1), 65535);
        EXPECT_EQ(TDBFieldGetValueAsInteger(h, "TEAM", "INDX", 0), 0);
    }
}

TEST(Tables, PropertiesByPosition) {
    OpenedDatabase db(samples::ThreeTables(Variant::Headerless));
    // Five bytes hold a four-character name and its terminator; the question marks show whether
    // the call wrote it.
    char name[5] = "????";
    TDBTableProperties props{};
    props.Name = name;
    ASSERT_EQ(TDBTableGetProperties(db.handle, 0, &props), 1);
    EXPECT_STREQ(name, "TEAM");
    EXPECT_EQ(props.FieldCount, 7);
    EXPECT_EQ(props.Capacity, 4);
    EXPECT_EQ(props.RecordCount, 3);
    EXPECT_EQ(props.DeletedCount, 1);
    EXPECT_EQ(props.FirstDeleted, 1);
    // 0xA means Flag1 and Flag3 are set and Flag0 and Flag2 are clear.
    EXPECT_EQ(props.Flag0 | props.Flag1 << 1 | props.Flag2 << 2 | props.Flag3 << 3, 0xA);
    EXPECT_EQ(props.Unallocated, 0);

    props = {};  // Name none: every other field filled
    ASSERT_EQ(TDBTableGetProperties(db.handle, 2, &props), 1);
    EXPECT_EQ(props.Unallocated, 1);
    EXPECT_EQ(props.Flag0, 1);
    // EMPT has no deleted record, which is reported as 65535.
    EXPECT_EQ(props.FirstDeleted, 65535);

    TDBTableProperties untouched;
    // Every byte is set to 0x5A, so any write by a failing call shows up in the memcmp below.
    std::memset(&untouched, 0x5A, sizeof untouched);
    const TDBTableProperties copy = untouched;
    // Indices 3 and -1 are out of range: the call returns 0 and leaves the struct byte for byte as
    // it was.
    EXPECT_EQ(TDBTableGetProperties(db.handle, 3, &untouched), 0);
    EXPECT_EQ(TDBTableGetProperties(db.handle, -1, &untouched), 0);
    EXPECT_EQ(std::memcmp(&copy, &untouched, sizeof copy), 0);
}

TEST(Fields, PropertiesByPosition) {
    OpenedDatabase db(samples::ThreeTables(Variant::Db));
    char name[5];
    // The initializers are the name buffer, BitCount and FieldType, in that order.
    TDBFieldProperties props{name, 0, 0};
    ASSERT_EQ(TDBFieldGetProperties(db.handle, "TEAM", 4, &props), 1);
    EXPECT_STREQ(name, "FLT");
    EXPECT_EQ(props.BitCount, 32);
    EXPECT_EQ(props.FieldType, 4);
    ASSERT_EQ(TDBFieldGetProperties(db.handle, "TEAM", 6, &props), 1);
    // Field 6's type reads as 3, as in the database test.
    EXPECT_EQ(props.FieldType, 3);
    // Marked so the failed lookups below, field 7 past the last field and lowercase "team", can be
    // seen to leave props alone.
    props.BitCount = 99;
    EXPECT_EQ(TDBFieldGetProperties(db.handle, "TEAM", 7, &props), 0);
    EXPECT_EQ(TDBFieldGetProperties(db.handle, "team", 0, &props), 0);
    EXPECT_EQ(props.BitCount, 99);
}

// Every getter and setter checks table, field and record first; each bad case returns 0 and leaves
// the caller's buffer untouched.
TEST(Checks, NamesAndRecordsAreCheckedBeforeAnything) {
    OpenedDatabase db(samples::ThreeTables(Variant::Db));
    const int32_t h = db.handle;
    // The good lookup works, so the failures below come from the bad names and records.
    EXPECT_EQ(db.Int("TEAM", "INDX", 2), 5);
    struct Case {
        const char* table;
        const char* field;
        int32_t record;
    };
    // The bad cases are names with changed case or extra letters, record 3 just past TEAM's 3
    // records, -1, and null or empty names.
    const Case bad[] = {
        {"team", "INDX", 0},  {"TEAMS", "INDX", 0}, {"TEAM", "indx", 0},  {"TEAM", "INDX", 3},
        {"TEAM", "INDX", -1}, {nullptr, "INDX", 0}, {"TEAM", nullptr, 0}, {"", "INDX", 0},
    };
    for (const auto& c : bad) {
        char buffer[16] = "untouched";
        char* p = buffer;
        EXPECT_EQ(TDBFieldGetValueAsInteger(h, c.table, c.field, c.record), 0);
        EXPECT_EQ(TDBFieldGetValueAsFloat(h, c.table, c.field, c.record), 0.0f);
        EXPECT_EQ(TDBFieldGetValueAsString(h, c.table, c.field, c.record, &p), 0);
        EXPECT_EQ(TDBFieldGetValueAsBinary(h, c.table, c.field, c.record, &p), 0);
        EXPECT_EQ(TDBFieldSetValueAsInteger(h, c.table, c.field, c.record, 1), 0);
        EXPECT_EQ(TDBFieldSetValueAsFloat(h, c.table, c.field, c.record, 1), 0);
        EXPECT_EQ(TDBFieldSetValueAsString(h, c.table, c.field, c.record, "x"), 0);
        EXPECT_STREQ(buffer, "untouched");
    }
    // Record-level calls also refuse record 3, and EMPT has no record 0 to remove.
    EXPECT_EQ(TDBTableRecordDeleted(h, "TEAM", 3), 0);
    EXPECT_EQ(TDBTableRecordChangeDeleted(h, "TEAM", 3, 1), 0);
    EXPECT_EQ(TDBTableRecordRemove(h, "TEAM", 3), 0);
    EXPECT_EQ(TDBTableRecordRemove(h, "EMPT", 0), 0);
    EXPECT_EQ(TDBTableRecordAdd(h, "NONE", 1), 65535);
    // TEAM still has 3 records, so no refused call added or removed one.
    EXPECT_EQ(db.Props(0).RecordCount, 3);
}

TEST(Values, TextsGoThroughTheCallersPointerCutToTheFieldsWidth) {
    OpenedDatabase db(samples::ThreeTables(Variant::Db));
    const int32_t h = db.handle;
    EXPECT_EQ(db.Text("TEAM", "NAME", 0), "Bruins");
    EXPECT_EQ(db.Text("TEAM", "FLT", 0), "1.5");
    EXPECT_EQ(db.Text("TEAM", "SGN4", 2), "-8");
    EXPECT_EQ(db.Text("TEAM", "U8", 1), "200");  // deleted records are records
    char buffer[64];
    char* p = buffer;
    ASSERT_EQ(TDBFieldGetValueAsBinary(h, "TEAM", "INDX", 0, &p), 1);
    // The dump gives hex pairs separated by spaces, least significant byte first: 5 gives "05 00
    // 00".
    EXPECT_STREQ(buffer, "05 00 00");
    // A 4-bit field takes at most 3 characters: "-8" fits, a hex dump "F8" fits.
    ASSERT_EQ(TDBFieldGetValueAsBinary(h, "TEAM", "SGN4", 2, &p), 1);
    // The 4-bit signed value -8 dumps as the single byte F8.
    EXPECT_STREQ(buffer, "F8");
    // An 8-byte text field takes at most 63 characters; its hex dump of 23 fits.
    EXPECT_EQ(TDBFieldSetValueAsString(h, "TEAM", "NAME", 0, "Canadiens"), 0);  // cut
    // The first 8 characters were stored, but they do not read back as the text given, so the
    // setter returned 0.
    EXPECT_EQ(db.Text("TEAM", "NAME", 0), "Canadien");
    EXPECT_EQ(TDBFieldSetValueAsString(h, "TEAM", "NAME", 0, "Avs"), 1);
    EXPECT_EQ(db.Text("TEAM", "NAME", 0), "Avs");
    // A null text or a null pointer to the buffer is refused with 0.
    EXPECT_EQ(TDBFieldSetValueAsString(h, "TEAM", "NAME", 0, nullptr), 0);
    char** none = nullptr;
    EXPECT_EQ(TDBFieldGetValueAsString(h, "TEAM", "NAME", 0, none), 0);
}

TEST(Values, OneBitFieldWritesOnlyTheNul) {
    tdbfixture::FieldDef bit{"BIT", tdbfixture::kUnsigned, 3, 1};
    OpenedDatabase db(samples::OneField(bit, int64_t(1)));
    char buffer[4] = "xyz";
    char* p = buffer;
    // The call succeeds yet writes only the terminator: buffer[0] becomes NUL, and the 'y' at
    // buffer[1] shows that nothing past it was touched.
    EXPECT_EQ(TDBFieldGetValueAsString(db.handle, "VALS", "BIT", 0, &p), 1);
    EXPECT_EQ(buffer[0], '\0');
    EXPECT_EQ(buffer[1], 'y');
}

// A setter returns 1 only when the field then reads back the value given; a value that is stored
// but changed still returns 0.
TEST(Values, SettersReportWhetherTheValueReadsBack) {
    auto def = samples::OneField({"U8", tdbfixture::kUnsigned, 0, 8}, int64_t(0));
    def.tables[0].fields.push_back({"U32", tdbfixture::kUnsigned, 32, 32});
    def.tables[0].fields.push_back({"F32", tdbfixture::kFloat, 64, 32});
    def.tables[0].fields.push_back({"TXT", tdbfixture::kText, 8, 16});
    OpenedDatabase db(def);
    const int32_t h = db.handle;
    // -1 in 8 unsigned bits is stored as 255, which differs from -1.
    EXPECT_EQ(TDBFieldSetValueAsInteger(h, "VALS", "U8", 0, -1), 0);
    EXPECT_EQ(db.Int("VALS", "U8", 0), 255);
    EXPECT_EQ(TDBFieldSetValueAsInteger(h, "VALS", "U8", 0, 77), 1);
    // Stored, but it reads back as 4294967295, not as the -1 given.
    EXPECT_EQ(TDBFieldSetValueAsInteger(h, "VALS", "U32", 0, -1), 0);
    EXPECT_EQ(db.Int("VALS", "U32", 0), -1);
    EXPECT_EQ(TDBFieldSetValueAsFloat(h, "VALS", "F32", 0, 2.5f), 1);
    EXPECT_EQ(TDBFieldGetValueAsFloat(h, "VALS", "F32", 0), 2.5f);
    // Float setters store the float's bits. 1.0f is 0x3F800000, whose low 8 bits are 0, so U8
    // reads 0 and U32 reads 0x3F800000; neither reads back as 1.0, so both setters return 0.
    EXPECT_EQ(TDBFieldSetValueAsFloat(h, "VALS", "U8", 0, 1.0f), 0);  // stored, no float read
    EXPECT_EQ(db.Int("VALS", "U8", 0), 0);
    EXPECT_EQ(TDBFieldSetValueAsFloat(h, "VALS", "U32", 0, 1.0f), 0);
    EXPECT_EQ(db.Int("VALS", "U32", 0), 0x3F800000);
    EXPECT_EQ(TDBFieldSetValueAsInteger(h, "VALS", "TXT", 0, 5), 0);  // texts take no integer
    // The text "42" reads back exactly as given.
    EXPECT_EQ(TDBFieldSetValueAsString(h, "VALS", "TXT", 0, "42"), 1);
    EXPECT_EQ(TDBFieldSetValueAsInteger(h, "VALS", "TXT", 0, 42), 1);  // reads back 42
    EXPECT_EQ(TDBFieldSetValueAsString(h, "VALS", "U8", 0, ""), 0);    // "0" read back
}

}  // namespace

// A caller sizes its text buffer by the file it opened: that holds only while no text field
// can be read from beyond its record.
TEST(Checks, ATextFieldReachingPastItsRecordFailsAndLeavesTheBufferUntouched) {
    // Records are 16 bytes, and NAME holds "inside" in bytes 0 to 7.
    tdbfixture::DatabaseDef def =
        samples::OneField({"NAME", tdbfixture::kText, 0, 64}, std::string("inside"), 16);
    def.tables[0].fields.push_back({"LONG", tdbfixture::kText, 64, 128});  // bytes 8 to 23 of 16
    def.tables[0].fields.push_back({"EDGE", tdbfixture::kText, 64, 64});   // bytes 8 to 15
    OpenedDatabase db(def);
    ASSERT_GE(db.handle, 0);
    EXPECT_EQ(db.Text("VALS", "NAME", 0), "inside");
    // EDGE ends on the record's last byte and reads its zero bytes as empty text.
    EXPECT_EQ(db.Text("VALS", "EDGE", 0), "");
    // Both the text getter and the hex getter refuse LONG, which ends 8 bytes past the record, and
    // neither writes anything.
    for (auto get : {&TDBFieldGetValueAsString, &TDBFieldGetValueAsBinary}) {
        char buffer[64] = "untouched";
        char* p = buffer;
        EXPECT_EQ(get(db.handle, "VALS", "LONG", 0, &p), 0);
        EXPECT_STREQ(buffer, "untouched");
    }
}
