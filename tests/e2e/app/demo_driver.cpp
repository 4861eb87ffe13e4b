// The demo's driver: starts the program in one language and writes screenshots of its main,
// settings and help windows into bin\screens\ (<window>_<language>.bmp).
//   pw_demo <language>
#include <windows.h>

#include <cstdio>
#include <string>

#include "app/control_ids.h"
#include "tests/e2e/app/program_driver.h"
#include "tests/e2e/support/screen_capture.h"

namespace {

bool Shoot(HWND window, const std::wstring& name) {
    Sleep(700);  // let the window finish painting
    const std::wstring folder = ExeFolder() + L"screens\\";
    CreateDirectoryW(folder.c_str(), nullptr);
    const bool ok = window && CaptureToBmp(folder + name + L".bmp", window);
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

}  // namespace

int wmain(int argc, wchar_t** argv) {
    if (argc < 2) return 2;
    const std::wstring language = argv[1];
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
