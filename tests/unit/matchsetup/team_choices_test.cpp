// The team lists made from the team table, and the record each position stands for.
#include <gtest/gtest.h>

#include "matchsetup/team_choices.h"

namespace {

TTeamTable Teams(std::initializer_list<TTeamInfo> records) {
    TTeamTable table{};
    std::size_t i = 0;
    for (const TTeamInfo& record : records)
        table[i++] = record;
    return table;
}

TEST(TeamChoices, OrderedByListIdEachIdOnceByItsFirstRecord) {
    // Records 3 and after keep the table's zero identifiers: id 0 is shown by record 1 already.
    const TTeamTable table = Teams({
        {2, 20, "", "CCC", "Charlie"},
        {0, 10, "", "AAA", "Alpha"},
        {2, 21, "", "CC2", "Charlie Two"},  // a second record for id 2: not listed
        {-1, 30, "", "NEG", "Negative"},    // outside 0 to 161: not listed
    });
    const TeamChoices choices(table);
    EXPECT_EQ(choices.Names(), (std::vector<std::string>{"Alpha", "Charlie"}));
    EXPECT_EQ(choices.RecordAt(0), 1u);
    EXPECT_EQ(choices.RecordAt(1), 0u);
    EXPECT_EQ(choices.RecordAt(-1), std::nullopt);
    EXPECT_EQ(choices.RecordAt(2), std::nullopt);
    EXPECT_EQ(choices.PositionOf(1), 0);
    EXPECT_EQ(choices.PositionOf(0), 1);
    EXPECT_EQ(choices.PositionOf(2), -1);
    EXPECT_EQ(choices.PositionOf(3), -1);
}

TEST(TeamChoices, AllOf162TeamsAreListedTheLastIncluded) {
    TTeamTable table{};
    for (std::size_t i = 0; i < table.size(); ++i) {
        // Stored in reverse order of their identifiers.
        table[i].ListId = std::int32_t(table.size() - 1 - i);
        table[i].FNME = "Team " + std::to_string(table[i].ListId);
    }
    const TeamChoices choices(table);
    ASSERT_EQ(choices.Names().size(), 162u);
    EXPECT_EQ(choices.Names().front(), "Team 0");
    EXPECT_EQ(choices.Names().back(), "Team 161");
    EXPECT_EQ(choices.RecordAt(161), 0u);
    EXPECT_EQ(choices.PositionOf(161), 0);
}

TEST(TeamChoices, ATeamTextFindsTheFirstRecordByEitherAbbreviation) {
    const TTeamTable table = Teams({
        {0, 1, "DET", "DRW", "Detroit"},
        {1, 2, "", "TOR", "Toronto"},
        {2, 3, "TOR", "TML", "Toronto Two"},
        {3, 4, "DRW", "XYZ", "Other"},
    });
    EXPECT_EQ(FindTeamRecord(table, "DET"), 0u);
    EXPECT_EQ(FindTeamRecord(table, "DRW"), 0u);  // record 0's ABBR before record 3's AABB
    EXPECT_EQ(FindTeamRecord(table, "TOR"), 1u);
    EXPECT_EQ(FindTeamRecord(table, "TML"), 2u);
    EXPECT_EQ(FindTeamRecord(table, "det"), std::nullopt);  // letter case counts
    EXPECT_EQ(FindTeamRecord(table, "NYR"), std::nullopt);
    // The records past the game's last team have empty abbreviations: an empty text is no team.
    EXPECT_EQ(FindTeamRecord(table, ""), std::nullopt);
}

}  // namespace
