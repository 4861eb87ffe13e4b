#include "platform/ui/message_pump_win32.h"

#include <windows.h>

#include "platform/ui/form_host_win32.h"

// Delivers the thread's messages through Win32FormHost::Deliver until ms milliseconds pass, then
// returns true. On WM_QUIT it posts the quit again and returns false.
bool Win32MessagePump::Turn(unsigned ms) {
    const ULONGLONG start = GetTickCount64();
    for (;;) {
        MSG message;
        while (PeekMessageW(&message, nullptr, 0, 0, PM_REMOVE)) {
            if (message.message == WM_QUIT) {
                // The main loop must still see it, or the program would not end.
                PostQuitMessage(int(message.wParam));
                return false;
            }
            Win32FormHost::Deliver(message);
        }
        const ULONGLONG elapsed = GetTickCount64() - start;
        if (elapsed >= ms) return true;
        // Sleeps only for the time left, for example 70 ms when 30 of 100 have passed, and wakes
        // early for input.
        MsgWaitForMultipleObjectsEx(0, nullptr, DWORD(ms - elapsed), QS_ALLINPUT,
                                    MWMO_INPUTAVAILABLE);
    }
}
