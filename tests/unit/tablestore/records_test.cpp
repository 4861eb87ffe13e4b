// Adding, removing, deleting, restoring and purging records through the exported functions.
#include <gtest/gtest.h>

#include "tests/unit/tablestore/api_support.h"

namespace {

using tdbfixture::Variant;

// Each test opens a fresh ThreeTables database in the file variant given by the parameter, so
// changes never carry over from one test to the next.
class Records : public ::testing::TestWithParam<Variant> {
  protected:
    Records() : db(samples::ThreeTables(GetParam())) {}
    OpenedDatabase db;
};
// Runs every test once per variant, named Db and Headerless through samples::VariantName.
INSTANTIATE_TEST_SUITE_P(Tdb, Records, ::testing::Values(Variant::Db, Variant::Headerless),
                         samples::VariantName);

// TEAM starts with records 0 to 2 and record 1 deleted. Marking 2 as well leaves two deleted
// records, and each add reuses the one FirstDeleted points at, so RecordCount stays 3 throughout.
TEST_P(Records, AddReusesTheFirstDeletedSlotZeroed) {
    const int32_t h = db.handle;
    EXPECT_EQ(TDBTableRecordChangeDeleted(h, "TEAM", 2, 1), 1);
    EXPECT_EQ(db.Props(0).FirstDeleted, 2);  // the record marked last
    EXPECT_EQ(TDBTableRecordAdd(h, "TEAM", 0), 2);
    auto props = db.Props(0);
    EXPECT_EQ(props.RecordCount, 3);
    EXPECT_EQ(props.DeletedCount, 1);
    EXPECT_EQ(props.FirstDeleted, 1);  // the lowest other deleted record
    EXPECT_EQ(TDBTableRecordDeleted(h, "TEAM", 2), 0);
    // The reused slot is cleared, not restored: record 2 held Habs and -8 before.
    EXPECT_EQ(db.Text("TEAM", "NAME", 2), "");
    EXPECT_EQ(db.Int("TEAM", "SGN4", 2), 0);
    EXPECT_EQ(TDBTableRecordAdd(h, "TEAM", 0), 1);
    // Record 1 held 200 in U8 before it was reused.
    EXPECT_EQ(db.Int("TEAM", "U8", 1), 0);
    props = db.Props(0);
    // 65535 marks that no deleted record is left.
    EXPECT_EQ(props.FirstDeleted, 65535);
    EXPECT_EQ(props.DeletedCount, 0);
    EXPECT_EQ(props.RecordCount, 3);
}

// PLAY has 5 records in 6 slots. Once it is full, an add with growth argument 0 fails with 65535
// and leaves Capacity at 6, while 1 adds a slot and keeps the old records in place.
TEST_P(Records, FullTableGrowsOnlyWhenAllowed) {
    const int32_t h = db.handle;
    EXPECT_EQ(TDBTableRecordAdd(h, "PLAY", 0), 5);  // the last free slot
    EXPECT_EQ(TDBTableRecordAdd(h, "PLAY", 0), 65535);
    EXPECT_EQ(db.Props(1).Capacity, 6);
    EXPECT_EQ(db.Props(1).RecordCount, 6);
    EXPECT_EQ(TDBTableRecordAdd(h, "PLAY", 1), 6);
    EXPECT_EQ(db.Props(1).Capacity, 7);
    EXPECT_EQ(db.Int("PLAY", "ID__", 4), 104);
    EXPECT_EQ(db.Int("PLAY", "ID__", 6), 0);
    // Every later table moved with it, and the saved file reads back the same.
    EXPECT_EQ(TDBTableRecordAdd(h, "EMPT", 1), 0);
    EXPECT_EQ(TDBFieldSetValueAsInteger(h, "EMPT", "VAL", 0, 123456), 1);
    ASSERT_EQ(TDBSave(h), 1);
    TDBClose(h);
    // Reopening puts the new handle into the fixture so its helpers read the file as saved.
    db.handle = TDBOpen(db.path.c_str());
    EXPECT_EQ(db.Props(1).Capacity, 7);
    EXPECT_EQ(db.Int("EMPT", "VAL", 0), 123456);
    EXPECT_EQ(db.Text("TEAM", "NAME", 2), "Habs");
}

// An add that may not grow fails on EMPT. With growth it gets all 10 slots at once, whereas PLAY
// above gained a single slot.
TEST_P(Records, UnallocatedTableGetsItsWholeAreaOnFirstGrowth) {
    const int32_t h = db.handle;
    EXPECT_EQ(TDBTableRecordAdd(h, "EMPT", 0), 65535);
    EXPECT_EQ(db.Props(2).Unallocated, 1);
    EXPECT_EQ(TDBTableRecordAdd(h, "EMPT", 1), 0);
    const auto props = db.Props(2);
    EXPECT_EQ(props.Unallocated, 0);
    EXPECT_EQ(props.Capacity, 10);
    EXPECT_EQ(props.RecordCount, 1);
    EXPECT_EQ(props.Flag0, 1);
}

// PLAY holds IDs 100 to 104. Removing record 0 shifts the rest down and lowers RecordCount but not
// Capacity.
TEST_P(Records, RemoveMovesLaterRecordsDown) {
    const int32_t h = db.handle;
    EXPECT_EQ(TDBTableRecordRemove(h, "PLAY", 0), 1);
    EXPECT_EQ(db.Int("PLAY", "ID__", 0), 101);
    EXPECT_EQ(db.Int("PLAY", "ID__", 3), 104);
    EXPECT_EQ(db.Props(1).RecordCount, 4);
    EXPECT_EQ(db.Props(1).Capacity, 6);
    EXPECT_EQ(TDBTableRecordRemove(h, "PLAY", 3), 1);  // the last one
    EXPECT_EQ(db.Props(1).RecordCount, 3);
    // The next add takes slot 3, the first one past RecordCount.
    EXPECT_EQ(TDBTableRecordAdd(h, "PLAY", 0), 3);
    EXPECT_EQ(db.Int("PLAY", "ID__", 3), 0);  // its slot was zeroed
}

// Removing record 0 moves deleted record 3 to position 2, and FirstDeleted follows it. Removing
// that record clears both the deleted count and FirstDeleted.
TEST_P(Records, RemoveKeepsTheDeletedBookkeeping) {
    const int32_t h = db.handle;
    ASSERT_EQ(TDBTableRecordChangeDeleted(h, "PLAY", 3, 1), 1);
    EXPECT_EQ(TDBTableRecordRemove(h, "PLAY", 0), 1);  // before FirstDeleted
    EXPECT_EQ(db.Props(1).FirstDeleted, 2);
    EXPECT_EQ(TDBTableRecordDeleted(h, "PLAY", 2), 1);
    EXPECT_EQ(TDBTableRecordRemove(h, "PLAY", 2), 1);  // the deleted one itself
    EXPECT_EQ(db.Props(1).DeletedCount, 0);
    EXPECT_EQ(db.Props(1).FirstDeleted, 65535);
}

// FirstDeleted points at the most recently marked record. Restoring that record falls back to the
// lowest one still deleted, here 1.
TEST_P(Records, DeletingTwiceCountsOnceAndRestoringALiveRecordChangesNothing) {
    const int32_t h = db.handle;
    EXPECT_EQ(TDBTableRecordChangeDeleted(h, "PLAY", 1, 1), 1);
    EXPECT_EQ(TDBTableRecordChangeDeleted(h, "PLAY", 1, 1), 1);
    EXPECT_EQ(db.Props(1).DeletedCount, 1);
    EXPECT_EQ(db.Props(1).FirstDeleted, 1);
    EXPECT_EQ(TDBTableRecordChangeDeleted(h, "PLAY", 0, 0), 1);
    EXPECT_EQ(db.Props(1).DeletedCount, 1);
    EXPECT_EQ(TDBTableRecordChangeDeleted(h, "PLAY", 4, 2), 1);  // any non-zero is true
    EXPECT_EQ(db.Props(1).FirstDeleted, 4);                      // the last one marked
    EXPECT_EQ(TDBTableRecordChangeDeleted(h, "PLAY", 4, 0), 1);
    EXPECT_EQ(db.Props(1).FirstDeleted, 1);
    EXPECT_EQ(db.Int("PLAY", "ID__", 1), 101);  // the data stays
}

// Compaction covers every table, not just PLAY. With PLAY records 0, 2 and 3 deleted, IDs 101 and
// 104 remain in order, and TEAM loses its record 1 so Habs moves from 2 to 1.
TEST_P(Records, CompactRemovesEveryDeletedRecord) {
    const int32_t h = db.handle;
    for (int r : {0, 2, 3})
        TDBTableRecordChangeDeleted(h, "PLAY", r, 1);
    EXPECT_EQ(TDBDatabaseCompact(h), 1);
    const auto play = db.Props(1);
    EXPECT_EQ(play.RecordCount, 2);
    EXPECT_EQ(play.DeletedCount, 0);
    EXPECT_EQ(play.FirstDeleted, 65535);
    EXPECT_EQ(db.Int("PLAY", "ID__", 0), 101);
    EXPECT_EQ(db.Int("PLAY", "ID__", 1), 104);
    EXPECT_EQ(db.Props(0).RecordCount, 2);  // TEAM's deleted record went too
    EXPECT_EQ(db.Text("TEAM", "NAME", 1), "Habs");
}

}  // namespace
