/*
 * Maximizes a live top-level window and asks the system to bring it forward.
 */
#include "platform/os/window_front_win32.h"

#include <windows.h>

void Win32WindowFront::ShowMaximizedInFront(WindowRef window) {
    HWND hwnd = reinterpret_cast<HWND>(window);
    if (!hwnd || !IsWindow(hwnd)) return;
    ShowWindow(hwnd, SW_MAXIMIZE);
    SetForegroundWindow(hwnd);
}
