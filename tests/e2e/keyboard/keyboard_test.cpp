// The real program's windows from the keyboard alone, the keys going in through the system's
// input as a user's do: where the focus is when a window shows, the order in which Tab and
// Shift+Tab walk the controls, Enter and Space on buttons, the default buttons and Esc; the
// toolbar's buttons, keys held down, and the tables scrolled sideways.
#include <gtest/gtest.h>
#include <windows.h>

#include <commctrl.h>

#include <optional>
#include <vector>

#include "app/control_ids.h"
#include "gamelog/log_checker_window_view_win32.h"
#include "matchsetup/match_setup_control_ids.h"
#include "platform/os/filesystem.h"
#include "platform/os/wide_text_win32.h"
#include "tests/e2e/app/game_driver.h"
#include "tests/e2e/logcheck/checker_driver.h"
#include "tests/e2e/support/screen_capture.h"
#include "tests/fixtures/match_logs.h"

namespace {

void SendKey(WORD key, bool up) {
    INPUT input{};
    input.type = INPUT_KEYBOARD;
    input.ki.wVk = key;
    input.ki.dwFlags = up ? KEYEVENTF_KEYUP : 0;
    SendInput(1, &input, sizeof input);
}

// One key pressed and let go, with a modifier (Shift, Ctrl) held when asked.
void KeyWith(WORD modifier, WORD key) {
    if (modifier) SendKey(modifier, false);
    SendKey(key, false);
    SendKey(key, true);
    if (modifier) SendKey(modifier, true);
}

void Key(WORD key, bool shift = false) {
    KeyWith(shift ? VK_SHIFT : 0, key);
}

// A key held down: its press, then the repeats a keyboard sends while it is held (key downs
// with no key up between them), then let go.
void HoldKey(WORD key, int repeats) {
    SendKey(key, false);
    for (int i = 0; i < repeats; ++i) {
        Sleep(50);
        SendKey(key, false);
    }
    Sleep(50);
    SendKey(key, true);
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

// The system's open-file dialog answered: the file's name typed in, and Enter.
void AnswerFileDialog(HWND dialog, const std::string& path) {
    ASSERT_NE(dialog, nullptr);
    HWND name = GetDlgItem(dialog, 0x47C);
    if (!name) name = GetDlgItem(dialog, 0x480);
    ASSERT_NE(name, nullptr);
    SendMessageW(name, WM_SETTEXT, 0, reinterpret_cast<LPARAM>(AnsiToWide(path).c_str()));
    Key(VK_RETURN);
    EXPECT_TRUE(WaitHidden(dialog, 10000));
}

// The main window's toolbar buttons from the left.
constexpr int kToolIds[] = {ids::kRzToolButton1, ids::kRzToolButton2, ids::kRzToolButton3,
                            ids::kRzToolButton4, ids::kRzToolButton5, ids::kIRCBotton,
                            ids::kHTTPButton,    ids::kBtnUtilities,  ids::kRzToolButton6,
                            ids::kRzToolButton7};

// The toolbar button that carries the focus mark (drawn hot), by its id; 0 for none.
int MarkedTool(HWND main) {
    HWND toolbar = GetDlgItem(main, ids::kToolbar);
    const LRESULT hot = SendMessageW(toolbar, TB_GETHOTITEM, 0, 0);
    for (int id : kToolIds) {
        if (hot >= 0 && SendMessageW(toolbar, TB_COMMANDTOINDEX, WPARAM(id), 0) == hot) return id;
    }
    return 0;
}

bool WaitMarked(HWND main, int id) {
    return WaitUntil([&] { return MarkedTool(main) == id; }, 3000);
}

bool WaitForeground(HWND window) {
    return WaitUntil([&] { return GetForegroundWindow() == window; }, 5000);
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
         {ids::kStartGame, ids::kToolbar, ids::kRzBitBtn1, ids::kRulesGrid, ids::kPlayerGrid,
          ids::kPlayerStat, ids::kStatGrid, ids::kSummaryGrid},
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

TEST_F(Keyboard, TheToolbarIsOneStopWhoseButtonsTheArrowsReachAndEnterOrSpacePress) {
    EXPECT_EQ(Step(main_, false), ids::kToolbar);
    EXPECT_TRUE(WaitMarked(main_, ids::kRzToolButton2)) << "the first button that can be pressed";
    Key(VK_RIGHT);  // over the disabled manual save and update
    EXPECT_TRUE(WaitMarked(main_, ids::kRzToolButton5));
    Key(VK_END);
    EXPECT_TRUE(WaitMarked(main_, ids::kRzToolButton7));
    Key(VK_RIGHT);  // the last one: the mark stays
    Key(VK_LEFT);
    EXPECT_TRUE(WaitMarked(main_, ids::kRzToolButton6));
    Key(VK_LEFT);
    ASSERT_TRUE(WaitMarked(main_, ids::kBtnUtilities));
    CreateDirectoryW((ExeFolder() + L"screens").c_str(), nullptr);
    Sleep(300);  // the mark painted
    EXPECT_TRUE(CaptureToBmp(ExeFolder() + L"screens\\main_toolbar_focus.bmp", main_));

    // The window a key opens comes in front with its first control focused; Esc closes it.
    const auto opensInFront = [&](WORD key, const wchar_t* className, int first) {
        Key(key);
        HWND window = WaitForClass(program_->Process().pid(), className, 10000);
        ASSERT_NE(window, nullptr);
        EXPECT_TRUE(WaitForeground(window));
        EXPECT_TRUE(WaitFocus(window, first));
        Key(VK_ESCAPE);
        EXPECT_TRUE(WaitHidden(window, 5000));
    };
    opensInFront(VK_RETURN, L"TForm4", ids::kCheckBox2);
    EXPECT_TRUE(WaitFocus(main_, ids::kToolbar)) << "the focus comes back to the toolbar";
    EXPECT_TRUE(WaitMarked(main_, ids::kBtnUtilities)) << "on the button that was pressed";

    // The same way to the log checker, and Space for Enter.
    Key(VK_HOME);
    EXPECT_TRUE(WaitMarked(main_, ids::kRzToolButton2));
    Key(VK_RIGHT);
    ASSERT_TRUE(WaitMarked(main_, ids::kRzToolButton5));
    opensInFront(VK_SPACE, L"TForm3", checker_ids::kButton1);
    EXPECT_TRUE(WaitFocus(main_, ids::kToolbar));
    EXPECT_EQ(Step(main_, false), ids::kRzBitBtn1) << "Tab leaves the toolbar";
    EXPECT_EQ(MarkedTool(main_), 0) << "no mark without the focus";
}

TEST_F(Keyboard, EnterHeldDownPressesOnceAndItsRepeatsNothing) {
    const DWORD pid = program_->Process().pid();
    Key(VK_SPACE);  // "Start Game"
    HWND setup = WaitForClass(pid, L"TTweakForm1", 10000);
    ASSERT_NE(setup, nullptr);
    ASSERT_TRUE(WaitFocus(setup, ids::kMyTeamComboBox));
    for (int i = 0; i < 5; ++i)
        Step(setup, false);
    ASSERT_EQ(FocusedId(setup), ids::kSetBut);
    // Held on Set: with no game and no game exe set, a box asks for the exe's path; the
    // repeats reach the box and must not close it.
    HoldKey(VK_RETURN, 8);
    HWND box = WaitForClass(pid, L"#32770", 10000);
    ASSERT_NE(box, nullptr);
    Sleep(500);
    EXPECT_TRUE(IsWindowVisible(box)) << "a repeat closed the box";
    // Held on the box: it closes, the settings window comes (not modal), and the repeats neither
    // apply the settings nor reach "Start Game" behind them.
    HoldKey(VK_RETURN, 8);
    EXPECT_TRUE(WaitHidden(box, 5000));
    HWND settings = WaitForClass(pid, L"TForm4", 10000);
    ASSERT_NE(settings, nullptr);
    EXPECT_TRUE(WaitForeground(settings)) << "in front of the main window";
    EXPECT_TRUE(WaitFocus(settings, ids::kCheckBox2));
    Sleep(1000);
    EXPECT_TRUE(IsWindowVisible(settings)) << "a repeat pressed Apply";
    EXPECT_FALSE(IsWindowVisible(setup)) << "a repeat opened the match setup again";
    EXPECT_EQ(WaitForClass(pid, L"#32770", 0), nullptr) << "another box came";
    Key(VK_ESCAPE);
    EXPECT_TRUE(WaitHidden(settings, 5000));
}

TEST_F(Keyboard, ALogLoadedFromTheToolbarScrollsSidewaysInItsTables) {
    MatchLogSpec alice;
    const std::string log = WideToAnsi(folder_.Path()) + MatchLogName(alice);
    ASSERT_TRUE(WriteWholeFile(log, MatchLogFile(alice)));
    ASSERT_EQ(Step(main_, false), ids::kToolbar);
    ASSERT_TRUE(WaitMarked(main_, ids::kRzToolButton2));  // "Load Fairshift Log"
    Key(VK_RETURN);
    AnswerFileDialog(WaitForClass(program_->Process().pid(), L"#32770", 10000), log);
    HWND roster = GetDlgItem(main_, ids::kPlayerGrid);
    ASSERT_TRUE(WaitUntil([&] { return ListRows(roster) > 0; }, 10000));
    for (int i = 0; i < 5 && FocusedId(main_) != ids::kPlayerGrid; ++i)
        Step(main_, false);
    ASSERT_EQ(FocusedId(main_), ids::kPlayerGrid);

    ASSERT_EQ(ListScrolledBy(roster), 0);
    const auto scrolls = [&](WORD modifier, WORD key) {
        const int before = ListScrolledBy(roster);
        KeyWith(modifier, key);
        WaitUntil([&] { return ListScrolledBy(roster) != before; }, 3000);
        return ListScrolledBy(roster) - before;
    };
    const int line = scrolls(0, VK_RIGHT);
    EXPECT_GT(line, 0);
    EXPECT_EQ(scrolls(VK_SHIFT, VK_RIGHT), line);
    EXPECT_EQ(scrolls(0, VK_LEFT), -line);
    EXPECT_EQ(scrolls(VK_SHIFT, VK_LEFT), -line);
    EXPECT_EQ(ListScrolledBy(roster), 0);
    RECT view{};
    GetClientRect(roster, &view);
    const int page = scrolls(VK_CONTROL, VK_RIGHT);
    EXPECT_GT(page, line) << "Ctrl: a view's width, or to the end";
    EXPECT_LE(page, view.right);
    EXPECT_EQ(scrolls(VK_CONTROL, VK_LEFT), -page);
    EXPECT_EQ(FocusedId(main_), ids::kPlayerGrid);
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
    // Each browse button answered in the open-file dialog.
    const auto browse = [&](int field, const std::string& path) {
        Key(VK_SPACE);
        AnswerFileDialog(checker.WaitForBox(10000), path);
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
