/*
 * Tests the summary grid filled from a list of 8-byte event records. Each record becomes a row
 * with period, elapsed time, event with running score, team, player and note. A type-0 record, a
 * short read or the record maximum ends the walk. Events are written as bytes into a memory image
 * at kList, names come from a fixed roster per team, and penalty names depend on the game kind in
 * the context.
 */
#include "matchdata/game_summary.h"

#include <gtest/gtest.h>

#include "matchdata/block_reads.h"
#include "tests/unit/matchdata/memory_image.h"

namespace {

constexpr std::uint32_t kList = 0x4000;

struct Event {
    unsigned minutesLeft, secondsLeft, period, type, team, slot, b6, b7;
};

// Field order is the record's byte order, so each case's braces read as the eight bytes.
std::string Bytes(const Event& e) {
    return {char(e.minutesLeft), char(e.secondsLeft), char(e.period), char(e.type),
            char(e.team),        char(e.slot),        char(e.b6),     char(e.b7)};
}

// Home slot s is named Home followed by s and away slot s Away followed by s, so a cell shows
// which team and slot was picked.
SummaryContext Context(const std::string& gameKind) {
    SummaryContext c;
    c.homeAbbr = "DET";
    c.awayAbbr = "TOR";
    c.penalties = PenaltyNames(gameKind);
    for (int t = 0; t < 2; ++t) {
        for (int s = 0; s < 20; ++s)
            c.names[t][s] = (t ? "Away" : "Home") + std::to_string(s);
    }
    return c;
}

// The list's records at kList, then a record of type 0.
GridModel Summary(const std::vector<Event>& events, const std::string& gameKind = "NHL09") {
    // The image is zero-filled, so the record after the last event is all zeros.
    MemoryImage memory(kList, 0x3000);
    for (std::size_t i = 0; i < events.size(); ++i)
        memory.Put(kList + 8 * std::uint32_t(i), Bytes(events[i]));
    GridModel grid;
    FillSummaryGrid(grid, memory, kList, Context(gameKind));
    return grid;
}

std::vector<std::string> Row(const GridModel& grid, int row) {
    std::vector<std::string> cells;
    for (int c = 0; c < 6; ++c)
        cells.push_back(grid.Cells(c, row));
    return cells;
}

using Cells = std::vector<std::string>;

TEST(SummaryGrid, EmptyListGivesTitlesAndOneEmptyRow) {
    const GridModel grid = Summary({});
    // With no events the grid still keeps one body row, left empty.
    ASSERT_EQ(grid.RowCount(), 2);
    EXPECT_EQ(Row(grid, 0),
              (Cells{"Period", "Time", "Goal/Penalty", "Team", "Player Name", "Note"}));
    EXPECT_EQ(Row(grid, 1), Cells(6, ""));
    EXPECT_EQ(grid.ColWidths(4), 100);
    EXPECT_EQ(grid.ColWidths(5), 100);
}

struct RowCase {
    const char* what;
    Event event;
    Cells cells;
    // Most cases use the default kind; the penalty-list cases name another kind or none.
    const char* gameKind = "NHL09";
};

class SummaryRowTest : public testing::TestWithParam<RowCase> {};

// Penalty code is the seventh byte: 0x01 and 0x05 give minors, 0x22 and 0x29 double minors, 0x41
// and 0x57 majors, 0x80 a game misconduct. 0x00, 0x18 and 0x20 fall in no band and show the code
// in hex. A kind the list lacks shows its index, as 0x29 gives #09.
TEST_P(SummaryRowTest, OneEventOneRow) {
    const RowCase& c = GetParam();
    SCOPED_TRACE(c.what);
    // Times count down. 19:30 left with period byte 2 shows period 3 at 00:30. Bytes 3 and 4 are
    // overtimes, where 4:00 left shows 01:00, and 255 is the shootout with no time.
    const GridModel grid = Summary({c.event}, c.gameKind);
    ASSERT_EQ(grid.RowCount(), 2);
    // An assistant byte of 255 means none. Other slot bytes count modulo 20, so 25 names slot 5
    // and 254 slot 14. A team byte other than 0 or 1 leaves score and names empty.
    EXPECT_EQ(Row(grid, 1), c.cells);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, SummaryRowTest,
    testing::Values(RowCase{"third period",
                            {19, 30, 2, 0x20, 0, 4, 255, 255},
                            {"3", "00:30", "GOAL (1:0)", "DET", "Home4", "Unassisted"}},
                    RowCase{"first overtime",
                            {4, 0, 3, 0x20, 1, 4, 3, 255},
                            {"1OT", "01:00", "GOAL (0:1)", "TOR", "Away4", "Away3"}},
                    RowCase{"second overtime",
                            {0, 0, 4, 0x22, 0, 1, 2, 3},
                            {"2OT", "05:00", "SHG (1:0)", "DET", "Home1", "Home2, Home3"}},
                    RowCase{"shootout",
                            {0, 0, 255, 0x26, 1, 7, 255, 255},
                            {"Shootout", "", "GOAL (0:1)", "TOR", "Away7", "Unassisted"}},
                    RowCase{"first period start",
                            {20, 0, 0, 0x24, 0, 0, 255, 255},
                            {"1", "00:00", "ENG (1:0)", "DET", "Home0", "Unassisted"}},
                    RowCase{"power play 0x21",
                            {10, 0, 1, 0x21, 0, 0, 255, 255},
                            {"2", "10:00", "PPG (1:0)", "DET", "Home0", "Unassisted"}},
                    RowCase{"scorer byte 25 names slot 5",
                            {10, 0, 0, 0x20, 1, 25, 255, 255},
                            {"1", "10:00", "GOAL (0:1)", "TOR", "Away5", "Unassisted"}},
                    RowCase{"assistant slots above 19 count modulo 20",
                            {10, 0, 0, 0x20, 0, 1, 22, 254},
                            {"1", "10:00", "GOAL (1:0)", "DET", "Home1", "Home2, Home14"}},
                    RowCase{"a team byte of neither team names nobody",
                            {10, 0, 0, 0x20, 2, 1, 2, 3},
                            {"1", "10:00", "GOAL (0:0)", "", "", ""}},
                    RowCase{"penalty of an unknown team keeps its note",
                            {10, 0, 0, 0x80, 7, 1, 0x01, 0},
                            {"1", "10:00", "PEN", "", "", "Abuse of official (Minor)"}},
                    RowCase{"unknown type",
                            {10, 0, 0, 0x23, 0, 1, 2, 3},
                            {"1", "10:00", "Unkwn#23", "DET", "Home1", ""}},
                    RowCase{
                        "NHL 09 double minor",
                        {10, 0, 0, 0x80, 1, 2, 0x22, 0},
                        {"1", "10:00", "PEN", "TOR", "Away2", "Attempt to injure (Double Minor)"}},
                    RowCase{"NHL 09 last major",
                            {10, 0, 0, 0x80, 1, 2, 0x57, 0},
                            {"1", "10:00", "PEN", "TOR", "Away2", "Tripping (Major)"}},
                    RowCase{"NHL 2004 major",
                            {10, 0, 0, 0x80, 0, 2, 0x41, 0},
                            {"1", "10:00", "PEN", "DET", "Home2", "Slashing, minor (Major)"},
                            "NHL2004"},
                    RowCase{"NHL 2004 unnamed kind",
                            {10, 0, 0, 0x80, 0, 2, 0x29, 0},
                            {"1", "10:00", "PEN", "DET", "Home2", "UnkwnPenalty#09 (Double Minor)"},
                            "NHL2004"},
                    RowCase{"game misconduct",
                            {10, 0, 0, 0x80, 0, 2, 0x80, 0},
                            {"1", "10:00", "PEN", "DET", "Home2", "Game misconduct"}},
                    RowCase{"code 0x18",
                            {10, 0, 0, 0x80, 0, 2, 0x18, 0},
                            {"1", "10:00", "PEN", "DET", "Home2", "UnkwnPlt#18"}},
                    RowCase{"code 0x00",
                            {10, 0, 0, 0x80, 0, 2, 0x00, 0},
                            {"1", "10:00", "PEN", "DET", "Home2", "UnkwnPlt#00"}},
                    RowCase{"code between bands",
                            {10, 0, 0, 0x80, 0, 2, 0x20, 0},
                            {"1", "10:00", "PEN", "DET", "Home2", "UnkwnPlt#20"}},
                    RowCase{"no game kind: no penalty names",
                            {10, 0, 0, 0x80, 0, 2, 0x01, 0},
                            {"1", "10:00", "PEN", "DET", "Home2", " (Minor)"},
                            ""}),
    [](const testing::TestParamInfo<RowCase>& info) {
        return "case" + std::to_string(info.index);
    });

// 0x40 makes no row and 0x23 a row without a score change, so five of six records make rows. The
// score runs 1:0, then 1:1 after the away 0x25, then 2:1 after the home 0x26.
TEST(SummaryGrid, RunningScoreAndSkippedRecords) {
    const GridModel grid = Summary({
        {15, 0, 0, 0x20, 0, 1, 255, 255},
        {14, 0, 0, 0x40, 0, 0, 0, 0},  // no row
        {12, 0, 0, 0x25, 1, 2, 3, 255},
        {10, 0, 0, 0x80, 1, 4, 0x05, 0},
        {5, 0, 0, 0x23, 0, 0, 0, 0},
        {1, 0, 0, 0x26, 0, 3, 4, 5},
    });
    ASSERT_EQ(grid.RowCount(), 6);
    EXPECT_EQ(grid.Cells(2, 1), "GOAL (1:0)");
    EXPECT_EQ(grid.Cells(2, 2), "PPG (1:1)");
    EXPECT_EQ(grid.Cells(2, 3), "PEN");
    EXPECT_EQ(grid.Cells(5, 3), "Checking from behind (Minor)");
    EXPECT_EQ(grid.Cells(2, 4), "Unkwn#23");
    EXPECT_EQ(grid.Cells(2, 5), "GOAL (2:1)");
}

// The walk stops at a record that is not delivered whole, and at the maximum.
TEST(SummaryWalk, EndsAtAShortRecordAndAtTheMaximum) {
    // The third read asks for 8 bytes and gets 5, so the walk stops after two rows and three
    // reads.
    MemoryImage memory(kList, 8 * 2 + 5);  // two records, then 5 bytes of the third
    const Event goal = {10, 0, 0, 0x20, 0, 1, 255, 255};
    memory.Put(kList, Bytes(goal));
    memory.Put(kList + 8, Bytes(goal));
    memory.Put(kList + 16, std::string(5, '\x0A'));
    GridModel grid;
    FillSummaryGrid(grid, memory, kList, Context("NHL09"));
    EXPECT_EQ(grid.RowCount(), 3);
    EXPECT_EQ(memory.reads.size(), 3u);

    // Every record is a penalty, so no type-0 record ends this list and only the maximum stops it,
    // before the record after it is read.
    MemoryImage endless(kList, 8 * (kMaxSummaryEvents + 1));
    for (std::uint32_t i = 0; i <= kMaxSummaryEvents; ++i)
        endless.Put(kList + 8 * i, Bytes({10, 0, 0, 0x80, 0, 1, 0x01, 0}));
    FillSummaryGrid(grid, endless, kList, Context("NHL09"));
    EXPECT_EQ(grid.RowCount(), int(kMaxSummaryEvents) + 1);
    EXPECT_EQ(endless.reads.size(), kMaxSummaryEvents);
    EXPECT_EQ(endless.reads.back().first, kList + 8 * (kMaxSummaryEvents - 1));

    // In blocks: the same rows, a read per 64 records, nothing past the maximum.
    MemoryImage endlessBlocks(kList, 8 * (kMaxSummaryEvents + 1));
    for (std::uint32_t i = 0; i <= kMaxSummaryEvents; ++i)
        endlessBlocks.Put(kList + 8 * i, Bytes({10, 0, 0, 0x80, 0, 1, 0x01, 0}));
    BlockReads blocks(endlessBlocks);
    GridModel inBlocks;
    FillSummaryGrid(inBlocks, blocks, kList, Context("NHL09"));
    EXPECT_EQ(inBlocks.RowCount(), grid.RowCount());
    // Each record is served from a block, so only the block reads reach the memory.
    EXPECT_EQ(endlessBlocks.reads.size(), kMaxSummaryEvents / kSummaryRecordsPerBlock);
    for (auto [address, count] : endlessBlocks.reads)
        EXPECT_LE(address + count, kList + 8 * kMaxSummaryEvents);
}

TEST(SummaryWalk, UnreadableListGivesTitlesAndOneEmptyRow) {
    MemoryImage nothing(0x100, 0);
    GridModel grid;
    // Stale rows and a cell are set first, to show that the fill resets the grid even when the
    // first read fails.
    grid.SetRowCount(7);
    grid.SetCells(0, 6, "old");
    FillSummaryGrid(grid, nothing, kList, Context("NHL09"));
    EXPECT_EQ(grid.RowCount(), 2);
    EXPECT_EQ(grid.Cells(0, 1), "");
    EXPECT_EQ(nothing.reads.size(), 1u);
}

// A list that runs over the top of the address space goes on at address 0.
TEST(SummaryWalk, RecordAddressesWrap) {
    MemoryImage top(0xFFFFFF00, 0x100);
    top.Put(0xFFFFFFF8, Bytes({10, 0, 0, 0x20, 0, 1, 255, 255}));
    GridModel grid;
    // The next address, 0xFFFFFFF8 + 8, wraps to 0, where the image has nothing, so the second
    // read fails and ends the list.
    FillSummaryGrid(grid, top, 0xFFFFFFF8, Context("NHL09"));
    EXPECT_EQ(grid.Cells(2, 1), "GOAL (1:0)");
    ASSERT_EQ(top.reads.size(), 2u);
    EXPECT_EQ(top.reads[1].first, 0u);
}

}  // namespace
