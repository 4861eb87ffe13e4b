// The real program and the simulated game under Wine, in both start orders: the game state
// panel following the game, "addr.txt" holding the addresses the game's code leads to, one
// search per appearance, the labels and the install folder note.
#include <gtest/gtest.h>
#include <windows.h>

#include "app/control_ids.h"
#include "platform/os/filesystem.h"
#include "platform/os/wide_text_win32.h"
#include "tests/e2e/app/game_driver.h"
#include "tests/e2e/app/program_driver.h"
#include "tests/fixtures/address_note.h"
#include "tests/fixtures/match_grid_cells.h"
#include "tools/gamesim/game_image.h"
#include "tools/gamesim/game_kinds.h"

namespace {

using namespace gamesim;

class GameAndProgram : public ::testing::Test {
  protected:
    std::string File(const ProgramFolder& folder, const wchar_t* name) {
        return ReadWholeFile(WideToAnsi(folder.Path() + name)).value_or("(missing)");
    }
    std::wstring Panel(RunningProgram& program, int panel) {
        return StatusText(GetDlgItem(program.Main(), ids::kStatusBar1), panel);
    }
    bool PanelBecomes(RunningProgram& program, int panel, const std::wstring& text) {
        return WaitUntil([&] { return Panel(program, panel) == text; }, 15000);
    }
};

TEST_F(GameAndProgram, GameFirstThenProgram) {
    ProgramFolder folder(L"game_first");
    folder.WriteIni("[Options]\r\nLanguage=English\r\n");
    SimulatedGame game(folder, Kind::Nhl09, L"nhl09_waiting.txt");
    ASSERT_TRUE(game.Started());
    RunningProgram program(folder);
    ASSERT_TRUE(program.Started());

    EXPECT_TRUE(PanelBecomes(program, 1, L" NHL status: Active NHL09"));
    EXPECT_EQ(File(folder, L"addr.txt"), ExpectedAddressNote(Kind::Nhl09));
    EXPECT_TRUE(WaitUntil(
        [&] { return ControlText(program.Main(), ids::kLabel2) == L"Home Team:Detroit Red Wings"; },
        5000));
    EXPECT_EQ(ControlText(program.Main(), ids::kLabel1), L"Now in Game Period #:1");
    EXPECT_EQ(ControlText(program.Main(), ids::kLabel3), L"Away Team:Toronto Maple Leafs");
    EXPECT_EQ(Panel(program, 0), L" " + game.InstallDir() + L"db\\db.viv");
    EXPECT_EQ(File(folder, L"NHL_Folder.txt"),
              "NHL Folder: " + WideToAnsi(game.InstallDir()) + "\r\n");

    // While the game stays, no second search runs.
    DeleteFileW((folder.Path() + L"addr.txt").c_str());
    Sleep(3000);
    EXPECT_EQ(File(folder, L"addr.txt"), "(missing)");

    game.Close();
    EXPECT_TRUE(PanelBecomes(program, 1, L" NHL status: Not Active"));
    EXPECT_EQ(ControlText(program.Main(), ids::kLabel2), L"Home Team:");
    EXPECT_TRUE(program.CloseAndWait());
}

TEST_F(GameAndProgram, ProgramFirstThenGameAppearsAndReappears) {
    ProgramFolder folder(L"program_first");
    folder.WriteIni("[Options]\r\nLanguage=English\r\n");
    RunningProgram program(folder);
    ASSERT_TRUE(program.Started());
    EXPECT_TRUE(PanelBecomes(program, 1, L" NHL status: Not Active"));
    Sleep(1500);
    EXPECT_EQ(File(folder, L"addr.txt"), "(missing)");

    {
        // NHL 2004 under its second title, in a window of a class of its own.
        SimulatedGame game(folder, Kind::Nhl2004, L"nhl2004_tie_after_third.txt",
                           L"--title 2 --class SomeEngineWindow");
        ASSERT_TRUE(game.Started());
        EXPECT_TRUE(PanelBecomes(program, 1, L" NHL status: Active NHL2004"));
        EXPECT_TRUE(WaitUntil([&] { return File(folder, L"addr.txt") != "(missing)"; }, 5000));
        EXPECT_EQ(File(folder, L"addr.txt"), ExpectedAddressNote(Kind::Nhl2004));
        game.Close();
        EXPECT_TRUE(PanelBecomes(program, 1, L" NHL status: Not Active"));
    }
    DeleteFileW((folder.Path() + L"addr.txt").c_str());
    {
        // The game comes back: one new search.
        SimulatedGame game(folder, Kind::Nhl09, L"nhl09_full_match.txt");
        ASSERT_TRUE(game.Started());
        EXPECT_TRUE(PanelBecomes(program, 1, L" NHL status: Active NHL09"));
        EXPECT_TRUE(WaitUntil([&] { return File(folder, L"addr.txt") != "(missing)"; }, 5000));
        EXPECT_EQ(File(folder, L"addr.txt"), ExpectedAddressNote(Kind::Nhl09));
        game.Close();
    }
    EXPECT_TRUE(program.CloseAndWait());
}

// The whole match played quickly; then "Update Stat and Log Info" runs the statistics pass
// over the game at its last step, and the four list views show the expected cells.
TEST_F(GameAndProgram, TheMatchFillsTheFourGrids) {
    ProgramFolder folder(L"match_grids");
    folder.WriteIni("[Options]\r\nLanguage=English\r\n");
    RunningProgram program(folder);
    ASSERT_TRUE(program.Started());
    SimulatedGame game(folder, Kind::Nhl09, L"nhl09_full_match.txt", L"--step-ms 50");
    ASSERT_TRUE(game.Started());
    EXPECT_TRUE(PanelBecomes(program, 1, L" NHL status: Active NHL09"));
    Sleep(3000);  // the script's 37 steps are over: the game stays at its last one
    ClickToolbar(program.Main(), ids::kRzToolButton4);

    const auto list = [&](const std::string& grid) {
        const int id = grid == "RulesGrid"    ? ids::kRulesGrid
                       : grid == "StatGrid"   ? ids::kStatGrid
                       : grid == "PlayerStat" ? ids::kPlayerStat
                                              : ids::kSummaryGrid;
        return FindControl(program.Main(), id);
    };
    HWND summary = list("SummaryGrid");
    ASSERT_TRUE(summary);
    EXPECT_TRUE(WaitUntil([&] { return ListRows(summary) == kFullMatchSummaryRows09 - 1; }, 10000));
    EXPECT_EQ(ListRows(list("PlayerStat")), 40);
    EXPECT_EQ(ListRows(list("StatGrid")), 2);
    EXPECT_EQ(ListRows(list("RulesGrid")), 1);
    for (const GridCell& cell : FullMatchCells09()) {
        EXPECT_EQ(ListViewCell(list(cell.grid), cell.row - 1, cell.col), Cp1252ToWide(cell.text))
            << cell.grid << " " << cell.col << "," << cell.row;
    }
    game.Close();
    EXPECT_TRUE(program.CloseAndWait());
}

TEST_F(GameAndProgram, GameClosedInMidMatch) {
    ProgramFolder folder(L"mid_match");
    folder.WriteIni("[Options]\r\nLanguage=English\r\n");
    RunningProgram program(folder);
    ASSERT_TRUE(program.Started());
    SimulatedGame game(folder, Kind::Nhl09, L"nhl09_closed_mid_match.txt");
    ASSERT_TRUE(game.Started());
    EXPECT_TRUE(PanelBecomes(program, 1, L" NHL status: Active NHL09"));
    EXPECT_TRUE(WaitUntil(
        [&] { return ControlText(program.Main(), ids::kLabel1) == L"Now in Game Period #:2"; },
        15000));
    // The game quits by itself in the second period.
    EXPECT_TRUE(PanelBecomes(program, 1, L" NHL status: Not Active"));
    EXPECT_EQ(ControlText(program.Main(), ids::kLabel1), L"Now in Game Period #:");
    EXPECT_TRUE(IsWindowVisible(program.Main()));
    EXPECT_TRUE(program.CloseAndWait());
}

}  // namespace
