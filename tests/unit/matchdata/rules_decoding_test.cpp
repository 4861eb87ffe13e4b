/*
 * Builds zeroed rules and settings byte blocks for NHL 09 or NHL 2004, sets chosen bytes, decodes
 * them with FillRulesGrid09 or FillRulesGrid04 and reads the resulting grid column by title. The
 * grid holds titles in row 0 and value text in row 1, addressed as Cells(column, row). The
 * parameterised cases check single fields and fields that share a 16-bit word. The shape tests
 * check column counts and that a fill replaces an earlier grid. The last test checks that only
 * bytes counted by rulesRead and settingsRead are decoded.
 */
#include "matchdata/rules_decoding.h"

#include <gtest/gtest.h>

#include <map>

namespace {

// Chooses both the rules block length and which fill function Decode calls.
enum class Game { Nhl09, Nhl2004 };

// Bytes set over zeros; both blocks fully delivered unless cut.
struct RulesCase {
    const char* what;
    Game game;
    // Only the listed indices are set and every other byte stays zero; each value is cut to a
    // char, so it should lie in 0 to 255.
    std::map<int, unsigned> rules;                // byte index -> value
    std::map<int, unsigned> settings;             // byte index -> value
    // Only the listed columns are checked; the other columns of the grid are not.
    std::map<std::string, std::string> expected;  // column title -> value text
};

RulesBlocks Blocks(Game game, const std::map<int, unsigned>& rules,
                   const std::map<int, unsigned>& settings) {
    RulesBlocks b;
    // The rules block length differs by game, while both games share one settings block length.
    b.rules.assign(game == Game::Nhl09 ? kRulesBytes09 : kRulesBytes04, '\0');
    b.settings.assign(kSettingsBytes, '\0');
    for (auto [i, v] : rules)
        b.rules[std::size_t(i)] = char(v);
    for (auto [i, v] : settings)
        b.settings[std::size_t(i)] = char(v);
    // Marks every byte as delivered; the tests of undelivered bytes lower these counts afterwards.
    b.rulesRead = std::uint32_t(b.rules.size());
    b.settingsRead = std::uint32_t(b.settings.size());
    return b;
}

// Decodes into a fresh grid through the fill function for the given game.
GridModel Decode(Game game, const RulesBlocks& blocks) {
    GridModel grid;
    if (game == Game::Nhl09) {
        FillRulesGrid09(grid, blocks);
    } else {
        FillRulesGrid04(grid, blocks);
    }
    return grid;
}

// Scans row 0 for the title and returns row 1 of that column. An absent title yields a marker text
// that no expected value equals, so a renamed column fails with its name in the message instead of
// matching an empty cell.
std::string Value(const GridModel& grid, const std::string& title) {
    for (int c = 0; c < grid.ColCount(); ++c) {
        if (grid.Cells(c, 0) == title) return grid.Cells(c, 1);
    }
    return "(no column " + title + ")";
}

class RulesDecodingTest : public testing::TestWithParam<RulesCase> {};

TEST_P(RulesDecodingTest, ShowsEachFieldThroughItsTable) {
    const RulesCase& c = GetParam();
    SCOPED_TRACE(c.what);
    const GridModel grid = Decode(c.game, Blocks(c.game, c.rules, c.settings));
    for (const auto& [title, text] : c.expected)
        EXPECT_EQ(Value(grid, title), text) << title;
}

// Bytes 0 and 1 form the case's word low byte first, so {0, 0xC3}, {1, 0x41} gives 0x41C3. The
// shot aim cases set bit 0x04 alone, or every bit but it (0x03, 0xFB), so only that bit can decide
// Auto or Manual. The boost expectations match differences of bytes 4 and 8 nibble by nibble: 0x35
// and 0x17 give 5 - 7 = -2 and 3 - 1 = 2. In the 2004 Injury cases, byte 1 = 0xE0 makes word
// 0xE000, whose bits 12 to 14 are 6 and bits 13 to 15 are 7.
INSTANTIATE_TEST_SUITE_P(
    Cases, RulesDecodingTest,
    testing::Values(
        RulesCase{"NHL 09 rules word 0x41C3",
                  Game::Nhl09,
                  {{0, 0xC3}, {1, 0x41}},
                  {},
                  {{"Skill Level", "Difficult"}, {"Penalties", "7"}, {"Hero Rating", "On"}}},
        RulesCase{"NHL 09 settings word 0x214A",
                  Game::Nhl09,
                  {},
                  {{0, 0x4A}, {1, 0x21}},
                  {{"Game Speed", "2"},
                   {"Puck Control", "1"},
                   {"Fatigue Effect", "2"},
                   {"Injuries", "4"}}},
        RulesCase{"shot aim bit set",
                  Game::Nhl09,
                  {{5, 0x04}, {13, 0xFF}},
                  {},
                  {{"Home Shot Aim", "Manual"}, {"Away Shot Aim", "Manual"}}},
        RulesCase{"shot aim bit clear",
                  Game::Nhl09,
                  {{5, 0x03}, {13, 0xFB}},
                  {},
                  {{"Home Shot Aim", "Auto"}, {"Away Shot Aim", "Auto"}}},
        RulesCase{"NHL 2004 shot aims in bytes 5 and 9",
                  Game::Nhl2004,
                  {{5, 0xFB}, {9, 0x04}},
                  {},
                  {{"Home Shot Aim", "Auto"}, {"Away Shot Aim", "Manual"}}},
        RulesCase{"NHL 09 values with no text",
                  Game::Nhl09,
                  {{2, 0x05}, {1, 0x80}},
                  {},
                  {{"Injury", "Unkwn#05"}, {"Hero Rating", "Unkwn#02"}}},
        RulesCase{"NHL 09 Injury and Fighting share a word",
                  Game::Nhl09,
                  {{2, 0x01}, {3, 0x06}},
                  {},
                  {{"Injury", "On"}, {"Fighting", "6"}}},
        RulesCase{"NHL 2004 boosts as signed differences",
                  Game::Nhl2004,
                  {{4, 0x35}, {8, 0x17}},
                  {},
                  {{"Player Boost", "-2"}, {"Goalie Boost", "2"}}},
        RulesCase{"NHL 2004 equal boosts",
                  Game::Nhl2004,
                  {{4, 0x35}, {8, 0x35}},
                  {},
                  {{"Player Boost", "0"}, {"Goalie Boost", "0"}}},
        RulesCase{"NHL 2004 boosts at their ends",
                  Game::Nhl2004,
                  {{4, 0x0F}, {8, 0xF0}},
                  {},
                  {{"Player Boost", "15"}, {"Goalie Boost", "-15"}}},
        // Injury is bits 12 to 14, Hero Rating bits 13 to 15 of the same word.
        RulesCase{"NHL 2004 Injury 2",
                  Game::Nhl2004,
                  {{1, 0x20}},
                  {},
                  {{"Injury", "Off"}, {"Hero Rating", "On"}}},
        RulesCase{"NHL 2004 Injury 3",
                  Game::Nhl2004,
                  {{1, 0x30}},
                  {},
                  {{"Injury", "On"}, {"Hero Rating", "On"}}},
        RulesCase{"NHL 2004 Injury 6, Hero Rating 7",
                  Game::Nhl2004,
                  {{1, 0xE0}},
                  {},
                  {{"Injury", "Unkwn#06"}, {"Hero Rating", "Unkwn#07"}}},
        RulesCase{"NHL 2004 sliders of its own",
                  Game::Nhl2004,
                  {{2, 0x80}, {3, 0x03}},
                  {{4, 0x00}, {5, 0x05}, {6, 0x03}, {14, 0x50}, {15, 0x06}},
                  {{"Fighting", "7"},
                   {"Bruise Control", "5"},
                   {"Stick Check Effectiveness", "3"},
                   {"Shot Blocking", "5"},
                   {"Hook Effectiveness", "6"}}},
        RulesCase{"NHL 09 sliders of its own",
                  Game::Nhl09,
                  {},
                  {{6, 0x07}, {14, 0x00}, {15, 0x30}, {16, 0x52}},
                  {{"Poke Effectiveness", "7"},
                   {"Shot Blocking", "3"},
                   {"Hook Effectiveness", "2"},
                   {"Goalie Passing", "5"}}}),
    [](const testing::TestParamInfo<RulesCase>& info) {
        // The case descriptions contain spaces and punctuation, which gtest does not accept in
        // parameter names, so each instance is named from its index, case0 to case14.
        return "case" + std::to_string(info.index);
    });

// An all-zero block still yields a full grid: 31 columns for NHL 09 and 33 for NHL 2004, each
// titled in row 0. Zero bytes decode to value text such as "0" rather than to empty cells.
TEST(RulesGridShape, TitlesInColumnOrder) {
    const GridModel g09 = Decode(Game::Nhl09, Blocks(Game::Nhl09, {}, {}));
    EXPECT_EQ(g09.RowCount(), 2);
    EXPECT_EQ(g09.ColCount(), 31);
    EXPECT_EQ(g09.Cells(0, 0), "Skill Level");
    EXPECT_EQ(g09.Cells(15, 0), "Poke Effectiveness");
    EXPECT_EQ(g09.Cells(28, 0), "Goalie Passing");
    EXPECT_EQ(g09.Cells(30, 0), "Away Shot Aim");
    EXPECT_EQ(g09.Cells(5, 1), "0");

    const GridModel g04 = Decode(Game::Nhl2004, Blocks(Game::Nhl2004, {}, {}));
    EXPECT_EQ(g04.RowCount(), 2);
    EXPECT_EQ(g04.ColCount(), 33);
    EXPECT_EQ(g04.Cells(15, 0), "Bruise Control");
    EXPECT_EQ(g04.Cells(16, 0), "Stick Check Effectiveness");
    EXPECT_EQ(g04.Cells(31, 0), "Player Boost");
    EXPECT_EQ(g04.Cells(32, 0), "Goalie Boost");
    EXPECT_EQ(g04.Cells(0, 1), "Beginner");
}

// Starts from a larger grid with a cell set outside the new shape. After the fill and a later
// widening the old cell reads empty, so nothing of the earlier grid survives the fill.
TEST(RulesGridShape, ReplacesAnEarlierGridWhole) {
    GridModel grid;
    grid.SetColCount(40);
    grid.SetRowCount(5);
    grid.SetCells(35, 4, "old");
    FillRulesGrid09(grid, Blocks(Game::Nhl09, {}, {}));
    EXPECT_EQ(grid.ColCount(), 31);
    EXPECT_EQ(grid.RowCount(), 2);
    grid.SetColCount(40);
    EXPECT_EQ(grid.Cells(35, 4), "");
}

// Bytes that were not delivered are never decoded: their fields stay empty.
TEST(RulesGridUnread, FieldsOfUndeliveredBytesStayEmpty) {
    RulesBlocks b = Blocks(Game::Nhl09, {{0, 0xC3}, {13, 0x04}}, {{0, 0x4A}});
    b.rulesRead = 13;  // byte 13 missing: only "Away Shot Aim" needs it
    GridModel grid = Decode(Game::Nhl09, b);
    // Bytes 0 to 12 are still decoded, since Skill Level and Home Shot Aim come from bytes below
    // 13.
    EXPECT_EQ(Value(grid, "Skill Level"), "Difficult");
    EXPECT_EQ(Value(grid, "Home Shot Aim"), "Auto");
    EXPECT_EQ(Value(grid, "Away Shot Aim"), "");

    // With nothing counted as read, every value cell stays empty even though both blocks hold
    // non-zero bytes, so the read counts decide what is decoded, not the bytes' content.
    b.rulesRead = 0;
    b.settingsRead = 0;
    b.rules.assign(kRulesBytes09, ' ');  // what an unopened game gives
    b.settings.assign(kSettingsBytes, ' ');
    grid = Decode(Game::Nhl09, b);
    // 31 is the NHL 09 column count checked in TitlesInColumnOrder.
    for (int c = 0; c < 31; ++c)
        EXPECT_EQ(grid.Cells(c, 1), "") << grid.Cells(c, 0);

    // The boost bytes are set, yet the counts below cut the block short of them.
    RulesBlocks b04 = Blocks(Game::Nhl2004, {{4, 0x35}, {8, 0x17}}, {});
    b04.rulesRead = 8;     // the boosts need byte 8
    b04.settingsRead = 5;  // words 0 and 2 delivered, word 4 not
    grid = Decode(Game::Nhl2004, b04);
    EXPECT_EQ(Value(grid, "Player Boost"), "");
    EXPECT_EQ(Value(grid, "Home Shot Aim"), "Auto");
    EXPECT_EQ(Value(grid, "Speed Burst"), "0");
    EXPECT_EQ(Value(grid, "Hitting Power"), "");
}

}  // namespace
