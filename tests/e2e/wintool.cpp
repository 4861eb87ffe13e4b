// Helper for scripts that drive the program under Wine:
//   wintool wait <title> <ms>      exit 0 once a top-level window with that title exists
//   wintool close <title> <ms>     ask it to close, exit 0 once it is gone
//   wintool shot <title> <file>    write the window (or the screen, title "-") as a BMP
#include <windows.h>

#include <cwchar>
#include <string>

#include "tests/e2e/support/screen_capture.h"
#include "tests/e2e/support/win_process.h"

int wmain(int argc, wchar_t** argv) {
    if (argc < 4) return 2;
    const std::wstring verb = argv[1], title = argv[2];
    if (verb == L"wait") return WaitForWindow(title, DWORD(_wtoi(argv[3]))) ? 0 : 1;
    if (verb == L"close") {
        HWND w = FindWindowW(nullptr, title.c_str());
        if (!w) return 0;
        PostMessageW(w, WM_CLOSE, 0, 0);
        return WaitWindowGone(title, DWORD(_wtoi(argv[3]))) ? 0 : 1;
    }
    if (verb == L"shot") {
        HWND w = title == L"-" ? nullptr : FindWindowW(nullptr, title.c_str());
        if (title != L"-" && !w) return 1;
        return CaptureToBmp(argv[3], w) ? 0 : 1;
    }
    return 2;
}
