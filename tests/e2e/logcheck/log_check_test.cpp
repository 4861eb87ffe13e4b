// The log checker of the real program on logs assembled by the real log writer: a cheating copy,
// a removed summary row, the own log under another folder, a refused pair and the copy of an
// empty list.
#include <gtest/gtest.h>
#include <windows.h>

#include <psapi.h>

#include <cstdio>

#include "gamelog/log_checker_window_view_win32.h"
#include "platform/os/filesystem.h"
#include "platform/os/wide_text_win32.h"
#include "tests/e2e/app/game_driver.h"
#include "tests/e2e/logcheck/checker_driver.h"
#include "tests/fixtures/costly_log_pairs.h"
#include "tests/fixtures/match_logs.h"

namespace {

using namespace checker_ids;

const std::wstring kOk = L"\u041E\u041A";  // Cyrillic O and KA

// The most memory the program's process has held since it started, in MiB.
double PeakWorkingSetMiB(ChildProcess& process) {
    // Zeroed so that a failed call leaves no stale counters; the size field must be set before the
    // call.
    PROCESS_MEMORY_COUNTERS counters{};
    counters.cb = sizeof counters;
    // -1 on failure, which the EXPECT_GT(peak, 0) check in the bounds test turns into a failure
    // rather than a pass.
    if (!GetProcessMemoryInfo(process.handle(), &counters, sizeof counters)) return -1;
    // Bytes to MiB: 268435456 bytes divided by 1 << 20 (1048576) gives 256.0.
    return double(counters.PeakWorkingSetSize) / (1 << 20);
}

class LogChecker : public ::testing::Test {
  protected:
    // One program and one checker window serve every test of the suite, built in dependency order:
    // the folder, then the program running from it, then the driver of its checker.
    static void SetUpTestSuite() {
        folder_ = new ProgramFolder(L"logcheck");
        folder_->WriteIni("[Options]\r\nLanguage=English\r\n");
        program_ = new RunningProgram(*folder_);
        checker_ = new CheckerDriver(*program_);
    }
    // Reverse order: the checker is closed while its program still runs, and each object is
    // deleted only after everything that refers to it is gone.
    static void TearDownTestSuite() {
        checker_->Close();
        program_->CloseAndWait();
        delete checker_;
        delete program_;
        delete folder_;
    }

    // Each test gets a fresh fixture, so alice_ keeps MatchLogSpec's defaults and only bob_'s
    // user, separator, game paths and times are set here.
    void SetUp() override {
        ASSERT_TRUE(program_->Started());
        ASSERT_TRUE(checker_->Open());
        bob_.user = "Bob";
        bob_.decimalSeparator = ',';
        bob_.gameFolder = "D:\\NHL09\\";
        bob_.gameExe = "D:\\NHL09\\nhl2009.exe";
        bob_.saved.second = 31;
        bob_.ended.second = 29;
    }

    static std::string Folder(const std::string& name) {
        // Ends in a backslash so that callers can append a file name directly.
        const std::string path = WideToAnsi(folder_->Path()) + name + "\\";
        CreateFolder(path);
        return path;
    }

    static std::string Write(const std::string& folder, const GameLogContent& log,
                             const std::string& name = "") {
        // Without an explicit name, the file is named after the log's own LogName, so the
        // checker's name check passes; a different name makes it report a renamed file.
        const std::string path = Folder(folder) + (name.empty() ? log.LogName : name);
        EXPECT_TRUE(WriteWholeFile(path, AssembleGameLog(log)));
        return path;
    }

    static ProgramFolder* folder_;
    static RunningProgram* program_;
    static CheckerDriver* checker_;
    MatchLogSpec alice_, bob_;
};

ProgramFolder* LogChecker::folder_ = nullptr;
RunningProgram* LogChecker::program_ = nullptr;
CheckerDriver* LogChecker::checker_ = nullptr;

TEST_F(LogChecker, TwoLogsOfOneMatchCompareClean) {
    // The first box takes the user's own log; the second box takes the opponent's log.
    checker_->Pick(kRzButtonEdit1, Write("alice", MatchLogContent(alice_)));
    checker_->Pick(kRzButtonEdit2, Write("bob", MatchLogContent(bob_)));
    const auto text = checker_->CheckAndCopy();
    ASSERT_TRUE(text);
    EXPECT_TRUE(Contains(*text,
                         L"\r\nLog from user: Alice\r\nLog origname: "
                         L"NHL09_Alice_DET-CHI_07_03_09__21_45_10.log\r\nName check: OK\r\n"));
    EXPECT_TRUE(Contains(*text, L"\r\nHeight, cm: " + kOk + L"\r\n"));
    EXPECT_TRUE(Contains(*text, L"\r\nDumped Roster: " + kOk + L"\r\n"));
    EXPECT_TRUE(EndsWith(*text, L"Warnings: 0\r\nErrors: 0\r\nCheats: 0\r\nNO CHEATS!\r\n"));
    // The copy must also leave an ANSI form on the clipboard, besides the wide text compared
    // above.
    EXPECT_TRUE(ClipboardHasAnsiText());
    checker_->Screenshot(L"log_check_clean");
    std::printf("two full-match logs: the program's peak working set %.0f MiB\n",
                PeakWorkingSetMiB(program_->Process()));
}

TEST_F(LogChecker, PairsAtTheReadersBoundsStayWithinMemoryAndTime) {
    const struct {
        const char* name;
        // Built fresh for each entry, so each pair is assembled only when its turn comes.
        LogPair (*make)();
        const wchar_t* screenshot;
    } pairs[] = {{"long titles", LongTitlesPair, L"log_check_bounds_titles"},
                 {"many differences", ManyDifferencesPair, L"log_check_bounds_cells"}};
    for (const auto& p : pairs) {
        SCOPED_TRACE(p.name);
        const LogPair pair = p.make();
        checker_->Pick(kRzButtonEdit1, Write(p.name, pair.own));
        checker_->Pick(kRzButtonEdit2, Write(p.name, pair.opponent));
        const ULONGLONG start = GetTickCount64();
        // The wait is twice the 30 s limit, so a slow check still yields a time to report and fail
        // on, instead of a timeout.
        const auto text = checker_->CheckAndCopy(60000);
        const double seconds = double(GetTickCount64() - start) / 1000;
        // The peak is counted from the start of the shared process, so it also covers every
        // earlier test in this suite.
        const double peak = PeakWorkingSetMiB(program_->Process());
        std::printf("%s: checked and copied in %.1f s, the program's peak working set %.0f MiB\n",
                    p.name, seconds, peak);
        ASSERT_TRUE(text);
        EXPECT_TRUE(EndsWith(*text,
                             L"\r\nERROR!!! Check incomplete: too many differences to "
                             L"list them all.\r\nHALT!!! ALARM CHEATS!!!!\r\n"));
        // The requirement: any two logs the reader accepts, under 256 MB and within 30 s.
        EXPECT_GT(peak, 0);
        EXPECT_LT(peak, 256.0);
        EXPECT_LT(seconds, 30.0);
        checker_->Screenshot(p.screenshot);
    }
}

TEST_F(LogChecker, ACheatingCopyIsCaught) {
    const std::string program = WideToAnsi(folder_->Path());
    // Removed first, so the FileExists checks below prove that this check wrote these files.
    DeleteFileAt(program + "1.bin");
    DeleteFileAt(program + "2.bin");
    checker_->Pick(kRzButtonEdit1, Write("alice", MatchLogContent(alice_)));
    checker_->Pick(kRzButtonEdit2,
                   Write("cheat", CheatingCopy(bob_), "NHL09_Bob_DET-CHI_07_03_09__22_00_00.log"));
    const auto text = checker_->CheckAndCopy();
    ASSERT_TRUE(text);
    EXPECT_TRUE(Contains(*text, L"\r\nCHEAT!!! Log name check: filename was changed!!!\r\n"));
    EXPECT_TRUE(Contains(*text, L"CHEAT!!! in column \"R7\" in row \"Player 3\" ["));
    EXPECT_TRUE(Contains(*text, L"] not equal [99]\r\n"));
    EXPECT_TRUE(Contains(*text, L"\r\nGLOBAL CHEAT!!! Roster was changed\r\n"));
    EXPECT_TRUE(Contains(*text, L"\r\nGLOBAL CHEAT!!! Rules were changed\r\n"));
    // Four cheats: the renamed file, the R7 cell, the roster and the rules.
    EXPECT_TRUE(EndsWith(*text, L"Cheats: 4\r\nHALT!!! ALARM CHEATS!!!!\r\n"));
    // Beside the program, not in the folder the dialog left current.
    EXPECT_TRUE(FileExists(program + "1.bin"));
    EXPECT_TRUE(FileExists(program + "2.bin"));
    EXPECT_FALSE(FileExists(Folder("cheat") + "1.bin"));
    checker_->Screenshot(L"log_check_cheats");
}

TEST_F(LogChecker, ARemovedSummaryRowIsAnError) {
    checker_->Pick(kRzButtonEdit1, Write("alice", MatchLogContent(alice_)));
    checker_->Pick(kRzButtonEdit2, Write("short", WithoutLastSummaryRow(bob_)));
    const auto text = checker_->CheckAndCopy();
    ASSERT_TRUE(text);
    EXPECT_TRUE(Contains(*text, L"\r\nERROR in Summary record count.\r\n"));
    EXPECT_TRUE(EndsWith(*text, L"Warnings: 0\r\nErrors: 1\r\nCheats: 0\r\n"));
}

TEST_F(LogChecker, TheOwnLogUnderAnotherFolderWarns) {
    const GameLogContent own = MatchLogContent(alice_);
    checker_->Pick(kRzButtonEdit1, Write("alice", own));
    // Identical content, so even the stored name matches; only the username clash is left, which
    // is a warning rather than a cheat.
    checker_->Pick(kRzButtonEdit2, Write("copy", own));
    const auto text = checker_->CheckAndCopy();
    ASSERT_TRUE(text);
    EXPECT_TRUE(Contains(*text,
                         L"\r\nWARNING!!! Usernames in Your and Opponent Logs are equals."
                         L"\r\nMaybe Opponent send to you Your Log.\r\n"));
    EXPECT_TRUE(EndsWith(*text, L"Warnings: 1\r\nErrors: 0\r\nCheats: 0\r\n"));
}

TEST_F(LogChecker, LogsOfOtherTeamsAreRefusedInABoxOfTheChecker) {
    MatchLogSpec other = bob_;
    // The away team no longer matches the first log, so the pair is refused before any comparison.
    other.away = "BOS";
    checker_->Pick(kRzButtonEdit1, Write("alice", MatchLogContent(alice_)));
    checker_->Pick(kRzButtonEdit2, Write("other", MatchLogContent(other)));
    // Posted, not sent: the handler opens a modal box and would block this thread.
    PostClick(checker_->Window(), kButton1);
    HWND box = checker_->WaitForBox(10000);
    ASSERT_NE(box, nullptr);
    EXPECT_EQ(WindowText(box), L"Warning!");
    // Answers the box as its OK button would; the box must be gone before the copy below can reach
    // the checker.
    PostMessageW(box, WM_COMMAND, IDOK, 0);
    EXPECT_TRUE(WaitHidden(box, 5000));
    // The list was emptied: the copy is an empty text.
    EXPECT_EQ(checker_->Copy(), std::wstring());
}

}  // namespace
