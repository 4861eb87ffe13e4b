// The real program beside the simulated game for a whole match: exactly one game log and the
// statistics files of all three formats; the log decodes and holds the match's memory; the
// mail button hands a "MailTo:" link to the mail program (a stand-in registered in the test's
// prefix); the load button fills the main window from the log. A folder that takes none of the
// program's notes changes none of it.
#include <gtest/gtest.h>
#include <windows.h>

#include <commctrl.h>

#include <algorithm>

#include "app/control_ids.h"
#include "gameaccess/hex_conversions.h"
#include "gamelog/game_log_decoder.h"
#include "platform/os/filesystem.h"
#include "platform/os/wide_text_win32.h"
#include "platform/ui/grid_text_stream.h"
#include "tests/e2e/app/game_driver.h"
#include "tests/e2e/app/program_driver.h"
#include "tests/fixtures/game_log_fixture.h"

namespace {

using namespace gamesim;

// The stand-in as the handler of mailto: links, for the machine and for the user.
void RegisterMailStandIn() {
    const std::wstring command = L"\"" + ExeFolder() + L"mail_standin.exe\" \"%1\"";
    for (HKEY root : {HKEY_LOCAL_MACHINE, HKEY_CURRENT_USER}) {
        HKEY key = nullptr;
        if (RegCreateKeyExW(root, L"Software\\Classes\\mailto", 0, nullptr, 0, KEY_WRITE, nullptr,
                            &key, nullptr) == ERROR_SUCCESS) {
            RegSetValueExW(key, L"URL Protocol", 0, REG_SZ, reinterpret_cast<const BYTE*>(L""), 2);
            RegCloseKey(key);
        }
        if (RegCreateKeyExW(root, L"Software\\Classes\\mailto\\shell\\open\\command", 0, nullptr, 0,
                            KEY_WRITE, nullptr, &key, nullptr) == ERROR_SUCCESS) {
            RegSetValueExW(key, nullptr, 0, REG_SZ, reinterpret_cast<const BYTE*>(command.c_str()),
                           DWORD((command.size() + 1) * sizeof(wchar_t)));
            RegCloseKey(key);
        }
    }
}

std::vector<std::string> FilesIn(const std::wstring& folder) {
    std::vector<std::string> names = ListFileNames(WideToAnsi(folder));
    std::sort(names.begin(), names.end());
    return names;
}

size_t CountEnding(const std::vector<std::string>& names, const std::string& ext) {
    return size_t(std::count_if(names.begin(), names.end(),
                                [&](const std::string& n) { return n.ends_with(ext); }));
}

// The cells of one table of the log, for the outside readers' check that runs after this test:
// a line "<rows> <cols>", then "<row> <col> <hex of the Windows-1252 bytes, or ->" per cell.
void WriteCells(const std::string& stream, const std::wstring& path) {
    GridModel grid;
    ASSERT_TRUE(LoadGridFromStream(grid, stream, {}));
    std::string text =
        std::to_string(grid.RowCount()) + " " + std::to_string(grid.ColCount()) + "\n";
    for (int row = 0; row < grid.RowCount(); ++row) {
        for (int col = 0; col < grid.ColCount(); ++col) {
            const std::string hex = BytesToHex(grid.Cells(col, row));
            text += std::to_string(row) + " " + std::to_string(col) + " " +
                    (hex.empty() ? "-" : hex) + "\n";
        }
    }
    ASSERT_TRUE(WriteWholeFile(WideToAnsi(path), text));
}

// A visible dialog box of the process with that caption.
HWND WaitForBox(DWORD pid, const wchar_t* caption, DWORD ms) {
    HWND found = nullptr;
    WaitUntil(
        [&] {
            HWND window = nullptr;
            while ((window = FindWindowExW(nullptr, window, L"#32770", caption)) != nullptr) {
                DWORD owner = 0;
                GetWindowThreadProcessId(window, &owner);
                if (owner == pid && IsWindowVisible(window)) {
                    found = window;
                    return true;
                }
            }
            return false;
        },
        ms);
    return found;
}

TEST(GameLogUnderWine, TheWritersBytesAreTheNativeWritersBytes) {
    EXPECT_EQ(Fingerprint(AssembleGameLog(MakeSampleLog())), kSampleLogFingerprint);
}

TEST(GameLogUnderWine, AWholeMatchEndsInOneLogAndItsStatisticsFiles) {
    RegisterMailStandIn();
    ProgramFolder folder(L"match_log");
    folder.WriteIni(
        "[Options]\r\nLanguage=English\r\nIRCNick=Tester\r\nStatSaveFormat1=1\r\n"
        "StatSaveFormat2=1\r\nStatSaveFormat3=1\r\n");
    RunningProgram program(folder);
    ASSERT_TRUE(program.Started());
    SimulatedGame game(folder, Kind::Nhl09, L"nhl09_full_match.txt");
    ASSERT_TRUE(game.Started());

    const std::wstring logs = folder.Path() + L"Logs\\";
    ASSERT_TRUE(WaitUntil([&] { return CountEnding(FilesIn(logs), ".html") == 3; }, 90000));
    Sleep(3000);  // the ticks after the end write nothing more
    const std::vector<std::string> files = FilesIn(logs);
    EXPECT_EQ(files.size(), 10u);
    for (const char* ext : {".xls", ".csv", ".html"})
        EXPECT_EQ(CountEnding(files, ext), 3u) << ext;
    ASSERT_EQ(CountEnding(files, ".log"), 1u);
    const std::string logName = *std::find_if(
        files.begin(), files.end(), [](const std::string& n) { return n.ends_with(".log"); });
    EXPECT_TRUE(logName.starts_with("NHL09_")) << logName;
    EXPECT_NE(logName.find("_DET-TOR_"), std::string::npos) << logName;
    for (const std::string& name : files) {
        if (name.ends_with(".log")) continue;
        EXPECT_NE(name.find("__DET-TOR_"), std::string::npos) << name;
    }

    const std::string logPath = WideToAnsi(logs) + logName;
    DecodedGameLog log;
    ASSERT_EQ(DecodeGameLog(ReadWholeFile(logPath).value_or(""), log), LogDecodeOutcome::Decoded);
    EXPECT_EQ(log.Header.LogVersionTag, 2109);
    EXPECT_EQ(log.Header.LogName, logName);
    EXPECT_EQ(log.Header.HomeAbbr, "DET");
    EXPECT_EQ(log.Header.AwayAbbr, "TOR");
    EXPECT_NE(log.Header.EndTime, 0.0);
    EXPECT_EQ(log.Sections[kRulesDumpSection],
              HexToBytes("C3410000000400000000000000040000").substr(0, 11));
    EXPECT_EQ(log.Sections[kSettingsDumpSection],
              HexToBytes("4A21123456780123456789ABCDEF01234567").substr(0, 17));
    // Both team records: the home team's name opens the copy.
    EXPECT_GT(log.Sections[kRosterDumpSection].size(), 2u * 1932u);
    EXPECT_TRUE(log.Sections[kRosterDumpSection].starts_with("Detroit Red Wings"));
    // Snapshots at the period starts and the goals, the last byte dropped.
    const size_t history = log.Sections[kRulesHistorySection].size() + 1;
    EXPECT_EQ(history % 30, 0u);
    EXPECT_GE(history / 30, 5u);
    EXPECT_EQ(ControlText(program.Main(), ids::kLabel11), L"Log: " + AnsiToWide(logName));

    // The files, and the tables they were written from, for spreadsheet and browser to read.
    const std::wstring kept = ExeFolder() + L"gamelog-output\\";
    folder.KeepLogs(kept);
    WriteCells(log.Sections[kTeamStatSection], kept + L"teamstat.cells");
    WriteCells(log.Sections[kPlayerStatSection], kept + L"playerstat.cells");
    WriteCells(log.Sections[kSummarySection], kept + L"gamestat.cells");
    EXPECT_EQ(StatusText(GetDlgItem(program.Main(), ids::kStatusBar1), 2),
              L" " + AnsiToWide(logName));

    // Mail, while the game still runs: the box names the file, then the mail program opens.
    const std::wstring mailLink = ExeFolder() + L"mail_link.txt";
    DeleteFileW(mailLink.c_str());
    ClickToolbar(program.Main(), ids::kRzToolButton1);
    HWND box = WaitForBox(program.Process().pid(), L"Information!", 10000);
    ASSERT_NE(box, nullptr);
    EXPECT_EQ(WindowText(GetDlgItem(box, 0xFFFF)),
              L"Attach file to e-mail manually:\r\n " + AnsiToWide(logName));
    PostMessageW(box, WM_COMMAND, IDOK, 0);
    ASSERT_TRUE(WaitUntil([&] { return ReadWholeFile(WideToAnsi(mailLink)).has_value(); }, 15000));
    EXPECT_EQ(ReadWholeFile(WideToAnsi(mailLink)).value_or(""),
              "MailTo:?subject=NHL09%20Fairshift%20Online%20Game%20Log&body=Attach%20it:%20%20" +
                  logName);

    // What the window shows of the match, then the same log loaded back.
    HWND summary = GetDlgItem(program.Main(), ids::kSummaryGrid);
    HWND stats = GetDlgItem(program.Main(), ids::kPlayerStat);
    ASSERT_NE(summary, nullptr);
    const std::wstring summaryCell = ListViewCell(summary, 0, 0);
    const std::wstring statsCell = ListViewCell(stats, 0, 0);
    const LRESULT summaryRows = SendMessageW(summary, LVM_GETITEMCOUNT, 0, 0);

    ClickToolbar(program.Main(), ids::kRzToolButton2);
    HWND open = WaitForClass(program.Process().pid(), L"#32770", 10000);
    ASSERT_NE(open, nullptr);
    SetDlgItemTextW(open, 0x47C, AnsiToWide(logPath).c_str());
    PostMessageW(open, WM_COMMAND, MAKEWPARAM(IDOK, BN_CLICKED), 0);
    ASSERT_TRUE(WaitHidden(open, 10000));
    const std::wstring owner =
        L"Log from " + AnsiToWide(log.Header.UserName) + L": " + AnsiToWide(logName);
    EXPECT_TRUE(
        WaitUntil([&] { return ControlText(program.Main(), ids::kLabel11) == owner; }, 5000));
    // The window names the loaded file only when the log's roster has its columns (a roster
    // check that found no players leaves it at one column, and the load then stops there).
    GridModel roster;
    ASSERT_TRUE(LoadGridFromStream(roster, log.Sections[kRosterSection], {}));
    const std::wstring panel =
        roster.ColCount() >= 4 ? L" " + AnsiToWide(logPath) : L" " + AnsiToWide(logName);
    EXPECT_TRUE(WaitUntil(
        [&] { return StatusText(GetDlgItem(program.Main(), ids::kStatusBar1), 2) == panel; }, 5000))
        << WideToAnsi(StatusText(GetDlgItem(program.Main(), ids::kStatusBar1), 2));
    EXPECT_EQ(SendMessageW(summary, LVM_GETITEMCOUNT, 0, 0), summaryRows);
    EXPECT_EQ(ListViewCell(summary, 0, 0), summaryCell);
    EXPECT_EQ(ListViewCell(stats, 0, 0), statsCell);
    EXPECT_EQ(SendMessageW(GetDlgItem(program.Main(), ids::kPlayerGrid), LVM_GETCOLUMNWIDTH, 3, 0),
              0);

    game.Close();
    EXPECT_TRUE(program.CloseAndWait());
}

// Started from a folder where its notes cannot be written (folders stand where the files
// would go): the program shows its window, follows the match and writes its log as ever.
TEST(GameLogUnderWine, NotesThatCannotBeWrittenCostNoMatchRecord) {
    ProgramFolder folder(L"no_notes");
    folder.WriteIni("[Options]\r\nLanguage=English\r\nIRCNick=Tester\r\n");
    const wchar_t* notes[] = {L"NHL_Folder.txt", L"addr.txt", L"exhibition.txt"};
    for (const wchar_t* note : notes) {
        ASSERT_TRUE(CreateDirectoryW((folder.Path() + note).c_str(), nullptr));
    }
    RunningProgram program(folder);
    ASSERT_TRUE(program.Started());
    SimulatedGame game(folder, Kind::Nhl09, L"nhl09_full_match.txt");
    ASSERT_TRUE(game.Started());

    const std::wstring logs = folder.Path() + L"Logs\\";
    bool errorBox = false;
    ASSERT_TRUE(WaitUntil(
        [&] {
            errorBox = errorBox || WaitForBox(program.Process().pid(), L"Error", 0) != nullptr;
            return CountEnding(FilesIn(logs), ".csv") == 3;
        },
        90000));
    EXPECT_FALSE(errorBox);
    const std::vector<std::string> files = FilesIn(logs);
    ASSERT_EQ(CountEnding(files, ".log"), 1u);
    const std::string logName = *std::find_if(
        files.begin(), files.end(), [](const std::string& n) { return n.ends_with(".log"); });
    DecodedGameLog log;
    ASSERT_EQ(DecodeGameLog(ReadWholeFile(WideToAnsi(logs) + logName).value_or(""), log),
              LogDecodeOutcome::Decoded);
    EXPECT_EQ(log.Header.HomeAbbr, "DET");
    EXPECT_EQ(log.Header.AwayAbbr, "TOR");
    EXPECT_FALSE(log.CutShort);
    EXPECT_EQ(ControlText(program.Main(), ids::kLabel11), L"Log: " + AnsiToWide(logName));
    for (const wchar_t* note : notes) {
        const DWORD kind = GetFileAttributesW((folder.Path() + note).c_str());
        EXPECT_TRUE(kind != INVALID_FILE_ATTRIBUTES && (kind & FILE_ATTRIBUTE_DIRECTORY));
    }

    game.Close();
    EXPECT_TRUE(program.CloseAndWait());
}

}  // namespace
