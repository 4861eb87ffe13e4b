// The log checker of the real program, driven as a user drives it: "Check logs" on the toolbar,
// both logs picked through the open-file dialog, "Check Logs", and the result read back through
// "Copy to ClipBoard".
#include <gtest/gtest.h>
#include <windows.h>

#include "app/control_ids.h"
#include "gamelog/log_checker_window_view_win32.h"
#include "platform/os/filesystem.h"
#include "platform/os/wide_text_win32.h"
#include "tests/e2e/app/game_driver.h"
#include "tests/e2e/app/program_driver.h"
#include "tests/e2e/support/screen_capture.h"
#include "tests/fixtures/match_logs.h"

namespace {

using namespace checker_ids;

const std::wstring kOk = L"\u041E\u041A";  // Cyrillic O and KA

void PostClick(HWND window, int id) {
    PostMessageW(window, WM_COMMAND, MAKEWPARAM(id, BN_CLICKED),
                 reinterpret_cast<LPARAM>(GetDlgItem(window, id)));
}

std::optional<std::wstring> ClipboardText() {
    std::optional<std::wstring> text;
    if (!OpenClipboard(nullptr)) return text;
    if (HANDLE data = GetClipboardData(CF_UNICODETEXT)) {
        if (const auto* wide = static_cast<const wchar_t*>(GlobalLock(data))) {
            text = std::wstring(wide, wcsnlen(wide, GlobalSize(data) / sizeof(wchar_t)));
            GlobalUnlock(data);
        }
    }
    CloseClipboard();
    return text;
}

bool ClipboardHasAnsiText() {
    return IsClipboardFormatAvailable(CF_TEXT) != FALSE;
}

void EmptyTheClipboard() {
    if (!OpenClipboard(nullptr)) return;
    EmptyClipboard();
    CloseClipboard();
}

// A visible window of the class belonging to the process and owned by owner.
HWND WaitForOwned(DWORD pid, const wchar_t* className, HWND owner, DWORD ms) {
    HWND found = nullptr;
    WaitUntil(
        [&] {
            HWND w = WaitForClass(pid, className, 0);
            if (w && GetWindow(w, GW_OWNER) == owner) found = w;
            return found != nullptr;
        },
        ms);
    return found;
}

class LogChecker : public ::testing::Test {
  protected:
    static void SetUpTestSuite() {
        folder_ = new ProgramFolder(L"logcheck");
        folder_->WriteIni("[Options]\r\nLanguage=English\r\n");
        program_ = new RunningProgram(*folder_);
    }
    static void TearDownTestSuite() {
        if (program_ && checker_) PostMessageW(checker_, WM_CLOSE, 0, 0);
        if (program_) program_->CloseAndWait();
        delete program_;
        delete folder_;
        program_ = nullptr;
        folder_ = nullptr;
    }

    void SetUp() override {
        ASSERT_TRUE(program_->Started());
        if (!checker_ || !IsWindowVisible(checker_)) {
            ClickToolbar(program_->Main(), ids::kRzToolButton5);
            checker_ = WaitForClass(program_->Process().pid(), L"TForm3", 10000);
        }
        ASSERT_NE(checker_, nullptr);
        bob_.user = "Bob";
        bob_.decimalSeparator = ',';
        bob_.gameFolder = "D:\\NHL09\\";
        bob_.gameExe = "D:\\NHL09\\nhl2009.exe";
        bob_.saved.second = 31;
        bob_.ended.second = 29;
    }

    static std::string Folder(const std::string& name) {
        const std::string path = WideToAnsi(folder_->Path()) + name + "\\";
        CreateFolder(path);
        return path;
    }

    static std::string Write(const std::string& folder, const GameLogContent& log,
                             const std::string& name = "") {
        const std::string path = Folder(folder) + (name.empty() ? log.LogName : name);
        EXPECT_TRUE(WriteWholeFile(path, AssembleGameLog(log)));
        return path;
    }

    // Picks the file through the field's browse button and the system's open-file dialog.
    static void Pick(int field, const std::string& path) {
        PostClick(checker_, field + 1);
        HWND dialog = WaitForOwned(program_->Process().pid(), L"#32770", checker_, 15000);
        ASSERT_NE(dialog, nullptr) << "no open-file dialog";
        const std::wstring wide = AnsiToWide(path);
        HWND name = GetDlgItem(dialog, 0x47C);  // the file name box
        if (!name) name = GetDlgItem(dialog, 0x480);
        ASSERT_NE(name, nullptr);
        SendMessageW(name, WM_SETTEXT, 0, reinterpret_cast<LPARAM>(wide.c_str()));
        PostClick(dialog, IDOK);
        // Gone before anything else is asked of the checker, which it keeps disabled.
        EXPECT_TRUE(WaitUntil([&] { return !IsWindow(dialog) || !IsWindowVisible(dialog); }, 10000))
            << path;
        EXPECT_TRUE(WaitUntil([&] { return ControlText(checker_, field) == wide; }, 10000)) << path;
    }

    // Checks and copies; the copied text, or nullopt when nothing came.
    static std::optional<std::wstring> CheckAndCopy() {
        EmptyTheClipboard();
        PostClick(checker_, kButton1);
        PostClick(checker_, kButton2);
        std::optional<std::wstring> text;
        WaitUntil([&] { return (text = ClipboardText()).has_value(); }, 20000);
        return text;
    }

    static void Screenshot(const std::wstring& name) {
        const std::wstring screens = ExeFolder() + L"screens\\";
        CreateDirectoryW(screens.c_str(), nullptr);
        // Scrolled to the verdict, as the user reads it; the list repaints once its lines are in.
        SendMessageW(GetDlgItem(checker_, kCheckmemo), WM_VSCROLL, SB_BOTTOM, 0);
        RedrawWindow(checker_, nullptr, nullptr, RDW_INVALIDATE | RDW_ALLCHILDREN | RDW_UPDATENOW);
        Sleep(500);
        EXPECT_TRUE(CaptureToBmp(screens + name + L".bmp", checker_));
    }

    static ProgramFolder* folder_;
    static RunningProgram* program_;
    static HWND checker_;
    MatchLogSpec alice_, bob_;
};

ProgramFolder* LogChecker::folder_ = nullptr;
RunningProgram* LogChecker::program_ = nullptr;
HWND LogChecker::checker_ = nullptr;

bool Contains(const std::wstring& text, const std::wstring& part) {
    return text.find(part) != std::wstring::npos;
}

bool EndsWith(const std::wstring& text, const std::wstring& tail) {
    return text.size() >= tail.size() &&
           text.compare(text.size() - tail.size(), tail.size(), tail) == 0;
}

TEST_F(LogChecker, TwoLogsOfOneMatchCompareClean) {
    Pick(kRzButtonEdit1, Write("alice", MatchLogContent(alice_)));
    Pick(kRzButtonEdit2, Write("bob", MatchLogContent(bob_)));
    const auto text = CheckAndCopy();
    ASSERT_TRUE(text);
    EXPECT_TRUE(Contains(*text,
                         L"\r\nLog from user: Alice\r\nLog origname: "
                         L"NHL09_Alice_DET-CHI_07_03_09__21_45_10.log\r\nName check: OK\r\n"));
    EXPECT_TRUE(Contains(*text, L"\r\nHeight, cm: " + kOk + L"\r\n"));
    EXPECT_TRUE(Contains(*text, L"\r\nDumped Roster: " + kOk + L"\r\n"));
    EXPECT_TRUE(EndsWith(*text, L"Warnings: 0\r\nErrors: 0\r\nCheats: 0\r\nNO CHEATS!\r\n"));
    EXPECT_TRUE(ClipboardHasAnsiText());
    Screenshot(L"log_check_clean");
}

TEST_F(LogChecker, ACheatingCopyIsCaught) {
    const GameLogContent cheat = CheatingCopy(bob_);
    const std::string program = WideToAnsi(folder_->Path());
    DeleteFileAt(program + "1.bin");
    DeleteFileAt(program + "2.bin");
    Pick(kRzButtonEdit1, Write("alice", MatchLogContent(alice_)));
    Pick(kRzButtonEdit2, Write("cheat", cheat, "NHL09_Bob_DET-CHI_07_03_09__22_00_00.log"));
    const auto text = CheckAndCopy();
    ASSERT_TRUE(text);
    EXPECT_TRUE(Contains(*text, L"\r\nCHEAT!!! Log name check: filename was changed!!!\r\n"));
    EXPECT_TRUE(Contains(*text, L"CHEAT!!! in column \"R7\" in row \"Player 3\" ["));
    EXPECT_TRUE(Contains(*text, L"] not equal [99]\r\n"));
    EXPECT_TRUE(Contains(*text, L"\r\nGLOBAL CHEAT!!! Roster was changed\r\n"));
    EXPECT_TRUE(Contains(*text, L"\r\nGLOBAL CHEAT!!! Rules were changed\r\n"));
    EXPECT_TRUE(EndsWith(*text, L"Cheats: 4\r\nHALT!!! ALARM CHEATS!!!!\r\n"));
    // Beside the program, not in the folder the dialog left current.
    EXPECT_TRUE(FileExists(program + "1.bin"));
    EXPECT_TRUE(FileExists(program + "2.bin"));
    EXPECT_FALSE(FileExists(Folder("cheat") + "1.bin"));
    Screenshot(L"log_check_cheats");
}

TEST_F(LogChecker, ARemovedSummaryRowIsAnError) {
    const GameLogContent shorter = WithoutLastSummaryRow(bob_);
    Pick(kRzButtonEdit1, Write("alice", MatchLogContent(alice_)));
    Pick(kRzButtonEdit2, Write("short", shorter));
    const auto text = CheckAndCopy();
    ASSERT_TRUE(text);
    EXPECT_TRUE(Contains(*text, L"\r\nERROR in Summary record count.\r\n"));
    EXPECT_TRUE(EndsWith(*text, L"Warnings: 0\r\nErrors: 1\r\nCheats: 0\r\n"));
}

TEST_F(LogChecker, TheOwnLogUnderAnotherFolderWarns) {
    const GameLogContent own = MatchLogContent(alice_);
    Pick(kRzButtonEdit1, Write("alice", own));
    Pick(kRzButtonEdit2, Write("copy", own));
    const auto text = CheckAndCopy();
    ASSERT_TRUE(text);
    EXPECT_TRUE(Contains(*text,
                         L"\r\nWARNING!!! Usernames in Your and Opponent Logs are equals."
                         L"\r\nMaybe Opponent send to you Your Log.\r\n"));
    EXPECT_TRUE(EndsWith(*text, L"Warnings: 1\r\nErrors: 0\r\nCheats: 0\r\n"));
}

TEST_F(LogChecker, LogsOfOtherTeamsAreRefusedInABoxOfTheChecker) {
    MatchLogSpec other = bob_;
    other.away = "BOS";
    Pick(kRzButtonEdit1, Write("alice", MatchLogContent(alice_)));
    Pick(kRzButtonEdit2, Write("other", MatchLogContent(other)));
    PostClick(checker_, kButton1);
    HWND box = WaitForOwned(program_->Process().pid(), L"#32770", checker_, 10000);
    ASSERT_NE(box, nullptr);
    EXPECT_EQ(WindowText(box), L"Warning!");
    PostMessageW(box, WM_COMMAND, IDOK, 0);
    EXPECT_TRUE(WaitHidden(box, 5000));
    // The list was emptied: the copy is an empty text.
    EmptyTheClipboard();
    PostClick(checker_, kButton2);
    std::optional<std::wstring> text;
    WaitUntil([&] { return (text = ClipboardText()).has_value(); }, 10000);
    EXPECT_EQ(text, std::wstring());
}

}  // namespace
