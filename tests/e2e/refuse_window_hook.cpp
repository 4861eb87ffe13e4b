// A system-wide hook for the Windows tests: every process that makes a window of the main
// window's class is refused it, as a system out of window resources would refuse it.
#include <windows.h>

extern "C" __declspec(dllexport) LRESULT CALLBACK RefuseMainWindow(int code, WPARAM wp, LPARAM lp) {
    if (code == HCBT_CREATEWND) {
        const wchar_t* windowClass = reinterpret_cast<CBT_CREATEWNDW*>(lp)->lpcs->lpszClass;
        if (!IS_INTRESOURCE(windowClass) && lstrcmpW(windowClass, L"TForm1") == 0) return 1;
    }
    return CallNextHookEx(nullptr, code, wp, lp);
}
