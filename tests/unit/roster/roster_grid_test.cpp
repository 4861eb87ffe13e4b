// The roster grid from roster entries and the player statistics grid's names: titles, the
// slot-to-column mapping, goalies, heights and weights, and which names match.
#include <gtest/gtest.h>

#include "matchdata/roster_grid.h"

namespace {

// The ratings "s1" to "s17" are in slot order, so a row shows where each slot lands. In the grid,
// HEIG 20 becomes 74 inches (6'2") and WEIG 50 becomes 200 pounds; the extremes test shows the
// offsets of 54 and 150.
TRosterEntry Skater(const std::string& last, const std::string& first, const std::string& id) {
    TRosterEntry e;
    e.LNME = last;
    e.FNME = first;
    e.TeamAbbr = "DET";
    e.Position = "Player";
    e.IdText = id;
    for (int s = 0; s < 17; ++s)
        e.Ratings[std::size_t(s)] = "s" + std::to_string(s + 1);
    e.HEIG = 20;
    e.WEIG = 50;
    e.PenaltyResistance = "79";
    e.Aggressiveness = "80";
    e.DefenseOffense = "-3";
    e.PassCarry = "1";
    e.ShotPass = "2";
    return e;
}

class RosterGrid : public ::testing::Test {
  protected:
    RosterGrid() {
        // The statistics grid holds a player name per row in column 0 from row 1 down, and
        // FillRosterGrid writes the matched entry's id into column 12 of that row. 41 rows leave
        // room for rows 39 and 40.
        stat.SetRowCount(41);
        stat.SetColCount(13);
        // Every test starts from the title row and one empty row.
        ResetRosterGrid(grid);
    }
    std::vector<std::string> Row(int row) const {
        std::vector<std::string> cells;
        for (int c = 0; c < grid.ColCount(); ++c)
            cells.push_back(grid.Cells(c, row));
        return cells;
    }
    GridModel grid, stat;
};

TEST_F(RosterGrid, TitlesWidthsAndOneEmptyRow) {
    grid.SetRowCount(9);
    grid.SetCells(5, 7, "old");
    // Resetting a grid that was grown and written to brings it back to 2 rows and clears the old
    // cell at column 5, row 7.
    ResetRosterGrid(grid);
    EXPECT_EQ(grid.RowCount(), 2);
    EXPECT_EQ(grid.ColCount(), 31);
    EXPECT_EQ(Row(0), (std::vector<std::string>{"Player Name",
                                                "Team",
                                                "Pos",
                                                "Overall",
                                                "Speed",
                                                "Passing",
                                                "Endurance",
                                                "Agility",
                                                "Acceler\\5 Hole",
                                                "Slap Pwr\\Glove High",
                                                "Wrist Pwr\\Glove Low",
                                                "Slap Accur\\Stick High",
                                                "Wrist Accur\\Stick Low",
                                                "Cheking\\Recover",
                                                "Deking\\Rebound",
                                                "Balance\\Intensity",
                                                "Puck Control\\Poke Check",
                                                "Faceoffs\\Breakaways",
                                                "Hero\\Consistency",
                                                "Toughness",
                                                "Potential",
                                                "Height, ft",
                                                "Weight, lbs",
                                                "Height, cm",
                                                "Weight, kg",
                                                "Penalty Resistace",
                                                "Aggressiveness",
                                                "Defense-Offense",
                                                "Player ID",
                                                "Pass Carry",
                                                "Shot-Pass"}));
    EXPECT_EQ(Row(1), std::vector<std::string>(31));
    EXPECT_EQ(grid.ColWidths(0), 100);
    // Column 0 is 100 wide and column 3 ("Overall") is 0 wide. The remaining columns keep the
    // grid's default width.
    EXPECT_EQ(grid.ColWidths(3), 0);
    EXPECT_EQ(grid.ColWidths(1), GridModel::kDefaultColWidth);
}

TEST_F(RosterGrid, ASkaterRowWithItsSlotsSwapped) {
    // The statistics name is in mixed case and the entry's names are upper case; the match still
    // happens.
    stat.SetCells(0, 2, "Lidstrom Nicklas");
    // The ',' separator is what turns the kilogram value into "90,7".
    FillRosterGrid(grid, stat, {Skater("LIDSTROM", "NICKLAS", "1000")}, ',');
    // From column 4 the slots follow in order, except that column 11 gets slot 9 and column 12
    // gets slot 8. "Overall" is "0" for any entry. 74 inches gives 187.96 cm, shown as "188".
    EXPECT_EQ(Row(1), (std::vector<std::string>{"LIDSTROM NICKLAS",
                                                "DET",
                                                "Player",
                                                "0",
                                                "s1",
                                                "s2",
                                                "s3",
                                                "s4",
                                                "s5",
                                                "s6",
                                                "s7",
                                                "s9",
                                                "s8",
                                                "s10",
                                                "s11",
                                                "s12",
                                                "s13",
                                                "s14",
                                                "s15",
                                                "s16",
                                                "s17",
                                                "6'2\"",
                                                "200",
                                                "188",
                                                "90,7",
                                                "79",
                                                "80",
                                                "-3",
                                                "1000",
                                                "1",
                                                "2"}));
    // Only the matched statistics row gets the id; row 1 stays empty.
    EXPECT_EQ(stat.Cells(12, 2), "1000");
    EXPECT_EQ(stat.Cells(12, 1), "");
}

TEST_F(RosterGrid, RowsFollowThePlayerStatisticsOrderAndEveryMatchingEntry) {
    TRosterEntry goalie = Skater("TOSKALA", "VESA", "1027");
    goalie.Position = "Goalie";
    // A goalie's five trailing fields are "-", and the grid copies them through unchanged.
    goalie.PenaltyResistance = goalie.Aggressiveness = goalie.DefenseOffense = goalie.PassCarry =
        goalie.ShotPass = "-";
    const std::vector<TRosterEntry> entries = {goalie, Skater("SAME", "NAME", "1"),
                                               Skater("HOSSA", "MARIAN", "1009"),
                                               Skater("SAME", "NAME", "2")};
    // Grid rows follow the statistics rows: Hossa (row 1), both "SAME NAME" entries (rows 2 and 3,
    // in list order), then Toskala (row 4). "Nobody Here" matches no entry and adds no row, which
    // gives 5 rows counting the titles.
    stat.SetCells(0, 1, "Hossa Marian");
    stat.SetCells(0, 2, "same name");
    stat.SetCells(0, 39, "Toskala Vesa");
    stat.SetCells(0, 40, "Nobody Here");
    FillRosterGrid(grid, stat, entries, '.');
    ASSERT_EQ(grid.RowCount(), 5);
    EXPECT_EQ(grid.Cells(0, 1), "HOSSA MARIAN");
    EXPECT_EQ(grid.Cells(28, 2), "1");  // two entries of one name: both rows, in list order
    EXPECT_EQ(grid.Cells(28, 3), "2");
    // Both entries match statistics row 2, and the later one's id overwrites the earlier one's.
    EXPECT_EQ(stat.Cells(12, 2), "2");  // the second one's id
    EXPECT_EQ(grid.Cells(2, 4), "Goalie");
    for (int c : {25, 26, 27, 29, 30})
        EXPECT_EQ(grid.Cells(c, 4), "-") << c;
    EXPECT_EQ(grid.Cells(28, 4), "1027");
    // The goalie's "Overall" is "0" like a skater's.
    EXPECT_EQ(grid.Cells(3, 4), "0");
    EXPECT_EQ(stat.Cells(12, 40), "");
}

TEST_F(RosterGrid, NamesMatchUpperCasedAsciiOnly) {
    const std::vector<TRosterEntry> entries = {Skater("\xC9LIE", "\xE9MILE", "5"),
                                               Skater("", "", "9")};
    // Upper-casing touches ASCII letters only; bytes above 0x7F are compared as they are.
    stat.SetCells(0, 1, "\xC9lie \xE9mile");  // É stays É, é stays é: this one matches
    stat.SetCells(0, 2, "\xE9lie \xE9mile");  // é is not made É: no match
    // The unnamed entry's joined name does not match a blank slot either, so only one data row
    // appears.
    stat.SetCells(0, 3, " ");                 // an empty slot matches no unnamed entry
    FillRosterGrid(grid, stat, entries, '.');
    EXPECT_EQ(grid.RowCount(), 2);
    EXPECT_EQ(grid.Cells(28, 1), "5");
    EXPECT_EQ(stat.Cells(12, 2), "");
    EXPECT_EQ(stat.Cells(12, 3), "");
}

// OneDecimalText multiplies the value by the factor, rounds to one decimal, drops a trailing ".0"
// and uses the given separator. For example, 60 × 2.54 = 152.4, and 74 × 2.54 = 187.96 rounds to
// "188". The value -10 gives "-4.5".
TEST(RosterNumbers, HeightsAndWeights) {
    const struct {
        std::int64_t value;
        long double factor;
        const char* point;
        const char* comma;
    } cases[] = {
        {60, kCentimetresPerInch, "152.4", "152,4"}, {66, kCentimetresPerInch, "167.6", "167,6"},
        {72, kCentimetresPerInch, "182.9", "182,9"}, {74, kCentimetresPerInch, "188", "188"},
        {76, kCentimetresPerInch, "193", "193"},     {150, kKilogramsPerPound, "68", "68"},
        {175, kKilogramsPerPound, "79.4", "79,4"},   {190, kKilogramsPerPound, "86.2", "86,2"},
        {200, kKilogramsPerPound, "90.7", "90,7"},   {230, kKilogramsPerPound, "104.3", "104,3"},
        {0, kCentimetresPerInch, "0", "0"},          {-10, kKilogramsPerPound, "-4.5", "-4,5"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(OneDecimalText(c.value, c.factor, '.'), c.point) << c.value;
        EXPECT_EQ(OneDecimalText(c.value, c.factor, ','), c.comma) << c.value;
    }
    // inttoftinc splits inches into feet and the remaining inches: 74 is 6 feet 2 inches, and 5 is
    // 0 feet 5.
    EXPECT_EQ(inttoftinc(74), "6'2\"");
    EXPECT_EQ(inttoftinc(72), "6'0\"");
    EXPECT_EQ(inttoftinc(5), "0'5\"");
}

// INT32_MAX plus the height and weight offsets exceeds the 32-bit range. The texts must still
// carry the exact sums.
TEST(RosterNumbers, CraftedExtremesDoNotOverflow) {
    TRosterEntry e = Skater("BIG", "ONE", "1");
    e.HEIG = INT32_MAX;
    e.WEIG = INT32_MAX;
    GridModel grid, stat;
    stat.SetRowCount(2);
    stat.SetCells(0, 1, "BIG ONE");
    ResetRosterGrid(grid);
    FillRosterGrid(grid, stat, {e}, '.');
    // 2147483701 is INT32_MAX + 54, which is 178956975 feet and 1 inch.
    EXPECT_EQ(grid.Cells(21, 1), "178956975'1\"");  // 2147483701 inches
    EXPECT_EQ(grid.Cells(22, 1), "2147483797");
    // 2147483701 × 2.54 = 5454608600.54, which rounds to one decimal as "5454608600.5".
    EXPECT_EQ(grid.Cells(23, 1), "5454608600.5");
}

}  // namespace
