// "Start Game"'s refresh of the team table: extracted from the game's archive, read, and the
// copy deleted; nothing while the game is not running.
#include "app/main_module_state.h"
#include "app/main_window.h"
#include "platform/os/filesystem.h"
#include "tests/fixtures/game_database.h"
#include "tests/fixtures/viv_fixture.h"
#include "tests/unit/app/game_fixture.h"
#include "tests/unit/support/linked_libraries.h"

namespace {

using namespace gamesim;

// Builds the game folder through GameFixture; each test packs its own archive, starts the game,
// presses the refresh through Form1 and reads the resulting team table through s.
class TeamInfo : public GameFixture {
  protected:
    void SetUp() override { BindLinkedLibraries(); }
    // The game's archive: a decoy, then the database under the name the game kind gives.
    void PackArchive(const gamedb::Database& db, const std::string& name) {
        const auto image = tdbfixture::Build(gamedb::Build(db)).bytes;
        // A failed ASSERT here returns from this helper only, so the calling test goes on without
        // an archive.
        ASSERT_TRUE(vivfixture::WriteArchive(
            dir / "Game/db/db.viv",
            {{name + ".old", "decoy"}, {name, std::string(image.begin(), image.end())}}));
    }
    // Runs the simulated game of kind k, then starts and shows the main window, then ticks once;
    // every test calls GetTeamsInfo only after these steps.
    void StartGame(Kind k) {
        RunGame(k);
        StartAndShow();
        Tick();
    }
    const MainModuleState& s = MainState();
};

TEST_F(TeamInfo, RefreshesFromTheArchiveAndDeletesTheCopy) {
    PackArchive(gamedb::SimulatedBase(gamedb::Game::Nhl09), "nhl2009PC.tdb");
    StartGame(Kind::Nhl09);
    Form1->GetTeamsInfo();
    EXPECT_EQ(s.TeamTable[3].FNME, "Detroit Red Wings");
    EXPECT_EQ(s.TeamTable[3].TeamNumber, 19);
    EXPECT_EQ(s.TeamTable[5].AABB, "TML");
    EXPECT_FALSE(FileExists(s.TdbTempFile));

    // A second press extracts and reads again.
    gamedb::Database changed = gamedb::SimulatedBase(gamedb::Game::Nhl09);
    // The archive is repacked under the same name with one team renamed, so the second press must
    // read the new archive rather than keep the first result.
    changed.teams[3].fnme = "Detroit Renamed";
    PackArchive(changed, "nhl2009PC.tdb");
    Form1->GetTeamsInfo();
    EXPECT_EQ(s.TeamTable[3].FNME, "Detroit Renamed");
    EXPECT_FALSE(FileExists(s.TdbTempFile));
}

TEST_F(TeamInfo, NothingWhileTheGameIsNotRunning) {
    PackArchive(gamedb::SimulatedBase(gamedb::Game::Nhl09), "nhl2009PC.tdb");
    StartGame(Kind::Nhl09);
    // The game is closed and the app ticked before the press, and the table is expected to stay
    // empty.
    CloseGame();
    Tick();
    Form1->GetTeamsInfo();
    EXPECT_EQ(s.TeamTable[3].FNME, "");
}

TEST_F(TeamInfo, AFailedExtractionNeverReadsAnOlderCopy) {
    PackArchive(gamedb::SimulatedBase(gamedb::Game::Nhl2004), "nhl2004PC.tdb");
    StartGame(Kind::Nhl09);  // the archive has no nhl2009PC.tdb
    // A readable NHL 09 table file is placed at the copy's path beforehand; it must not be read,
    // and it must be deleted.
    ASSERT_TRUE(tdbfixture::WriteFile(s.TdbTempFile,
                                      gamedb::Build(gamedb::SimulatedBase(gamedb::Game::Nhl09))));
    Form1->GetTeamsInfo();
    EXPECT_EQ(s.TeamTable[3].FNME, "");
    EXPECT_FALSE(FileExists(s.TdbTempFile));
}

TEST_F(TeamInfo, ACopyThatCannotBeOpenedStaysAndTheTableIsKept) {
    // The only entry is 10 bytes with a zero byte among them, hence the explicit length; the table
    // entry set beforehand must survive and the extracted copy must stay on disk.
    ASSERT_TRUE(vivfixture::WriteArchive(dir / "Game/db/db.viv",
                                         {{"nhl2009PC.tdb", std::string("DB\0\x08 short", 10)}}));
    StartGame(Kind::Nhl09);
    MainState().TeamTable[0].FNME = "kept";
    Form1->GetTeamsInfo();
    EXPECT_EQ(s.TeamTable[0].FNME, "kept");
    EXPECT_EQ(ReadWholeFile(s.TdbTempFile).value_or("(missing)"),
              std::string("DB\0\x08 short", 10));
}

}  // namespace
