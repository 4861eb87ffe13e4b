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
    const DWORD pid = program.Process().pid();
    bool ok = Shoot(program.Main(), L"main_" + language);

    ClickToolbar(program.Main(), ids::kBtnUtilities);
    HWND settings = WaitForClass(pid, L"TForm4", 10000);
    ok = Shoot(settings, L"settings_" + language) && ok;
    if (settings) {
        Click(settings, ids::kCancel);
        WaitHidden(settings, 5000);
    }

    ClickToolbar(program.Main(), ids::kRzToolButton6);
    HWND help = WaitForClass(pid, L"THelpSupport", 10000);
    ok = Shoot(help, L"help_" + language) && ok;
    if (help) {
        Click(help, ids::kHelpOk);
        WaitHidden(help, 5000);
    }
    return program.CloseAndWait() && ok ? 0 : 1;
}
