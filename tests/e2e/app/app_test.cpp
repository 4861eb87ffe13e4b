// The real program under Wine: single instance, the main window after start, the settings
// window driven from the toolbar, and the saved window placement.
#include <gtest/gtest.h>
#include <windows.h>

#include <commctrl.h>
#include <dpapi.h>

#include "app/control_ids.h"
#include "gameaccess/base64.h"
#include "platform/os/wide_text_win32.h"
#include "tests/e2e/app/program_driver.h"
#include "tests/e2e/support/screen_capture.h"

namespace {

// The key under the current user holding the saved placement; the Placement fixture deletes it
// before and after each test, so each start begins without one.
const wchar_t kPlacementKey[] = L"Software\\Rinkware\\NHL07StatFairshift";

// The text a control holds now; edits keep theirs where only WM_GETTEXT reaches it.
std::wstring ControlText(HWND dialog, int id) {
    // Zeroed so a failed WM_GETTEXT yields an empty string. Texts longer than 1023 characters come
    // back cut.
    wchar_t text[1024] = {};
    SendMessageW(GetDlgItem(dialog, id), WM_GETTEXT, 1024, reinterpret_cast<LPARAM>(text));
    return text;
}

TEST(Program, SecondInstanceEndsSilentlyAndTheFirstRunsOn) {
    ProgramFolder folder(L"single");
    RunningProgram first(folder);
    ASSERT_TRUE(first.Started());
    ChildProcess second;
    ASSERT_TRUE(second.Start(folder.Exe(), L"", folder.Path()));
    // Starts non-zero, so the exit code check passes only if the second process reports 0.
    DWORD code = 1;
    ASSERT_TRUE(second.WaitExit(15000, &code));
    EXPECT_EQ(code, 0u);
    EXPECT_EQ(CountVisibleWindows(second.pid()), 0);
    EXPECT_TRUE(IsWindowVisible(first.Main()));
    EXPECT_TRUE(first.CloseAndWait());
}

TEST(Program, MainWindowAfterStart) {
    ProgramFolder folder(L"start");
    // English is set so the titles and status texts below compare against English strings.
    folder.WriteIni("[Options]\r\nLanguage=English\r\n");
    RunningProgram program(folder);
    ASSERT_TRUE(program.Started());
    HWND main = program.Main();
    EXPECT_EQ(WindowText(main), kMainTitle);
    EXPECT_EQ(CountVisibleWindows(program.Process().pid()), 1);  // no other window shows

    HWND status = GetDlgItem(main, ids::kStatusBar1);
    ASSERT_NE(status, nullptr);
    // A right edge of −1 means the last status part reaches the window's right border.
    EXPECT_EQ(StatusEdges(status), (std::vector<int>{200, 370, 670, -1}));
    EXPECT_EQ(StatusText(status, 0), L"");
    EXPECT_EQ(StatusText(status, 1), L" NHL status: Not Active");
    EXPECT_EQ(StatusText(status, 3), L"IRC: disconnected");

    HWND toolbar = GetDlgItem(main, ids::kToolbar);
    const auto enabled = [&](int id) { return ToolbarButtonEnabled(main, id); };
    EXPECT_FALSE(enabled(ids::kRzToolButton1));
    EXPECT_TRUE(enabled(ids::kRzToolButton2));
    EXPECT_FALSE(enabled(ids::kRzToolButton3));
    EXPECT_FALSE(enabled(ids::kRzToolButton4));
    EXPECT_TRUE(enabled(ids::kBtnUtilities));
    // TB_GETBITMAP gives the index of the image a button shows: 54 for IRC and 58 for HTTP.
    EXPECT_EQ(SendMessageW(toolbar, TB_GETBITMAP, WPARAM(ids::kIRCBotton), 0), 54);
    EXPECT_EQ(SendMessageW(toolbar, TB_GETBITMAP, WPARAM(ids::kHTTPButton), 0), 58);
    // The support button keeps its Cyrillic caption whatever the system's code page.
    EXPECT_EQ(ControlText(main, ids::kRzBitBtn1), L"Поддержите проект");

    EXPECT_NE(GetFileAttributesW((folder.Path() + L"Temp").c_str()), INVALID_FILE_ATTRIBUTES);
    EXPECT_NE(GetFileAttributesW((folder.Path() + L"Logs").c_str()), INVALID_FILE_ATTRIBUTES);
    EXPECT_TRUE(program.CloseAndWait());
}

// Minimised or maximised through the system menu, then restored: every group, table and label
// of the main window is back where it was (the sizes a minimised window reports are no layout).
TEST(Program, RestoredMainWindowHasItsLayoutBack) {
    ProgramFolder folder(L"restore");
    folder.WriteIni("[Options]\r\nLanguage=English\r\n");
    RunningProgram program(folder);
    ASSERT_TRUE(program.Started());
    HWND main = program.Main();
    const ControlRects before = MainLayout(main);
    // Minimise, maximise, minimise again, each followed by a restore and a comparison with the
    // layout taken before any of them.
    for (const WPARAM away : {SC_MINIMIZE, SC_MAXIMIZE, SC_MINIMIZE}) {
        SystemCommand(main, away);
        EXPECT_TRUE(away == SC_MINIMIZE ? IsIconic(main) : IsZoomed(main));
        SystemCommand(main, SC_RESTORE);
        EXPECT_FALSE(IsIconic(main) || IsZoomed(main));
        EXPECT_EQ(MainLayout(main), before)
            << "after " << (away == SC_MINIMIZE ? "minimised" : "maximised");
    }
    // A pause so the restored window has finished painting before the capture.
    Sleep(500);
    const std::wstring screens = ExeFolder() + L"screens\\";
    CreateDirectoryW(screens.c_str(), nullptr);
    EXPECT_TRUE(CaptureToBmp(screens + L"main_restored.bmp", main));
    EXPECT_TRUE(program.CloseAndWait());
}

// A stored value counts as sealed only if it starts with "{PWP1}". The rest is Base64 of a DPAPI
// blob, unprotected for the current user without any prompt; its output buffer is freed with
// LocalFree. Unmarked or unreadable values come back as a text in parentheses, which never equals
// a real password.
std::string Unseal(const std::string& stored) {
    const std::string mark = "{PWP1}";
    if (stored.rfind(mark, 0) != 0) return "(not sealed)";
    std::string sealed = Base64Decode(stored.substr(mark.size()));
    DATA_BLOB in{DWORD(sealed.size()), reinterpret_cast<BYTE*>(sealed.data())};
    DATA_BLOB out{};
    if (!CryptUnprotectData(&in, nullptr, nullptr, nullptr, nullptr, CRYPTPROTECT_UI_FORBIDDEN,
                            &out)) {
        return "(cannot unseal)";
    }
    std::string plain(reinterpret_cast<const char*>(out.pbData), out.cbData);
    LocalFree(out.pbData);
    return plain;
}

TEST(Program, SettingsFilledAndAppliedWriteExactlyTheOptions) {
    ProgramFolder folder(L"settings");
    folder.WriteIni("[Options]\r\nLanguage=English\r\n");
    CreateDirectoryW((folder.Path() + L"Stats").c_str(), nullptr);
    RunningProgram program(folder);
    ASSERT_TRUE(program.Started());
    DeleteFileW(folder.Ini().c_str());  // from here on only the program writes it

    ClickToolbar(program.Main(), ids::kBtnUtilities);
    HWND settings = WaitForClass(program.Process().pid(), L"TForm4", 10000);
    ASSERT_NE(settings, nullptr);
    EXPECT_EQ(WindowText(settings), L"Settings");
    EXPECT_EQ(ControlText(settings, ids::kIRCChannel), L"#nhlchanel");
    // The CSV box is checked by default.
    EXPECT_EQ(SendMessageW(GetDlgItem(settings, ids::kCheckBox2), BM_GETCHECK, 0, 0), BST_CHECKED);

    Click(settings, ids::kCheckBox1);  // XLS as well
    Click(settings, ids::kCheckBox2);  // CSV off
    Click(settings, ids::kCheckBox1);  // XLS off too: it is the last one, so it stays on
    EXPECT_EQ(SendMessageW(GetDlgItem(settings, ids::kCheckBox1), BM_GETCHECK, 0, 0), BST_CHECKED);
    const std::wstring stats = folder.Path() + L"Stats";
    Type(settings, ids::kRzButtonEdit1, stats);
    Type(settings, ids::kIRCServer, L"127.0.0.1");
    Type(settings, ids::kIRCChannel, L"#league");
    Type(settings, ids::kHTTPChannel, L"cup");
    Type(settings, ids::kHTTPPass, L"s3cret pass");
    Type(settings, ids::kIRCNickName, L"@Ace");

    // Another language is in force at once, in every window.
    Choose(settings, ids::kCbLanguages, L"Russian");
    EXPECT_EQ(WindowText(settings), L"Настройки");
    EXPECT_EQ(ControlText(program.Main(), ids::kGroupRoster), L"Составы:");
    // The folder typed earlier survives the language switch.
    EXPECT_EQ(ControlText(settings, ids::kRzButtonEdit1), stats);

    Click(settings, ids::kApply);
    EXPECT_TRUE(WaitHidden(settings, 5000));
    const auto options = folder.Options();
    // HTTPPass is copied from what was written, so the map comparison covers only that the key
    // exists ("(missing)" otherwise); its sealed content is checked separately by unsealing below.
    // XLS is kept at 1, CSV and the third format at 0.
    std::map<std::string, std::string> expected = {
        {"StatSaveFormat1", "1"},
        {"StatSaveFormat2", "0"},
        {"StatSaveFormat3", "0"},
        {"Language", "Russian"},
        {"IRCServer", "127.0.0.1"},
        {"IRCChannel", "#league"},
        {"HTTPChannel", "cup"},
        {"IRCNick", "@Ace"},
        {"HTTPPass", options.count("HTTPPass") ? options.at("HTTPPass") : "(missing)"},
        {"LogPath", WideToAnsi(stats)},
        {"ExeName09", ""},
    };
    EXPECT_EQ(options, expected);
    EXPECT_EQ(Unseal(options.count("HTTPPass") ? options.at("HTTPPass") : ""), "s3cret pass");
    EXPECT_TRUE(program.CloseAndWait());
}

// The statistics folder's dialog starts at the folder in force, so that confirming it at once
// keeps that folder.
TEST(Program, FolderDialogStartsAtTheStatisticsFolder) {
    ProgramFolder folder(L"folder_dialog");
    const std::wstring stats = folder.Path() + L"Stats";
    CreateDirectoryW(stats.c_str(), nullptr);
    folder.WriteIni("[Options]\r\nLanguage=English\r\nLogPath=" + WideToAnsi(stats) + "\r\n");
    RunningProgram program(folder);
    ASSERT_TRUE(program.Started());
    ClickToolbar(program.Main(), ids::kBtnUtilities);
    HWND settings = WaitForClass(program.Process().pid(), L"TForm4", 10000);
    ASSERT_NE(settings, nullptr);
    ASSERT_EQ(ControlText(settings, ids::kRzButtonEdit1), stats);
    // The edit's browse button is at the edit's id + 1. The click is posted, because a sent click
    // would not return while the modal folder dialog runs.
    PostMessageW(GetDlgItem(settings, ids::kRzButtonEdit1 + 1), BM_CLICK, 0, 0);
    // #32770 is the system's dialog class, the class of the folder dialog.
    HWND dialog = WaitForClass(program.Process().pid(), L"#32770", 10000);
    ASSERT_NE(dialog, nullptr);
    Sleep(700);
    const std::wstring screens = ExeFolder() + L"screens\\";
    CreateDirectoryW(screens.c_str(), nullptr);
    EXPECT_TRUE(CaptureToBmp(screens + L"folder_dialog.bmp", dialog));
    PostMessageW(GetDlgItem(dialog, IDOK), BM_CLICK, 0, 0);
    EXPECT_TRUE(WaitHidden(dialog, 5000));
    Sleep(300);
    EXPECT_EQ(ControlText(settings, ids::kRzButtonEdit1), stats);
    // Cancel closes the settings without applying anything.
    Click(settings, ids::kCancel);
    EXPECT_TRUE(program.CloseAndWait());
}

class Placement : public ::testing::Test {
  protected:
    void SetUp() override { RegDeleteTreeW(HKEY_CURRENT_USER, kPlacementKey); }
    void TearDown() override { RegDeleteTreeW(HKEY_CURRENT_USER, kPlacementKey); }
    static DWORD Value(const wchar_t* name) {
        // A missing value leaves 0xFFFFFFFF, which matches none of the expected numbers.
        DWORD value = 0xFFFFFFFF, size = sizeof value;
        RegGetValueW(HKEY_CURRENT_USER, kPlacementKey, name, RRF_RT_REG_DWORD, nullptr, &value,
                     &size);
        return value;
    }
};

TEST_F(Placement, SavedAtCloseAndRestoredAtTheNextStart) {
    ProgramFolder folder(L"placement");
    {
        RunningProgram program(folder);
        ASSERT_TRUE(program.Started());
        RECT centred{};
        GetWindowRect(program.Main(), &centred);
        const int screenWidth = GetSystemMetrics(SM_CXSCREEN);
        // The first start, with no saved placement, centres the window horizontally within 2
        // pixels at its default size of 798 × 568.
        EXPECT_NEAR(centred.left + (centred.right - centred.left) / 2, screenWidth / 2, 2);
        EXPECT_EQ(centred.right - centred.left, 798);
        EXPECT_EQ(centred.bottom - centred.top, 568);
        // Left 40 and top 30 with a 700 × 500 size should be saved as right 740 and bottom 530.
        SetWindowPos(program.Main(), nullptr, 40, 30, 700, 500, SWP_NOZORDER);
        ASSERT_TRUE(program.CloseAndWait());
    }
    EXPECT_EQ(Value(L"Left"), 40u);
    EXPECT_EQ(Value(L"Top"), 30u);
    EXPECT_EQ(Value(L"Right"), 740u);
    EXPECT_EQ(Value(L"Bottom"), 530u);
    EXPECT_EQ(Value(L"Maximized"), 0u);
    EXPECT_EQ(Value(L"Saved"), 1u);
    {
        RunningProgram program(folder);
        ASSERT_TRUE(program.Started());
        RECT restored{};
        GetWindowRect(program.Main(), &restored);
        EXPECT_EQ(restored.left, 40);
        EXPECT_EQ(restored.top, 30);
        EXPECT_EQ(restored.right, 740);
        EXPECT_EQ(restored.bottom, 530);
        // Closing while maximised must save Maximized as 1 and keep the normal rectangle of the
        // previous run.
        ShowWindow(program.Main(), SW_MAXIMIZE);
        ASSERT_TRUE(program.CloseAndWait());
    }
    EXPECT_EQ(Value(L"Maximized"), 1u);
    EXPECT_EQ(Value(L"Left"), 40u);  // the normal rectangle is kept
    {
        // The third start must open the window maximised again.
        RunningProgram program(folder);
        ASSERT_TRUE(program.Started());
        EXPECT_TRUE(IsZoomed(program.Main()));
        EXPECT_TRUE(program.CloseAndWait());
    }
}

}  // namespace
