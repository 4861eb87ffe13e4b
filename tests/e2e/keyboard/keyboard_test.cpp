// The real program's windows from the keyboard alone, the keys going in through the system's
// input as a user's do: where the focus is when a window shows, the order in which Tab and
// Shift+Tab walk the controls, Enter and Space on buttons, the default buttons and Esc.
#include <gtest/gtest.h>
#include <windows.h>

#include <optional>
#include <vector>

#include "app/control_ids.h"
#include "gamelog/log_checker_window_view_win32.h"
#include "matchsetup/match_setup_control_ids.h"
#include "platform/os/filesystem.h"
#include "platform/os/wide_text_win32.h"
#include "tests/e2e/app/game_driver.h"
#include "tests/e2e/logcheck/checker_driver.h"
#include "tests/fixtures/match_logs.h"

namespace {

void SendKey(WORD key, bool up) {
    INPUT input{};
    input.type = INPUT_KEYBOARD;
    input.ki.wVk = key;
    input.ki.dwFlags = up ? KEYEVENTF_KEYUP : 0;
    SendInput(1, &input, sizeof input);
}

// One key pressed and let go, with Shift held when asked.
void Key(WORD key, bool shift = false) {
    if (shift) SendKey(VK_SHIFT, false);
    SendKey(key, false);
    SendKey(key, true);
    if (shift) SendKey(VK_SHIFT, true);
}

void TypeKeys(const std::wstring& text) {
    for (wchar_t c : text) {
        INPUT input[2] = {};
        for (INPUT& one : input) {
            one.type = INPUT_KEYBOARD;
            one.ki.wScan = c;
            one.ki.dwFlags = KEYEVENTF_UNICODE;
        }
        input[1].ki.dwFlags |= KEYEVENTF_KEYUP;
        SendInput(2, input, sizeof input[0]);
    }
}

// The control that has the keyboard focus in the window's thread.
HWND Focused(HWND window) {
    GUITHREADINFO info{};
    info.cbSize = sizeof info;
    if (!GetGUIThreadInfo(GetWindowThreadProcessId(window, nullptr), &info)) return nullptr;
    return info.hwndFocus;
}

int FocusedId(HWND window) {
    HWND focus = Focused(window);
    return focus && GetParent(focus) == window ? GetDlgCtrlID(focus) : 0;
}

bool WaitFocus(HWND window, int id) {
    return WaitUntil([&] { return FocusedId(window) == id; }, 5000);
}

// Tab (or Shift+Tab) once; the control that has the focus then.
int Step(HWND window, bool backwards) {
    const HWND before = Focused(window);
    Key(VK_TAB, backwards);
    WaitUntil([&] { return Focused(window) != before; }, 3000);
    return FocusedId(window);
}

// The controls the focus visits, from the one that has it, until it comes back to that one.
std::vector<int> Walk(HWND window, bool backwards) {
    std::vector<int> order{FocusedId(window)};
    for (int i = 0; i < 30; ++i) {
        const int next = Step(window, backwards);
        if (next == order.front()) break;
        order.push_back(next);
    }
    return order;
}

bool IsDefaultButton(HWND window, int id) {
    return (GetWindowLongPtrW(GetDlgItem(window, id), GWL_STYLE) & BS_TYPEMASK) == BS_DEFPUSHBUTTON;
}

class Keyboard : public ::testing::Test {
  protected:
    void SetUp() override {
        // With a report site the settings window's two links are on, and so tab stops.
        folder_.WriteIni("[Options]\r\nLanguage=English\r\nReportHost=http://127.0.0.1/\r\n");
        program_.emplace(folder_);
        ASSERT_TRUE(program_->Started());
        main_ = program_->Main();
        ASSERT_TRUE(WaitFocus(main_, ids::kStartGame)) << "the main window starts at Start Game";
    }
    void TearDown() override {
        if (program_) {
            EXPECT_TRUE(program_->CloseAndWait());
        }
    }

    // A window opened from the main window by a click: on a toolbar button, or on Start Game.
    HWND Open(const wchar_t* className, int button) {
        if (button == ids::kStartGame) {
            PostClick(main_, button);
        } else {
            ClickToolbar(main_, button);
        }
        return WaitForClass(program_->Process().pid(), className, 10000);
    }

    ProgramFolder folder_{L"keyboard"};
    std::optional<RunningProgram> program_;
    HWND main_ = nullptr;
};

struct TabOrder {
    const char* window;
    const wchar_t* className;
    int opener;  // the button of the main window that opens it; 0 for the main window itself
    std::vector<int> order;
    int defaultButton;  // 0 for none
};

TEST_F(Keyboard, EveryWindowStartsAtItsFirstControlAndTabWalksItsControlsInOrder) {
    using namespace checker_ids;
    const TabOrder cases[] = {
        {"main",
         L"TForm1",
         0,
         {ids::kStartGame, ids::kRzBitBtn1, ids::kRulesGrid, ids::kPlayerGrid, ids::kPlayerStat,
          ids::kStatGrid, ids::kSummaryGrid},
         0},
        {"settings",
         L"TForm4",
         ids::kBtnUtilities,
         {ids::kCheckBox2, ids::kCheckBox1, ids::kCheckBox3, ids::kRzButtonEdit1 + 1,
          ids::kRzButtonEdit2, ids::kRzButtonEdit2 + 1, ids::kCbLanguages, ids::kIRCServer,
          ids::kIRCChannel, ids::kHTTPChannel, ids::kHTTPPass, ids::kRzURLLabel2, ids::kRzURLLabel1,
          ids::kIRCNickName, ids::kCancel, ids::kApply},
         ids::kApply},
        {"help", L"THelpSupport", ids::kRzToolButton6, {ids::kHelpOk}, ids::kHelpOk},
        {"log checker",
         L"TForm3",
         ids::kRzToolButton5,
         {kButton1, kCheckmemo, kButton2, kRzButtonEdit1 + 1, kRzButtonEdit2 + 1},
         0},
        {"match setup",
         L"TTweakForm1",
         ids::kStartGame,
         {ids::kMyTeamComboBox, ids::kOpponentTeamComboBox, ids::kOpponentNickName, ids::kIPEdit1,
          ids::kIamServer, ids::kSetBut, ids::kTweakCancel},
         0},
    };
    for (const TabOrder& c : cases) {
        SCOPED_TRACE(c.window);
        HWND window = c.opener ? Open(c.className, c.opener) : main_;
        ASSERT_NE(window, nullptr);
        EXPECT_TRUE(WaitFocus(window, c.order.front()));
        std::vector<int> backwards = {c.order.front()};
        backwards.insert(backwards.end(), c.order.rbegin(), c.order.rend() - 1);
        if (c.order.size() > 1) {
            EXPECT_EQ(Walk(window, false), c.order);
            EXPECT_EQ(Walk(window, true), backwards);
        }
        if (c.defaultButton) {
            EXPECT_TRUE(IsDefaultButton(window, c.defaultButton));
        }
        if (window != main_) {
            Key(VK_ESCAPE);  // Cancel
            EXPECT_TRUE(WaitHidden(window, 5000));
            EXPECT_TRUE(WaitFocus(main_, ids::kStartGame)) << "the focus comes back";
        }
    }
}

TEST_F(Keyboard, TabComesRoundToStartGameAndSpaceOpensTheMatchSetup) {
    Key(VK_ESCAPE);  // no cancel in the main window: the program goes on
    EXPECT_NE(Step(main_, false), ids::kStartGame);
    for (int i = 0; i < 10 && FocusedId(main_) != ids::kStartGame; ++i)
        Step(main_, false);
    ASSERT_EQ(FocusedId(main_), ids::kStartGame);
    Key(VK_SPACE);
    HWND setup = WaitForClass(program_->Process().pid(), L"TTweakForm1", 10000);
    ASSERT_NE(setup, nullptr);
    EXPECT_TRUE(WaitFocus(setup, ids::kMyTeamComboBox));
    Key(VK_ESCAPE);
    EXPECT_TRUE(WaitHidden(setup, 5000));
}

TEST_F(Keyboard, SettingsTakeATypedNickAndEnterApplies) {
    HWND settings = Open(L"TForm4", ids::kBtnUtilities);
    ASSERT_NE(settings, nullptr);
    ASSERT_TRUE(WaitFocus(settings, ids::kCheckBox2));
    // An open drop-down list keeps its Enter: the list closes, and the window stays.
    for (int i = 0; i < 6; ++i)
        Step(settings, false);
    ASSERT_EQ(FocusedId(settings), ids::kCbLanguages);
    HWND languages = GetDlgItem(settings, ids::kCbLanguages);
    const auto dropped = [&] { return SendMessageW(languages, CB_GETDROPPEDSTATE, 0, 0) != 0; };
    Key(VK_F4);
    ASSERT_TRUE(WaitUntil(dropped, 5000));
    Key(VK_RETURN);
    EXPECT_TRUE(WaitUntil([&] { return !dropped(); }, 5000));
    EXPECT_EQ(Step(settings, false), ids::kIRCServer);
    for (int i = 0; i < 6; ++i)
        Step(settings, false);
    ASSERT_EQ(FocusedId(settings), ids::kIRCNickName);
    // A focused push button is drawn as the default one meanwhile, and Apply again after it.
    EXPECT_EQ(Step(settings, false), ids::kCancel);
    EXPECT_TRUE(IsDefaultButton(settings, ids::kCancel));
    EXPECT_FALSE(IsDefaultButton(settings, ids::kApply));
    EXPECT_EQ(Step(settings, false), ids::kApply);
    EXPECT_EQ(Step(settings, true), ids::kCancel);
    EXPECT_EQ(Step(settings, true), ids::kIRCNickName);
    EXPECT_TRUE(IsDefaultButton(settings, ids::kApply));
    EXPECT_FALSE(IsDefaultButton(settings, ids::kCancel));

    TypeKeys(L"KeyNick");  // over the whole text, which the Tab selected
    EXPECT_TRUE(
        WaitUntil([&] { return ControlText(settings, ids::kIRCNickName) == L"KeyNick"; }, 5000));
    Key(VK_RETURN);
    EXPECT_TRUE(WaitHidden(settings, 5000));
    const auto options = folder_.Options();
    EXPECT_EQ(options.count("IRCNick") ? options.at("IRCNick") : "(missing)", "KeyNick");
}

TEST_F(Keyboard, EnterOnTheHelpWindowsOkClosesIt) {
    HWND help = Open(L"THelpSupport", ids::kRzToolButton6);
    ASSERT_NE(help, nullptr);
    ASSERT_TRUE(WaitFocus(help, ids::kHelpOk));
    Key(VK_RETURN);
    EXPECT_TRUE(WaitHidden(help, 5000));
}

TEST_F(Keyboard, LogsAreChosenAndCheckedWithKeysAlone) {
    using namespace checker_ids;
    MatchLogSpec alice, bob;
    bob.user = "Bob";
    const std::string logs = WideToAnsi(folder_.Path());
    const std::string own = logs + MatchLogName(alice);
    const std::string theirs = logs + MatchLogName(bob);
    ASSERT_TRUE(WriteWholeFile(own, MatchLogFile(alice)));
    ASSERT_TRUE(WriteWholeFile(theirs, MatchLogFile(bob)));

    CheckerDriver checker(*program_);
    ASSERT_TRUE(checker.Open());
    HWND window = checker.Window();
    ASSERT_TRUE(WaitFocus(window, kButton1));
    // Each browse button answered in the open-file dialog: the name typed, and Enter.
    const auto browse = [&](int field, const std::string& path) {
        Key(VK_SPACE);
        HWND dialog = checker.WaitForBox(10000);
        ASSERT_NE(dialog, nullptr);
        HWND name = GetDlgItem(dialog, 0x47C);
        if (!name) name = GetDlgItem(dialog, 0x480);
        ASSERT_NE(name, nullptr);
        SendMessageW(name, WM_SETTEXT, 0, reinterpret_cast<LPARAM>(AnsiToWide(path).c_str()));
        Key(VK_RETURN);
        EXPECT_TRUE(WaitHidden(dialog, 10000));
        EXPECT_TRUE(
            WaitUntil([&] { return ControlText(window, field) == AnsiToWide(path); }, 10000));
        EXPECT_TRUE(WaitFocus(window, field + 1)) << "the focus comes back to the button";
    };
    EXPECT_EQ(Step(window, true), kRzButtonEdit2 + 1);
    EXPECT_EQ(Step(window, true), kRzButtonEdit1 + 1);
    browse(kRzButtonEdit1, own);
    EXPECT_EQ(Step(window, false), kRzButtonEdit2 + 1);
    browse(kRzButtonEdit2, theirs);
    EXPECT_EQ(Step(window, false), kButton1);
    Key(VK_RETURN);  // "Check Logs"
    EXPECT_TRUE(WaitUntil(
        [&] { return SendMessageW(GetDlgItem(window, kCheckmemo), LB_GETCOUNT, 0, 0) > 0; },
        20000));
    EXPECT_EQ(Step(window, false), kCheckmemo);
    EXPECT_EQ(Step(window, false), kButton2);
    const auto text = checker.Copy([&] { Key(VK_SPACE); });  // "Copy to ClipBoard"
    ASSERT_TRUE(text);
    EXPECT_TRUE(Contains(*text, L"\r\nLog from user: Alice\r\n"));
    EXPECT_TRUE(Contains(*text, L"\r\nLog from user: Bob\r\n"));
    EXPECT_TRUE(EndsWith(*text, L"Warnings: 0\r\nErrors: 0\r\nCheats: 0\r\nNO CHEATS!\r\n"));
    Key(VK_ESCAPE);
    EXPECT_TRUE(WaitHidden(window, 5000));
}

}  // namespace
