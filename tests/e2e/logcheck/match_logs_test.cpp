// Two players' logs of one simulated match, each written by the real program beside its own copy
// of the simulated game, one player after the other; then checked against each other in the
// second player's program, clean and against a copy changed after the match.
#include <gtest/gtest.h>
#include <windows.h>

#include "app/control_ids.h"
#include "gamelog/game_log_bounds.h"
#include "gamelog/game_log_decoder.h"
#include "gamelog/log_checker_window_view_win32.h"
#include "platform/os/filesystem.h"
#include "platform/os/wide_text_win32.h"
#include "platform/ui/grid_text_stream.h"
#include "tests/e2e/app/game_driver.h"
#include "tests/e2e/app/program_driver.h"
#include "tests/e2e/logcheck/checker_driver.h"

namespace {

using namespace checker_ids;

// One player: his program folder, with its own log folder and nick in the settings.
struct Player {
    std::string nick;
    ProgramFolder folder;
    std::string logs;

    explicit Player(const std::string& name)
        : nick(name),
          folder(L"match_" + AnsiToWide(name)),
          logs(WideToAnsi(folder.Path()) + "MatchLogs") {
        CreateFolder(logs);
        folder.WriteIni("[Options]\r\nLanguage=English\r\nLogPath=" + logs + "\r\nIRCNick=" + nick +
                        "\r\n");
    }

    // The one log in the log folder, once there is one.
    std::string Log() const {
        for (const std::string& name : ListFileNames(logs)) {
            if (name.size() > 4 && name.ends_with(".log")) return logs + "\\" + name;
        }
        return {};
    }
};

// Plays the whole simulated match beside the player's program until its log is written.
bool PlayMatch(Player& player, RunningProgram& program) {
    if (!program.Started()) return false;
    SimulatedGame game(player.folder, gamesim::Kind::Nhl09, L"nhl09_full_match.txt", L"", true);
    if (!game.Started()) return false;
    const bool written = WaitUntil([&] { return !player.Log().empty(); }, 100000);
    game.Close();
    return written;
}

// A copy of the log changed after the match and saved through the log writer: one roster cell,
// one byte of the rules copy, one byte of the roster copy.
std::string ChangedCopy(const std::string& file) {
    DecodedGameLog decoded;
    if (DecodeGameLog(file, decoded) != LogDecodeOutcome::Decoded) return {};
    GameLogContent log;
    const TLogHeader& h = decoded.Header;
    log.LogVersionTag = h.LogVersionTag;
    log.SavedTime = h.SavedTime;
    log.EndTime = h.EndTime;
    log.UserName = h.UserName;
    log.HomeAbbr = h.HomeAbbr;
    log.AwayAbbr = h.AwayAbbr;
    log.LogName = h.LogName;
    log.GameExePath = h.GameExePath;
    log.GameFolder = h.GameFolder;
    for (size_t i = 0; i < kLogSectionCount; ++i) {
        // The writer drops each section's last byte again: give it one to drop.
        log.Sections[i] = decoded.Sections[i] + (i < kLogTableCount ? "\n" : " ");
    }
    // One roster cell; a program without the roster check writes an empty roster, and then a
    // cell of the player statistics stands in for it.
    for (size_t table : {size_t(kRosterSection), size_t(kPlayerStatSection)}) {
        GridModel grid;
        LoadGridFromStream(grid, log.Sections[table], kLogTableLimits);
        if (grid.ColCount() < 6 || grid.RowCount() < 3) continue;
        grid.SetCells(5, 2, grid.Cells(5, 2) + "9");
        log.Sections[table] = SaveGridToStream(grid);
        break;
    }
    log.Sections[kRulesDumpSection][3] ^= 0x10;
    log.Sections[kRosterDumpSection][40] ^= 0x01;
    return AssembleGameLog(log);
}

TEST(MatchLogs, TwoPlayersLogsCompareCleanAndAChangedCopyIsCaught) {
    Player alice("Alice"), bob("Bob");
    {
        RunningProgram program(alice.folder);
        ASSERT_TRUE(PlayMatch(alice, program)) << "Alice's program wrote no log";
        EXPECT_TRUE(program.CloseAndWait());
    }
    RunningProgram program(bob.folder);
    ASSERT_TRUE(PlayMatch(bob, program)) << "Bob's program wrote no log";
    const auto aliceLog = ReadWholeFile(alice.Log());
    const auto bobLog = ReadWholeFile(bob.Log());
    ASSERT_TRUE(aliceLog && bobLog);
    EXPECT_NE(*aliceLog, *bobLog);
    // The game's paths and the roster come from the roster check; a program without it writes
    // them empty, and each log's path check then fails, as it must.
    DecodedGameLog decoded;
    ASSERT_EQ(DecodeGameLog(*aliceLog, decoded), LogDecodeOutcome::Decoded);
    const bool withPaths = !decoded.Header.GameFolder.empty();
    const int pathCheats = withPaths ? 0 : 2;
    const std::wstring pathLine =
        L"\r\nCHEAT!!! NHL Exe Name Path and Install dir not equal!!!\r\n";

    CheckerDriver checker(program);
    ASSERT_TRUE(checker.Open());
    checker.Pick(kRzButtonEdit1, bob.Log());
    checker.Pick(kRzButtonEdit2, alice.Log());
    auto text = checker.CheckAndCopy();
    ASSERT_TRUE(text);
    EXPECT_TRUE(Contains(*text, L"\r\nLog from user: Bob\r\n")) << *text;
    EXPECT_TRUE(Contains(*text, L"\r\nLog from user: Alice\r\n"));
    EXPECT_EQ(Contains(*text, pathLine), !withPaths);
    EXPECT_TRUE(EndsWith(*text, withPaths ? L"Cheats: 0\r\nNO CHEATS!\r\n"
                                          : L"Cheats: 2\r\nHALT!!! ALARM CHEATS!!!!\r\n"))
        << *text;
    EXPECT_TRUE(Contains(*text, L"\r\nWarnings: 0\r\nErrors: 0\r\n"));
    // No other finding: every other cheat line would name a column or a section.
    EXPECT_FALSE(Contains(*text, L"CHEAT!!! in column"));
    EXPECT_FALSE(Contains(*text, L"GLOBAL CHEAT"));
    checker.Screenshot(L"log_check_match");

    const std::string copy = WideToAnsi(bob.folder.Path()) + "FromAlice\\";
    CreateFolder(copy);
    const std::string changed = ChangedCopy(*aliceLog);
    ASSERT_FALSE(changed.empty());
    ASSERT_TRUE(WriteWholeFile(copy + "renamed.log", changed));
    const std::string program_dir = WideToAnsi(bob.folder.Path());
    DeleteFileAt(program_dir + "1.bin");
    checker.Pick(kRzButtonEdit2, copy + "renamed.log");
    text = checker.CheckAndCopy();
    ASSERT_TRUE(text);
    EXPECT_TRUE(Contains(*text, L"\r\nCHEAT!!! Log name check: filename was changed!!!\r\n"));
    EXPECT_TRUE(Contains(*text, L"\r\nGLOBAL CHEAT!!! Roster was changed\r\n"));
    EXPECT_TRUE(Contains(*text, L"\r\nGLOBAL CHEAT!!! Rules were changed\r\n"));
    EXPECT_TRUE(Contains(*text, L"] not equal ["));
    EXPECT_TRUE(EndsWith(
        *text, L"Cheats: " + std::to_wstring(4 + pathCheats) + L"\r\nHALT!!! ALARM CHEATS!!!!\r\n"))
        << *text;
    EXPECT_TRUE(FileExists(program_dir + "1.bin"));
    EXPECT_TRUE(FileExists(program_dir + "2.bin"));
    checker.Close();
    EXPECT_TRUE(program.CloseAndWait());
}

}  // namespace
