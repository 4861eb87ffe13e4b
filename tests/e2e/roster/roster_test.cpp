// "Update Stat and Log Info" in the real program during the simulated match: the game's
// database extracted from the game folder's archive, the exhibition save from the user's
// Documents folder (inside the test prefix), the roster grid and the player ids filled, the
// temporary copies gone, the save's note written; and with no save, the titles alone and the
// database copy left behind.
#include <gtest/gtest.h>
#include <windows.h>

#include "app/control_ids.h"
#include "gameaccess/registry_routines.h"
#include "platform/os/filesystem.h"
#include "platform/os/os_services_win32.h"
#include "platform/os/wide_text_win32.h"
#include "tests/e2e/app/game_driver.h"
#include "tests/e2e/app/game_files.h"
#include "tests/e2e/app/program_driver.h"
#include "tests/e2e/support/screen_capture.h"
#include "tests/fixtures/game_database.h"

namespace {

using gamedb::Game;

class RosterCheck : public ::testing::Test {
  protected:
    void SetUp() override {
        InstallWin32Services();
        documents = GetUserFolders();
        ASSERT_FALSE(documents.empty());
        savePath = WriteExhibitionSave(documents);
        ASSERT_FALSE(savePath.empty());
    }
    void TearDown() override { RemoveExhibitionSave(savePath); }
    static std::string File(const ProgramFolder& folder, const std::string& name) {
        return ReadWholeFile(WideToAnsi(folder.Path()) + name).value_or("(missing)");
    }
    static std::vector<std::string> TempFiles(const ProgramFolder& folder) {
        return ListFileNames(WideToAnsi(folder.Path()) + "Temp");
    }

    std::string documents, savePath;
};

TEST_F(RosterCheck, UpdateStatAndLogInfoFillsTheRosterDuringTheMatch) {
    ProgramFolder folder(L"roster");
    folder.WriteIni("[Options]\r\nLanguage=English\r\n");
    ASSERT_TRUE(PackGameArchive(folder));
    // A slow match: it is still on when the test ends.
    SimulatedGame game(folder, gamesim::Kind::Nhl09, L"nhl09_full_match.txt", L"--step-ms 5000");
    ASSERT_TRUE(game.Started());
    RunningProgram program(folder);
    ASSERT_TRUE(program.Started());
    HWND main = program.Main();
    ASSERT_TRUE(WaitUntil(
        [&] { return ControlText(main, ids::kLabel2) == L"Home Team:Detroit Red Wings"; }, 20000));
    HWND roster = FindControl(main, ids::kPlayerGrid);
    HWND stats = FindControl(main, ids::kPlayerStat);
    ASSERT_NE(roster, nullptr);
    ASSERT_NE(stats, nullptr);

    ClickToolbar(main, ids::kRzToolButton4);
    ASSERT_TRUE(WaitUntil([&] { return ListRows(roster) == 11; }, 15000)) << ListRows(roster);
    std::vector<std::wstring> names, teams;
    for (int r = 0; r < ListRows(roster); ++r) {
        names.push_back(ListViewCell(roster, r, 0));
        teams.push_back(ListViewCell(roster, r, 1));
    }
    EXPECT_EQ(names,
              (std::vector<std::wstring>{L"LIDSTROM NICKLAS", L"DATSYUK PAVEL",
                                         L"ZETTERBERG HENRIK", L"HOSSA MARIAN", L"OSGOOD CHRIS",
                                         L"ANTROPOV NIK", L"BLAKE JASON", L"PONIKAROVSKY ALEXEI",
                                         L"STAJAN MATT", L"HAGMAN NIKLAS", L"TOSKALA VESA"}));
    EXPECT_EQ(teams[0], L"DET");
    EXPECT_EQ(teams[10], L"TOR");
    EXPECT_EQ(ListViewCell(roster, 0, 21), L"6'2\"");  // the save's body
    EXPECT_EQ(ListViewCell(roster, 4, 2), L"Goalie");
    for (bool home : {true, false}) {
        for (const gamedb::Shown& p : gamedb::SimulatedLineup(Game::Nhl09, home)) {
            EXPECT_EQ(ListViewCell(stats, (home ? 0 : 20) + p.slot - 1, 12), std::to_wstring(p.id))
                << p.last;
        }
    }
    EXPECT_EQ(ListViewCell(stats, 5, 12), L"");  // a player the roster does not hold
    EXPECT_TRUE(TempFiles(folder).empty());
    EXPECT_EQ(File(folder, "exhibition.txt"), "exhibition.exh: " + savePath + "\r\n");

    const std::wstring screens = ExeFolder() + L"screens\\";
    CreateDirectoryW(screens.c_str(), nullptr);
    RedrawWindow(main, nullptr, nullptr, RDW_INVALIDATE | RDW_ALLCHILDREN | RDW_UPDATENOW);
    Sleep(500);
    EXPECT_TRUE(CaptureToBmp(screens + L"roster_filled.bmp", main));

    // Without the save: the titles and one empty row, and the database copy stays behind.
    DeleteFileAt(savePath);
    ClickToolbar(main, ids::kRzToolButton4);
    ASSERT_TRUE(WaitUntil([&] { return ListRows(roster) == 1; }, 15000)) << ListRows(roster);
    EXPECT_EQ(ListViewCell(roster, 0, 0), L"");
    EXPECT_EQ(ListViewCell(stats, 0, 12), L"");
    EXPECT_TRUE(WaitUntil(
        [&] { return TempFiles(folder) == std::vector<std::string>{"nhl2009PC.tdb"}; }, 5000));
    EXPECT_EQ(File(folder, "exhibition.txt"), "exhibition.exh: " + savePath + "\r\n");

    game.Close();
    EXPECT_TRUE(program.CloseAndWait());
}

}  // namespace
