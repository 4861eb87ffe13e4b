// The demo's driver, writing screenshots into bin\screens\:
//   pw_demo <language>   the program's main, settings and help windows (<window>_<language>.bmp)
//   pw_demo match        the program beside the simulated game playing an NHL 09 match, during
//                        the match and after it (match_during.bmp, match_after.bmp), and the
//                        main window with the grids the match filled (match_grids.bmp); the
//                        game's database and the user's exhibition save lie where a player's
//                        machine has them, so the end of the match fills the roster too
#include <windows.h>

#include <cstdio>
#include <string>

#include "app/control_ids.h"
#include "platform/os/filesystem.h"
#include "platform/os/wide_text_win32.h"
#include "gameaccess/registry_routines.h"
#include "platform/os/os_services_win32.h"
#include "tests/e2e/app/game_driver.h"
#include "tests/e2e/app/game_files.h"
#include "tests/e2e/app/program_driver.h"
#include "tests/e2e/support/screen_capture.h"

namespace {

// One window, or the whole screen when window is nullptr and wholeScreen is set.
bool Shoot(HWND window, const std::wstring& name, bool wholeScreen = false) {
    Sleep(700);  // let the window finish painting
    const std::wstring folder = ExeFolder() + L"screens\\";
    CreateDirectoryW(folder.c_str(), nullptr);
    const bool ok = (window || wholeScreen) && CaptureToBmp(folder + name + L".bmp", window);
    fwprintf(stderr, L"%ls: %ls\n", name.c_str(), ok ? L"written" : L"FAILED");
    return ok;
}

// Opens a window from the toolbar, shoots it and closes it with one of its buttons.
bool ShootWindowOf(RunningProgram& program, int toolbarId, const wchar_t* className, int closeId,
                   const std::wstring& name) {
    ClickToolbar(program.Main(), toolbarId);
    HWND window = WaitForClass(program.Process().pid(), className, 10000);
    const bool ok = Shoot(window, name);
    if (window) {
        Click(window, closeId);
        WaitHidden(window, 5000);
    }
    return ok;
}

void Report(const ProgramFolder& folder, const wchar_t* file) {
    const std::string text = ReadWholeFile(WideToAnsi(folder.Path() + file)).value_or("(none)\n");
    fwprintf(stderr, L"--- %ls\n%hs", file, text.c_str());
}

// The save stays in the user's Documents only while the demo runs.
struct DemoSave {
    ~DemoSave() { RemoveExhibitionSave(path); }
    std::string path;
};

// The program follows a whole simulated NHL 09 match, the game's window beside its own.
int WatchMatch() {
    ProgramFolder folder(L"demo_match");
    folder.WriteIni(
        "[Options]\r\nLanguage=English\r\nIRCNick=Demo\r\nStatSaveFormat1=1\r\n"
        "StatSaveFormat2=1\r\nStatSaveFormat3=1\r\n");
    InstallWin32Services();
    const DemoSave save{WriteExhibitionSave(GetUserFolders())};
    if (!PackGameArchive(folder) || save.path.empty()) {
        fwprintf(stderr, L"the game's database or the exhibition save could not be written\n");
        return 1;
    }
    RunningProgram program(folder);
    if (!program.Started()) return 1;
    SetWindowPos(program.Main(), nullptr, 222, 196, 0, 0, SWP_NOSIZE | SWP_NOZORDER);
    SimulatedGame game(folder, gamesim::Kind::Nhl09, L"nhl09_full_match.txt");
    if (!game.Started()) return 1;
    SetWindowPos(game.Window(), nullptr, 0, 0, 420, 190, SWP_NOZORDER);
    HWND status = GetDlgItem(program.Main(), ids::kStatusBar1);
    const bool found =
        WaitUntil([&] { return StatusText(status, 1) == L" NHL status: Active NHL09"; }, 15000);
    Sleep(9000);  // into the first period
    bool ok = found && Shoot(nullptr, L"match_during", true);
    // The script's last step (the game's end byte) comes 36 steps after the start.
    WaitUntil(
        [&] { return ControlText(program.Main(), ids::kLabel1) == L"Now in Game Period #:3"; },
        40000);
    Sleep(16000);
    ok = Shoot(nullptr, L"match_after", true) && ok;
    // The end of the match filled the roster, rules, player, team and summary grids, and the
    // manual statistics save is enabled.
    const bool saveEnabled = ToolbarButtonEnabled(program.Main(), ids::kRzToolButton3);
    fwprintf(stderr, L"Manual Stat Save: %ls\n", saveEnabled ? L"enabled" : L"DISABLED");
    ok = Shoot(program.Main(), L"match_grids") && saveEnabled && ok;
    Report(folder, L"exhibition.txt");
    Report(folder, L"addr.txt");
    Report(folder, L"NHL_Folder.txt");
    // The match's game log and statistics files, out of the folder that goes with the run.
    folder.KeepLogs(ExeFolder() + L"demo-output\\");
    game.Close();
    return program.CloseAndWait() && ok ? 0 : 1;
}

}  // namespace

int wmain(int argc, wchar_t** argv) {
    if (argc < 2) return 2;
    const std::wstring language = argv[1];
    if (language == L"match") return WatchMatch();
    ProgramFolder folder(L"demo_" + language);
    std::string ini = "[Options]\r\nLanguage=";
    for (wchar_t c : language)
        ini += char(c);
    folder.WriteIni(ini + "\r\n");
    RunningProgram program(folder);
    if (!program.Started()) return 1;
    bool ok = Shoot(program.Main(), L"main_" + language);

    ok = ShootWindowOf(program, ids::kBtnUtilities, L"TForm4", ids::kCancel,
                       L"settings_" + language) &&
         ok;
    ok = ShootWindowOf(program, ids::kRzToolButton6, L"THelpSupport", ids::kHelpOk,
                       L"help_" + language) &&
         ok;
    return program.CloseAndWait() && ok ? 0 : 1;
}
