// The team table from a fixture database: which records are written, from which tables and
// fields, cut to which sizes, and what stays when the reading cannot start.
#include <gtest/gtest.h>

#include "matchdata/game_libraries.h"
#include "matchdata/team_table_refresh.h"
#include "platform/os/filesystem.h"
#include "tests/fixtures/game_database.h"
#include "tests/unit/support/linked_libraries.h"
#include "tests/unit/support/temp_dir.h"

namespace {

using gamedb::Game;

// Each test writes its database to path inside a fresh temporary directory. The table starts
// value-initialized, so every record starts zero and empty.
class TeamTableTest : public ::testing::Test {
  protected:
    // The linked libraries are bound before any test calls Libraries().
    void SetUp() override { BindLinkedLibraries(); }
    bool Write(const gamedb::Database& db) {
        return tdbfixture::WriteFile(path, gamedb::Build(db));
    }
    // A database of count teams: record i has the list id 1000 + i and team number 2000 + i.
    static gamedb::Database Numbered(Game game, int count, const std::string& tag) {
        gamedb::Database db;
        db.game = game;
        for (int i = 0; i < count; ++i) {
            // Record i gets its third text as tag "A" i and its fourth as tag "B" i. The tests
            // read these back as AABB and ABBR.
            db.teams.push_back({1000 + i, 2000 + i, tag + "A" + std::to_string(i),
                                tag + "B" + std::to_string(i), tag + " team " + std::to_string(i)});
        }
        return db;
    }
    TempDir dir;
    std::string path = dir / "nhl2009PC.tdb";
    TTeamTable table{};
};

TEST_F(TeamTableTest, Nhl09ReadsEveryFieldAndZeroesRecordsPastTheDatabase) {
    ASSERT_TRUE(Write(gamedb::SimulatedBase(Game::Nhl09)));
    table[100].ABBR = "old";
    // The limit 161 is the last record index written. Record 100 held "old" and must come back
    // empty, because the database has only 6 teams.
    ASSERT_TRUE(ReadTeamTable(Libraries(), path, "NHL09", 161, table));
    EXPECT_EQ(table[3].ListId, 221);
    EXPECT_EQ(table[3].TeamNumber, 19);
    EXPECT_EQ(table[3].AABB, "DET");
    EXPECT_EQ(table[3].ABBR, "Det");
    EXPECT_EQ(table[3].FNME, "Detroit Red Wings");
    EXPECT_EQ(table[5].AABB, "TML");
    EXPECT_EQ(table[5].ABBR, "TOR");
    EXPECT_EQ(table[0].ListId, 200);
    EXPECT_EQ(table[0].TeamNumber, 10);
    // The database has 6 teams: records 6 to 161 are read as zero and empty.
    for (std::size_t i = 6; i < kTeamTableSize; ++i) {
        EXPECT_EQ(table[i].ListId, 0) << i;
        EXPECT_EQ(table[i].ABBR, "") << i;
    }
    // A successful read deletes the database file.
    EXPECT_FALSE(FileExists(path));  // deleted after the reading
}

TEST_F(TeamTableTest, Nhl2004WritesUpToItsLastIndexWithoutAabb) {
    // 162 NHL09 teams fill records 0 to 161.
    ASSERT_TRUE(Write(Numbered(Game::Nhl09, 162, "x")));
    ASSERT_TRUE(ReadTeamTable(Libraries(), path, "NHL09", 161, table));
    EXPECT_EQ(table[161].FNME, "x team 161");
    EXPECT_EQ(table[150].AABB, "xA150");

    gamedb::Database nhl2004 = Numbered(Game::Nhl2004, 162, "y");
    ASSERT_TRUE(Write(nhl2004));
    // For NHL2004 only records 0 to 93 are written, and AABB comes back empty even though the
    // database holds values for it.
    ASSERT_TRUE(ReadTeamTable(Libraries(), path, "NHL2004", 93, table));
    for (std::size_t i = 0; i <= 93; ++i) {
        EXPECT_EQ(table[i].AABB, "") << i;
        EXPECT_EQ(table[i].ABBR, "yB" + std::to_string(i));
        EXPECT_EQ(table[i].ListId, 1000 + int(i));
        EXPECT_EQ(table[i].TeamNumber, 2000 + int(i));
    }
    // The NHL 09 teams stay in the records past NHL 2004's last.
    EXPECT_EQ(table[94].FNME, "x team 94");
    EXPECT_EQ(table[161].AABB, "xA161");
}

TEST_F(TeamTableTest, TextsAreCutToTheirSizes) {
    gamedb::Database db = Numbered(Game::Nhl09, 2, "z");
    db.teams[0].fnme = std::string(250, 'F');
    db.teams[0].abbr = std::string(45, 'B');
    db.teams[0].aabb = std::string(40, 'A');
    db.teams[1].abbr = "BOS";
    ASSERT_TRUE(Write(db));
    ASSERT_TRUE(ReadTeamTable(Libraries(), path, "NHL09", 161, table));
    // Each text is cut to its size: FNME 250 to 248, ABBR 45 to 40, AABB 40 to 32 characters. A
    // short text such as "BOS" is left whole.
    EXPECT_EQ(table[0].FNME, std::string(248, 'F'));
    EXPECT_EQ(table[0].ABBR, std::string(40, 'B'));
    EXPECT_EQ(table[0].AABB, std::string(32, 'A'));
    EXPECT_EQ(table[1].ABBR, "BOS");
}

TEST_F(TeamTableTest, ADatabaseThatCannotBeOpenedChangesNothingAndStays) {
    table[0].FNME = "kept";
    table[0].ListId = 7;
    // A 14-byte file the library cannot open as a database.
    ASSERT_TRUE(WriteWholeFile(path, std::string("DB\0\x08 cut short", 14)));
    // A failed open returns false, leaves the table as it was and does not delete the file.
    EXPECT_FALSE(ReadTeamTable(Libraries(), path, "NHL09", 161, table));
    EXPECT_EQ(table[0].FNME, "kept");
    EXPECT_EQ(table[0].ListId, 7);
    EXPECT_TRUE(FileExists(path));
    // A path with no file fails the same way.
    EXPECT_FALSE(ReadTeamTable(Libraries(), dir / "missing.tdb", "NHL09", 161, table));
    EXPECT_EQ(table[0].FNME, "kept");
}

TEST_F(TeamTableTest, AMissingTableReadsAsZero) {
    tdbfixture::DatabaseDef def = gamedb::Build(gamedb::SimulatedBase(Game::Nhl09));
    // Without the TEAM table the read still succeeds. ListId still comes through, so it is read
    // from elsewhere, while TeamNumber reads as 0.
    std::erase_if(def.tables, [](const tdbfixture::TableDef& t) { return t.name == "TEAM"; });
    ASSERT_TRUE(tdbfixture::WriteFile(path, def));
    ASSERT_TRUE(ReadTeamTable(Libraries(), path, "NHL09", 161, table));
    EXPECT_EQ(table[3].ListId, 221);
    EXPECT_EQ(table[3].TeamNumber, 0);
}

}  // namespace
