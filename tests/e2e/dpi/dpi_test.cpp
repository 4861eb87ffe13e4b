// The real program on a display at 150 % (144 DPI, set in this test's own Wine prefix): its
// windows, controls and table columns at one and a half times their 96-DPI sizes, while the
// game log keeps the tables' column widths in 96-DPI units; the windows as screenshots.
#include <gtest/gtest.h>
#include <windows.h>

#include <commctrl.h>

#include <algorithm>
#include <vector>

#include "app/control_ids.h"
#include "gamelog/game_log_decoder.h"
#include "gamelog/log_checker_window_view_win32.h"
#include "matchsetup/match_setup_control_ids.h"
#include "platform/os/filesystem.h"
#include "platform/os/wide_text_win32.h"
#include "platform/ui/grid_text_stream.h"
#include "tests/e2e/app/game_driver.h"
#include "tests/e2e/app/program_driver.h"
#include "tests/e2e/support/screen_capture.h"

namespace {

constexpr int kDpi = 144;
const wchar_t kPlacementKey[] = L"Software\\Rinkware\\NHL07StatFairshift";

int AtScale(int pixelsAt96) {
    return MulDiv(pixelsAt96, kDpi, 96);
}

RECT ClientRectOf(HWND window) {
    RECT client{};
    GetClientRect(window, &client);
    return client;
}

// A control's rectangle in its window's client area.
RECT ControlRectIn(HWND window, int id) {
    RECT rect{};
    GetWindowRect(GetDlgItem(window, id), &rect);
    MapWindowPoints(nullptr, window, reinterpret_cast<POINT*>(&rect), 2);
    return rect;
}

// The client size a window of that style has at 96 DPI when it is width x height outside.
SIZE ClientAt96(int width, int height, DWORD style) {
    using Adjust = BOOL(WINAPI*)(RECT*, DWORD, BOOL, DWORD, UINT);
    const auto adjust = reinterpret_cast<Adjust>(reinterpret_cast<void*>(
        GetProcAddress(GetModuleHandleW(L"user32.dll"), "AdjustWindowRectExForDpi")));
    RECT frame{0, 0, 0, 0};
    if (adjust) adjust(&frame, style, FALSE, 0, 96);
    return {width - (frame.right - frame.left), height - (frame.bottom - frame.top)};
}

void ExpectScaled(const RECT& shown, const RECT& at96, const char* what) {
    EXPECT_NEAR(shown.left, AtScale(at96.left), 1) << what;
    EXPECT_NEAR(shown.top, AtScale(at96.top), 1) << what;
    EXPECT_NEAR(shown.right - shown.left, AtScale(at96.right - at96.left), 1) << what;
    EXPECT_NEAR(shown.bottom - shown.top, AtScale(at96.bottom - at96.top), 1) << what;
}

void Shoot(HWND window, const std::wstring& name) {
    Sleep(700);  // let the window finish painting
    const std::wstring folder = ExeFolder() + L"screens\\";
    CreateDirectoryW(folder.c_str(), nullptr);
    EXPECT_TRUE(CaptureToBmp(folder + name + L".bmp", window)) << WideToAnsi(name);
}

class At144Dpi : public ::testing::Test {
  protected:
    static void SetUpTestSuite() { SetProcessDPIAware(); }
    void SetUp() override {
        HDC screen = GetDC(nullptr);
        const int dpi = GetDeviceCaps(screen, LOGPIXELSY);
        ReleaseDC(nullptr, screen);
        ASSERT_EQ(dpi, kDpi) << "the prefix is not set to 144 DPI";
        RegDeleteTreeW(HKEY_CURRENT_USER, kPlacementKey);
    }
    void TearDown() override { RegDeleteTreeW(HKEY_CURRENT_USER, kPlacementKey); }
};

TEST_F(At144Dpi, WindowsAndControlsShowAtOneAndAHalfTimesTheirSize) {
    ProgramFolder folder(L"dpi_windows");
    RunningProgram program(folder);  // in its first language, English
    ASSERT_TRUE(program.Started());
    const SIZE client96 = ClientAt96(798, 568, WS_OVERLAPPEDWINDOW);
    HWND main = program.Main();
    ExpectScaled(ClientRectOf(main), {0, 0, client96.cx, client96.cy}, "main client area");
    ExpectScaled(ControlRectIn(main, ids::kStartGame), {8, 34, 8 + 96, 34 + 52}, "Start Game");
    ExpectScaled(ControlRectIn(main, ids::kToolbar), {112, 34, 112 + 520, 34 + 52}, "toolbar");
    EXPECT_EQ(StatusEdges(GetDlgItem(main, ids::kStatusBar1)),
              (std::vector<int>{300, 555, 1005, -1}));
    Shoot(main, L"main_144dpi");

    const struct {
        int openId;  // a toolbar button's or the main window's own button
        const wchar_t* className;
        SIZE client96;
        int controlId;
        RECT control96;
        int closeId;
        const wchar_t* shot;
    } windows[] = {
        {ids::kBtnUtilities,
         L"TForm4",
         {500, 348},
         ids::kApply,
         {412, 316, 492, 341},
         ids::kCancel,
         L"settings_144dpi"},
        {ids::kRzToolButton5,
         L"TForm3",
         {568, 431},
         checker_ids::kButton1,
         {481, 85, 560, 106},
         checker_ids::kButton2,
         L"log_checker_144dpi"},
        {ids::kRzToolButton6,
         L"THelpSupport",
         {460, 302},
         ids::kHelpOk,
         {190, 266, 270, 291},
         ids::kHelpOk,
         L"help_144dpi"},
        {ids::kStartGame,
         L"TTweakForm1",
         {232, 235},
         ids::kIamServer,
         {14, 178, 218, 195},
         ids::kTweakCancel,
         L"match_setup_144dpi"},
    };
    for (const auto& w : windows) {
        HWND from = GetDlgItem(main, w.openId);  // none for a toolbar button
        PostMessageW(main, WM_COMMAND, MAKEWPARAM(w.openId, BN_CLICKED),
                     reinterpret_cast<LPARAM>(from ? from : GetDlgItem(main, ids::kToolbar)));
        HWND window = WaitForClass(program.Process().pid(), w.className, 10000);
        ASSERT_NE(window, nullptr) << WideToAnsi(w.className);
        const std::string name = WideToAnsi(w.className);
        ExpectScaled(ClientRectOf(window), {0, 0, w.client96.cx, w.client96.cy}, name.c_str());
        ExpectScaled(ControlRectIn(window, w.controlId), w.control96, name.c_str());
        Shoot(window, w.shot);
        if (w.closeId == checker_ids::kButton2) {
            PostMessageW(window, WM_CLOSE, 0, 0);  // the checker's second button copies
        } else {
            Click(window, w.closeId);
        }
        EXPECT_TRUE(WaitHidden(window, 5000)) << name;
    }
    EXPECT_TRUE(program.CloseAndWait());
}

// A size bar dragged with the mouse moves by the pixels dragged: the layout takes them in as
// 96-DPI units and shows them at the scale again.
TEST_F(At144Dpi, ADraggedSizeBarFollowsTheMouse) {
    ProgramFolder folder(L"dpi_drag");
    RunningProgram program(folder);
    ASSERT_TRUE(program.Started());
    HWND main = program.Main();
    SetForegroundWindow(main);
    const RECT band = ControlRectIn(main, ids::kGroupStatAndLog);
    const RECT before = ControlRectIn(main, ids::kGroupRoster);
    // The bar lies between the band's bottom and the roster's top.
    POINT at{(before.left + before.right) / 2, (band.bottom + before.top) / 2};
    ClientToScreen(main, &at);
    const auto mouse = [](DWORD flags) {
        INPUT input{};
        input.type = INPUT_MOUSE;
        input.mi.dwFlags = flags;
        SendInput(1, &input, sizeof input);
        Sleep(100);
    };
    SetCursorPos(at.x, at.y);
    Sleep(100);
    mouse(MOUSEEVENTF_LEFTDOWN);
    for (int step = 1; step <= 3; ++step) {
        SetCursorPos(at.x, at.y + 10 * step);
        mouse(MOUSEEVENTF_MOVE);
    }
    mouse(MOUSEEVENTF_LEFTUP);
    const RECT after = ControlRectIn(main, ids::kGroupRoster);
    EXPECT_NEAR(after.top - before.top, 30, 1);
    EXPECT_NEAR(after.bottom - before.bottom, 30, 1);  // the panel keeps its height
    EXPECT_TRUE(program.CloseAndWait());
}

// In Russian, the match setup's buttons hold their captions with room to their edges.
TEST_F(At144Dpi, RussianButtonCaptionsFit) {
    ProgramFolder folder(L"dpi_russian");
    folder.WriteIni("[Options]\r\nLanguage=Russian\r\n");
    RunningProgram program(folder);
    ASSERT_TRUE(program.Started());
    PostMessageW(program.Main(), WM_COMMAND, MAKEWPARAM(ids::kStartGame, BN_CLICKED),
                 reinterpret_cast<LPARAM>(GetDlgItem(program.Main(), ids::kStartGame)));
    HWND setup = WaitForClass(program.Process().pid(), L"TTweakForm1", 10000);
    ASSERT_NE(setup, nullptr);
    Shoot(setup, L"match_setup_ru_144dpi");
    for (const int id : {ids::kSetBut, ids::kTweakCancel})
        EXPECT_GE(TextMargin(GetDlgItem(setup, id)), kLeastTextMargin) << id;
    Click(setup, ids::kTweakCancel);
    EXPECT_TRUE(WaitHidden(setup, 5000));
    EXPECT_TRUE(program.CloseAndWait());
}

// Minimised through the system menu and restored, the main window at 150 % has its layout back.
TEST_F(At144Dpi, RestoredMainWindowHasItsLayoutBack) {
    ProgramFolder folder(L"dpi_restore");
    RunningProgram program(folder);
    ASSERT_TRUE(program.Started());
    HWND main = program.Main();
    const ControlRects before = MainLayout(main);
    SystemCommand(main, SC_MINIMIZE);
    EXPECT_TRUE(IsIconic(main));
    SystemCommand(main, SC_RESTORE);
    EXPECT_EQ(MainLayout(main), before);
    Shoot(main, L"main_restored_144dpi");
    EXPECT_TRUE(program.CloseAndWait());
}

// The placement is kept in 96-DPI units: what a run at 96 DPI saved comes back scaled.
TEST_F(At144Dpi, ThePlacementIsKeptInLayoutUnits) {
    HKEY key = nullptr;
    ASSERT_EQ(RegCreateKeyExW(HKEY_CURRENT_USER, kPlacementKey, 0, nullptr, 0, KEY_SET_VALUE,
                              nullptr, &key, nullptr),
              ERROR_SUCCESS);
    for (auto [name, value] : {std::pair{L"Left", 40},
                               {L"Top", 30},
                               {L"Right", 640},
                               {L"Bottom", 480},
                               {L"Maximized", 0},
                               {L"Saved", 1}}) {
        const DWORD number = DWORD(value);
        RegSetValueExW(key, name, 0, REG_DWORD, reinterpret_cast<const BYTE*>(&number),
                       sizeof number);
    }
    RegCloseKey(key);

    ProgramFolder folder(L"dpi_placement");
    RunningProgram program(folder);
    ASSERT_TRUE(program.Started());
    RECT shown{};
    GetWindowRect(program.Main(), &shown);
    EXPECT_EQ(std::vector<LONG>({shown.left, shown.top, shown.right, shown.bottom}),
              std::vector<LONG>({60, 45, 960, 720}));
    SetWindowPos(program.Main(), nullptr, 90, 60, 900, 690, SWP_NOZORDER);
    ASSERT_TRUE(program.CloseAndWait());
    std::vector<DWORD> saved;
    for (const wchar_t* name : {L"Left", L"Top", L"Right", L"Bottom"}) {
        DWORD number = 0xFFFFFFFF, size = sizeof number;
        RegGetValueW(HKEY_CURRENT_USER, kPlacementKey, name, RRF_RT_REG_DWORD, nullptr, &number,
                     &size);
        saved.push_back(number);
    }
    EXPECT_EQ(saved, std::vector<DWORD>({60, 40, 660, 500}));
}

// A whole simulated match: the summary table's columns on screen at the scale, and the log the
// match leaves with the widths the model holds, as a run at 96 DPI writes them.
TEST_F(At144Dpi, TableColumnsAreScaledOnScreenAndNotInTheLog) {
    ProgramFolder folder(L"dpi_match");
    folder.WriteIni("[Options]\r\nLanguage=English\r\nIRCNick=Tester\r\n");
    RunningProgram program(folder);
    ASSERT_TRUE(program.Started());
    SimulatedGame game(folder, gamesim::Kind::Nhl09, L"nhl09_full_match.txt");
    ASSERT_TRUE(game.Started());

    const std::string logs = WideToAnsi(folder.Path() + L"Logs\\");
    std::string logName;
    ASSERT_TRUE(WaitUntil(
        [&] {
            for (const std::string& name : ListFileNames(logs)) {
                if (name.ends_with(".log")) logName = name;
            }
            return !logName.empty() &&
                   ControlText(program.Main(), ids::kLabel11) == L"Log: " + AnsiToWide(logName);
        },
        90000));
    DecodedGameLog log;
    ASSERT_EQ(DecodeGameLog(ReadWholeFile(logs + logName).value_or(""), log),
              LogDecodeOutcome::Decoded);
    GridModel summary;
    ASSERT_TRUE(LoadGridFromStream(summary, log.Sections[kSummarySection], {}));
    EXPECT_EQ(summary.ColWidths(4), 100);  // as the model sets it, in 96-DPI units
    EXPECT_EQ(summary.ColWidths(5), 100);
    HWND shown = GetDlgItem(program.Main(), ids::kSummaryGrid);
    ASSERT_EQ(SendMessageW(shown, LVM_GETITEMCOUNT, 0, 0), summary.RowCount() - 1);
    for (int col = 0; col < summary.ColCount(); ++col) {
        EXPECT_EQ(SendMessageW(shown, LVM_GETCOLUMNWIDTH, WPARAM(col), 0),
                  AtScale(std::max(0, summary.ColWidths(col))))
            << "column " << col;
    }
    game.Close();
    EXPECT_TRUE(program.CloseAndWait());
}

}  // namespace
