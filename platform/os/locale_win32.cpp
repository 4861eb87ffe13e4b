#include "platform/os/locale_win32.h"

#include <windows.h>

char Win32Locale::DecimalSeparator() {
    // Asked at each use: the user may change the setting while the program runs.
    wchar_t wide[8] = {};
    if (GetLocaleInfoW(LOCALE_USER_DEFAULT, LOCALE_SDECIMAL, wide, 8) < 2) return '.';
    char ansi[8] = {};
    if (WideCharToMultiByte(CP_ACP, 0, wide, 1, ansi, sizeof ansi, nullptr, nullptr) != 1) {
        return '.';
    }
    return ansi[0];
}
