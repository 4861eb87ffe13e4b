/*
 * Tests the player statistics grid: 40 rows, 20 per team, whose last two are goalies, filled from
 * names in each team's record and from one stat record per row at layout-given offsets. Name()
 * places a slot's first and last name, Record() locates a row's stat record, and Fill() runs the
 * fill over an image covering both areas.
 */
#include "matchdata/player_statistics.h"

#include <gtest/gtest.h>

#include "tests/unit/matchdata/memory_image.h"

namespace {

constexpr std::uint32_t kTeams = 0x10000;
constexpr std::uint32_t kStats = 0x20000;

PlayerLayout Layout(bool nhl09) {
    PlayerLayout l;
    l.nhl09 = nhl09;
    l.homeTeamRecord = kTeams;
    l.teamRecordSize = nhl09 ? 1932 : 1704;
    l.nameOffset = nhl09 ? 212 : 164;
    l.nameStride = nhl09 ? 84 : 76;
    l.playerStats = kStats;
    l.statRecordSize = nhl09 ? 32 : 20;
    return l;
}

class PlayerStatTest : public testing::Test {
  protected:
    MemoryImage memory{kTeams, 0x20000};
    PlayerLayout layout = Layout(true);
    GridModel grid;
    TPlayerNameTable names;

    void Fill() { FillPlayerStat(grid, memory, layout, "DET", "TOR", names); }
    std::uint32_t Record(int row) {
        // Stat records follow row order from row 1, home first, so row 21 is the first away
        // player.
        return kStats + std::uint32_t(row - 1) * layout.statRecordSize;
    }
    void Name(int team, int slot, const std::string& first, const std::string& last) {
        // A slot's row is 20 * team + slot + 1: team 1 slot 19 is row 40, team 0 slot 5 row 6.
        const std::uint32_t at = kTeams + std::uint32_t(team) * layout.teamRecordSize +
                                 layout.nameOffset + std::uint32_t(slot) * layout.nameStride;
        memory.Put(at, first);
        memory.Put(at + 16, last);
    }
};

TEST_F(PlayerStatTest, ShapeTitlesTeamsAndPositions) {
    Fill();
    ASSERT_EQ(grid.RowCount(), 41);
    ASSERT_EQ(grid.ColCount(), 13);
    EXPECT_EQ(grid.ColWidths(0), 100);
    const char* titles[] = {"Player Name", "Team", "Pos",      "Time",   "Goal",
                            "Asst",        "PIMS", "+/-",      "PPG/GA", "SHG/ENG",
                            "Shoot/SA",    "Hits", "Player ID"};
    for (int c = 0; c < 13; ++c)
        EXPECT_EQ(grid.Cells(c, 0), titles[c]);
    for (int row = 1; row <= 40; ++row) {
        // Columns 4, 7 and 11 hold "-" for goalies and for them only.
        const bool goalie = row == 19 || row == 20 || row == 39 || row == 40;
        EXPECT_EQ(grid.Cells(2, row), goalie ? "Goalie" : "Player") << row;
        EXPECT_EQ(grid.Cells(1, row), row <= 20 ? "DET" : "TOR") << row;
        EXPECT_EQ(grid.Cells(12, row), "") << row;
        for (int c : {4, 7, 11})
            EXPECT_EQ(grid.Cells(c, row) == "-", goalie) << row << " " << c;
    }
}

TEST_F(PlayerStatTest, NamesLastBlankFirstCutAtSixteenBytes) {
    Name(0, 0, "Nicklas", "Lidstrom");
    Name(1, 19, "Vesa", "Toskala");
    Name(0, 5, std::string("Pavel\0junk", 10), "Datsyuk");
    Name(0, 6, "Jean-Sebastien16", "Giguere-LongName");  // 16 bytes each, no zero byte
    Name(1, 2, "Mats", "Sundin\xE9");                    // a Windows-1252 letter
    Fill();
    EXPECT_EQ(grid.Cells(0, 1), "Lidstrom Nicklas");
    EXPECT_EQ(grid.Cells(0, 40), "Toskala Vesa");
    EXPECT_EQ(grid.Cells(0, 6), "Datsyuk Pavel");
    EXPECT_EQ(grid.Cells(0, 7), "Giguere-LongName Jean-Sebastien16");
    EXPECT_EQ(grid.Cells(0, 23), "Sundin\xE9 Mats");
    EXPECT_EQ(grid.Cells(0, 2), " ");  // all zero bytes: a single blank
    for (int t = 0; t < 2; ++t) {
        for (int s = 0; s < 20; ++s)
            EXPECT_EQ(names[t][s], grid.Cells(0, 20 * t + s + 1));
    }
}

struct SkaterCase {
    const char* what;
    bool nhl09;
    std::vector<std::pair<int, unsigned>> bytes;     // offset in the record -> value
    std::vector<std::pair<int, std::string>> cells;  // column -> text
};

class SkaterTest : public PlayerStatTest, public testing::WithParamInterface<SkaterCase> {};

TEST_P(SkaterTest, ValuesFromTheGamesOffsets) {
    const SkaterCase& c = GetParam();
    SCOPED_TRACE(c.what);
    layout = Layout(c.nhl09);
    // Rows 1 and 21 get the same bytes, so home and away records must decode alike.
    for (int row : {1, 21}) {
        for (auto [offset, value] : c.bytes)
            memory.PutByte(Record(row) + std::uint32_t(offset), value);
    }
    // Bytes 0x8D, 0x0E form 3725 seconds, 62:05, and the +/- byte is signed, so 255 is -1. Packed
    // bytes 13 to 15, read little-endian as 0x0123C0, give 15 shots in bits 6 to 12 and 2 hits in
    // bits 15 to 20. With 0xFFFF3F the same bits give 124 and 63.
    Fill();
    for (int row : {1, 21}) {
        for (const auto& [column, text] : c.cells)
            EXPECT_EQ(grid.Cells(column, row), text) << column;
    }
}

INSTANTIATE_TEST_SUITE_P(
    Cases, SkaterTest,
    testing::Values(
        SkaterCase{"NHL 09 fields",
                   true,
                   {{0, 0x8D}, {1, 0x0E}, {22, 2}, {24, 1}, {2, 4}, {26, 3}, {4, 1}, {20, 1}},
                   {{3, "62:05"}, {4, "2"}, {5, "1"}, {6, "4"}, {7, "3"}, {8, "1"}, {9, "1"}}},
        SkaterCase{"NHL 09 packed shots and hits",
                   true,
                   {{13, 0xC0}, {14, 0x23}, {15, 0x01}},
                   {{10, "15"}, {11, "2"}}},
        SkaterCase{"NHL 09 packed fields' top bits ignored",
                   true,
                   {{13, 0x3F}, {14, 0xFF}, {15, 0xFF}},
                   {{10, "124"}, {11, "63"}}},
        SkaterCase{"+/- 255", true, {{26, 255}}, {{7, "-1"}}},
        SkaterCase{"+/- 127", true, {{26, 127}}, {{7, "127"}}},
        SkaterCase{"+/- 128", false, {{5, 128}}, {{7, "-128"}}},
        SkaterCase{"time 0", false, {}, {{3, "00:00"}}},
        SkaterCase{"NHL 2004 fields",
                   false,
                   {{0, 65}, {2, 1}, {3, 2}, {4, 6}, {5, 0xFE}, {6, 1}, {7, 2}, {12, 9}, {13, 7}},
                   {{3, "01:05"},
                    {4, "1"},
                    {5, "2"},
                    {6, "6"},
                    {7, "-2"},
                    {8, "1"},
                    {9, "2"},
                    {10, "9"},
                    {11, "7"}}}),
    [](const testing::TestParamInfo<SkaterCase>& info) {
        return "case" + std::to_string(info.index);
    });

TEST_F(PlayerStatTest, GoaliesFromTheirOwnFields) {
    // Goalie offsets are the same in both layouts: word 0 is time, word 2 shots against, and bytes
    // 5, 6, 7 and 10 fill columns 5, 6, 9 and 8.
    for (bool nhl09 : {true, false}) {
        layout = Layout(nhl09);
        for (int row : {19, 20, 39, 40}) {
            const std::uint32_t r = Record(row);
            memory.PutWord(r, 3600);
            memory.PutWord(r + 2, 31);
            memory.PutByte(r + 5, 1);
            memory.PutByte(r + 6, 2);
            memory.PutByte(r + 7, 1);
            memory.PutByte(r + 10, 2);
        }
        Fill();
        for (int row : {19, 20, 39, 40}) {
            EXPECT_EQ(grid.Cells(3, row), "60:00");
            EXPECT_EQ(grid.Cells(4, row), "-");
            EXPECT_EQ(grid.Cells(5, row), "1");
            EXPECT_EQ(grid.Cells(6, row), "2");
            EXPECT_EQ(grid.Cells(7, row), "-");
            EXPECT_EQ(grid.Cells(8, row), "2");
            EXPECT_EQ(grid.Cells(9, row), "1");
            EXPECT_EQ(grid.Cells(10, row), "31");
            EXPECT_EQ(grid.Cells(11, row), "-");
        }
    }
}

// Nothing mapped: the names are the spaces of two failed reads, the values those of a byte of
// spaces (a packed NHL 09 value has no bits of them above bit 5).
TEST_F(PlayerStatTest, FailedReadsShowSpaces) {
    MemoryImage nothing(0x100, 0);
    // A byte of spaces is 0x20 = 32 and a word 0x2020 = 8224 seconds. A name is two 16-space parts
    // joined by a blank.
    FillPlayerStat(grid, nothing, layout, "DET", "TOR", names);
    EXPECT_EQ(grid.Cells(0, 1), std::string(33, ' '));
    EXPECT_EQ(grid.Cells(3, 1), "137:04");  // 8224 seconds
    EXPECT_EQ(grid.Cells(4, 1), "32");
    EXPECT_EQ(grid.Cells(7, 1), "32");
    EXPECT_EQ(grid.Cells(10, 1), "0");
    EXPECT_EQ(grid.Cells(11, 1), "0");
    EXPECT_EQ(grid.Cells(10, 19), "8224");
}

}  // namespace
