// Value queries and their last result, through the exported functions.
#include <gtest/gtest.h>

#include <vector>

#include "tests/unit/tablestore/api_support.h"

namespace {

using tdbfixture::Variant;

// Copies the last query result into a vector, reading positions 0 up to TDBQueryGetResultSize. The
// result is read without any handle, so it is whatever the most recent query left behind.
std::vector<int32_t> Hits() {
    std::vector<int32_t> hits;
    for (int32_t i = 0; i < TDBQueryGetResultSize(); ++i)
        hits.push_back(TDBQueryGetResult(i));
    return hits;
}

using V = std::vector<int32_t>;

// In TEAM, INDX holds 5 in records 0 and 2, and 6 in record 1, which the sample marks deleted. In
// PLAY, GRP is i % 2 for records 0 to 4, so value 1 sits in records 1 and 3.
TEST(Query, FindsLiveRecordsByValue) {
    OpenedDatabase db(samples::ThreeTables(Variant::Db));
    const int32_t h = db.handle;
    EXPECT_EQ(TDBQueryFindUnsignedInt(h, "TEAM", "INDX", 5), 2);
    EXPECT_EQ(Hits(), (V{0, 2}));
    EXPECT_EQ(TDBQueryFindUnsignedInt(h, "TEAM", "INDX", 6), 0);  // record 1 is deleted
    // Reading past the end of an empty result gives -1 rather than failing.
    EXPECT_EQ(TDBQueryGetResult(0), -1);
    EXPECT_EQ(TDBTableRecordChangeDeleted(h, "TEAM", 1, 0), 1);
    // Restoring the record makes the same query find it with no other change.
    EXPECT_EQ(TDBQueryFindUnsignedInt(h, "TEAM", "INDX", 6), 1);
    EXPECT_EQ(Hits(), (V{1}));
    EXPECT_EQ(TDBQueryFindUnsignedInt(h, "PLAY", "GRP", 1), 2);
    EXPECT_EQ(Hits(), (V{1, 3}));
    EXPECT_EQ(TDBQueryFindUnsignedInt(h, "PLAY", "GRP", 128), 0);  // 2^7: no such slot
    // A value far past the field's width likewise finds nothing.
    EXPECT_EQ(TDBQueryFindUnsignedInt(h, "PLAY", "GRP", 0xFFFFFFFF), 0);
    EXPECT_EQ(TDBQueryGetResult(-1), -1);
}

// NAME is text, FLT a float and NONE no field of TEAM. Each query returns 0 and ends with an empty
// last result.
TEST(Query, TextAndFloatFieldsFindNothing) {
    OpenedDatabase db(samples::ThreeTables(Variant::Db));
    for (const char* field : {"NAME", "FLT", "NONE"}) {
        EXPECT_EQ(TDBQueryFindUnsignedInt(db.handle, "TEAM", field, 0), 0) << field;
        EXPECT_EQ(TDBQueryGetResult(0), -1);
        EXPECT_EQ(TDBQueryGetResultSize(), 0);
    }
}

// The headerless file has PLAY holding IDs 100 to 104 in records 0 to 4, with one free slot left
// at 5.
TEST(Query, IndexFollowsAddsWritesAndRemovals) {
    OpenedDatabase db(samples::ThreeTables(Variant::Headerless));
    const int32_t h = db.handle;
    EXPECT_EQ(TDBQueryFindUnsignedInt(h, "PLAY", "ID__", 102), 1);
    EXPECT_EQ(TDBTableRecordAdd(h, "PLAY", 0), 5);
    EXPECT_EQ(TDBQueryFindUnsignedInt(h, "PLAY", "ID__", 0), 1);  // the new record, once
    EXPECT_EQ(Hits(), (V{5}));
    // Writing through the setter puts record 5 under 102 beside record 2, and the next query for 0
    // no longer sees it.
    EXPECT_EQ(TDBFieldSetValueAsInteger(h, "PLAY", "ID__", 5, 102), 1);
    EXPECT_EQ(TDBQueryFindUnsignedInt(h, "PLAY", "ID__", 102), 2);
    EXPECT_EQ(Hits(), (V{2, 5}));
    EXPECT_EQ(TDBQueryFindUnsignedInt(h, "PLAY", "ID__", 0), 0);
    // Removing record 0 moves every later record down one, so the hits for 102 shift from 2 and 5
    // to 1 and 4.
    EXPECT_EQ(TDBTableRecordRemove(h, "PLAY", 0), 1);
    EXPECT_EQ(TDBQueryFindUnsignedInt(h, "PLAY", "ID__", 102), 2);
    EXPECT_EQ(Hits(), (V{1, 4}));
}

// Record 0 goes from 5 to 6. Only it answers 6, because record 1 stays deleted, and only record 2
// is left under 5.
TEST(Query, SetterMovesTheRecordBetweenValues) {
    OpenedDatabase db(samples::ThreeTables(Variant::Db));
    const int32_t h = db.handle;
    EXPECT_EQ(TDBQueryFindUnsignedInt(h, "TEAM", "INDX", 5), 2);
    EXPECT_EQ(TDBFieldSetValueAsInteger(h, "TEAM", "INDX", 0, 6), 1);
    EXPECT_EQ(TDBQueryFindUnsignedInt(h, "TEAM", "INDX", 6), 1);
    EXPECT_EQ(Hits(), (V{0}));
    EXPECT_EQ(TDBQueryFindUnsignedInt(h, "TEAM", "INDX", 5), 1);
    EXPECT_EQ(Hits(), (V{2}));
}

// The write to a deleted record still reaches the index: once restored, record 1 is found under 9.
TEST(Query, ADeletedRecordIsNotFoundByTheValueItIsGiven) {
    OpenedDatabase db(samples::ThreeTables(Variant::Db));
    const int32_t h = db.handle;
    EXPECT_EQ(TDBQueryFindUnsignedInt(h, "TEAM", "INDX", 5), 2);
    EXPECT_EQ(TDBFieldSetValueAsInteger(h, "TEAM", "INDX", 1, 9), 1);  // record 1 is deleted
    EXPECT_EQ(TDBQueryFindUnsignedInt(h, "TEAM", "INDX", 9), 0);
    EXPECT_EQ(TDBTableRecordChangeDeleted(h, "TEAM", 1, 0), 1);
    EXPECT_EQ(TDBQueryFindUnsignedInt(h, "TEAM", "INDX", 9), 1);
    EXPECT_EQ(Hits(), (V{1}));
}

// While record 2 holds a negative value, a query for 0 finds nothing, not even record 0. After
// record 2 is set to 3, queries see record 0 under 0 and record 2 under 3, since record 1 is
// deleted.
TEST(Query, SignedFieldsWithNegativeValuesAreRebuiltOnTheirNextQuery) {
    OpenedDatabase db(samples::ThreeTables(Variant::Db));
    const int32_t h = db.handle;
    EXPECT_EQ(TDBQueryFindUnsignedInt(h, "TEAM", "SGN4", 0), 0);  // record 2 holds -8
    EXPECT_EQ(TDBFieldSetValueAsInteger(h, "TEAM", "SGN4", 2, 3), 1);
    EXPECT_EQ(TDBQueryFindUnsignedInt(h, "TEAM", "SGN4", 0), 1);
    EXPECT_EQ(TDBQueryFindUnsignedInt(h, "TEAM", "SGN4", 3), 1);
    EXPECT_EQ(TDBFieldSetValueAsInteger(h, "TEAM", "SGN4", 2, -1), 1);  // leaves the index
    EXPECT_EQ(TDBQueryFindUnsignedInt(h, "TEAM", "SGN4", 3), 0);
}

// abcd and ABCD share a table but hold 1 and 2 in separate bytes. A query for 1 on ABCD finds
// nothing, so field names are not matched regardless of case.
TEST(Query, FieldsOfOtherCaseKeepTheirOwnIndex) {
    auto def = samples::OneField({"abcd", tdbfixture::kUnsigned, 0, 8}, int64_t(1));
    def.tables[0].fields.push_back({"ABCD", tdbfixture::kUnsigned, 8, 8});
    def.tables[0].records[0].values["ABCD"] = int64_t(2);
    OpenedDatabase db(def);
    EXPECT_EQ(TDBQueryFindUnsignedInt(db.handle, "VALS", "abcd", 1), 1);
    EXPECT_EQ(TDBQueryFindUnsignedInt(db.handle, "VALS", "ABCD", 1), 0);
    EXPECT_EQ(TDBQueryFindUnsignedInt(db.handle, "VALS", "ABCD", 2), 1);
}

// Their values are far beyond any table of one slot per value.
TEST(Query, WideFieldsAreFoundByValueAndUnreadableOnesFindNothing) {
    // U48 takes bits 0 to 47 and holds 0xFFFFFFFF. U64 runs 64 bits from bit 48, inside the
    // 16-byte record whose last bit is the deleted flag.
    auto def = samples::OneField({"U48", tdbfixture::kUnsigned, 0, 48}, int64_t(0xFFFFFFFF));
    def.tables[0].fields.push_back({"U64", tdbfixture::kUnsigned, 48, 64});
    OpenedDatabase db(def, "wide.tdb");
    EXPECT_EQ(TDBQueryFindUnsignedInt(db.handle, "VALS", "U48", 0xFFFFFFFF), 1);
    EXPECT_EQ(TDBQueryFindUnsignedInt(db.handle, "VALS", "U64", 0), 0);  // cannot be read
    EXPECT_EQ(TDBQueryGetResultSize(), 0);
}

// The database is allocated on the heap so it can be closed by delete partway through while the
// last result is still read.
TEST(Query, LastResultSurvivesFailedChecksAndClosing) {
    auto* db = new OpenedDatabase(samples::ThreeTables(Variant::Db));
    const int32_t h = db->handle;
    EXPECT_EQ(TDBQueryFindUnsignedInt(h, "TEAM", "INDX", 5), 2);
    // An unknown table and a handle past the open one both return 0 without replacing the hits for
    // 5.
    EXPECT_EQ(TDBQueryFindUnsignedInt(h, "NONE", "INDX", 5), 0);
    EXPECT_EQ(TDBQueryFindUnsignedInt(h + 1, "TEAM", "INDX", 5), 0);
    EXPECT_EQ(Hits(), (V{0, 2}));
    TDBTableRecordRemove(h, "TEAM", 0);  // the table's index is rebuilt: the hits are a copy
    EXPECT_EQ(Hits(), (V{0, 2}));
    delete db;  // closed
    EXPECT_EQ(Hits(), (V{0, 2}));
}

}  // namespace
