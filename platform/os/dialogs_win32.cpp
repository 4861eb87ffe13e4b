/*
 * Shows modal message boxes and the default beep through the Win32 API, passing UTF-8 texts to
 * MessageBoxW as UTF-16.
 */
#include "platform/os/dialogs_win32.h"

#include <windows.h>

#include "platform/os/wide_text_win32.h"

void Win32Dialogs::ShowBox(WindowRef owner, const std::string& textUtf8,
                              const std::string& captionUtf8, MessageIcon icon) {
    UINT style = MB_OK;
    // Each icon adds its MB_ICON flag to the single OK button; None adds nothing.
    switch (icon) {
        case MessageIcon::Information: style |= MB_ICONINFORMATION; break;
        case MessageIcon::Error: style |= MB_ICONERROR; break;
        case MessageIcon::Warning: style |= MB_ICONWARNING; break;
        case MessageIcon::None: break;
    }
    // A box that waited for another may outlive the window it was raised for.
    HWND window = reinterpret_cast<HWND>(owner);
    if (window && !IsWindow(window)) window = nullptr;
    MessageBoxW(window, Utf8ToWide(textUtf8).c_str(),
                Utf8ToWide(captionUtf8).c_str(), style);
}

void Win32Dialogs::Beep() {
    // MB_OK asks for the system's default sound.
    MessageBeep(MB_OK);
}
