#include "platform/os/locale_texts_win32.h"

#include <windows.h>

#include <cstdio>

#include "platform/os/wide_text_win32.h"

namespace {

SYSTEMTIME SystemTimeOf(const LocalDateTime& t) {
    SYSTEMTIME st{};
    st.wYear = WORD(t.year);
    st.wMonth = WORD(t.month);
    st.wDay = WORD(t.day);
    st.wHour = WORD(t.hour);
    st.wMinute = WORD(t.minute);
    st.wSecond = WORD(t.second);
    st.wMilliseconds = WORD(t.millisecond);
    return st;
}

// Replaces each run of one format letter in the system's picture by the value, written with at
// least as many digits as the run is long (a year's run of one or two letters gives its last
// two digits). For dates the system's own formatter will not take.
std::wstring FillPicture(const std::wstring& picture, const LocalDateTime& t) {
    std::wstring text;
    for (size_t i = 0; i < picture.size();) {
        const wchar_t c = picture[i];
        if (c == L'\'') {  // quoted literal text
            const size_t end = picture.find(L'\'', i + 1);
            const size_t stop = end == std::wstring::npos ? picture.size() : end;
            text.append(picture, i + 1, stop - i - 1);
            i = stop == picture.size() ? stop : stop + 1;
            continue;
        }
        size_t run = 1;
        while (i + run < picture.size() && picture[i + run] == c)
            ++run;
        i += run;
        int value = -1;
        if (c == L'd' && run <= 2) value = t.day;
        if (c == L'M' && run <= 2) value = t.month;
        if (c == L'y') value = run <= 2 ? t.year % 100 : t.year;
        if (c == L'g') continue;  // the era is left out
        if (value < 0) {
            text.append(run, c);  // separators; names of days and months are not guessed
            continue;
        }
        wchar_t digits[16];
        std::swprintf(digits, 16, L"%0*d", int(run > 4 ? 4 : run), value);
        text += digits;
    }
    return text;
}

}  // namespace

std::string Win32LocaleTexts::ShortDate(const LocalDateTime& t) {
    const SYSTEMTIME st = SystemTimeOf(t);
    wchar_t text[128];
    if (GetDateFormatW(LOCALE_USER_DEFAULT, DATE_SHORTDATE, &st, nullptr, text, 128) > 0) {
        return WideToUtf8(text);
    }
    // The system refuses years before its own calendar starts; its picture does not.
    wchar_t picture[128];
    if (GetLocaleInfoW(LOCALE_USER_DEFAULT, LOCALE_SSHORTDATE, picture, 128) > 0) {
        return WideToUtf8(FillPicture(picture, t));
    }
    char plain[32];
    std::snprintf(plain, sizeof plain, "%02d.%02d.%04d", t.day, t.month, t.year);
    return plain;
}

std::string Win32LocaleTexts::LongTime(const LocalDateTime& t) {
    const SYSTEMTIME st = SystemTimeOf(t);
    wchar_t text[128];
    if (GetTimeFormatW(LOCALE_USER_DEFAULT, 0, &st, nullptr, text, 128) > 0) {
        return WideToUtf8(text);
    }
    char plain[32];
    std::snprintf(plain, sizeof plain, "%02d:%02d:%02d", t.hour, t.minute, t.second);
    return plain;
}

namespace {

// The first character of one of the user's locale settings as one ANSI byte; fallback when the
// setting is empty or has no one-byte form. Asked at each use: the user may change the setting
// while the program runs.
char LocaleCharacter(LCTYPE setting, char fallback) {
    wchar_t wide[8] = {};
    if (GetLocaleInfoW(LOCALE_USER_DEFAULT, setting, wide, 8) < 2) return fallback;
    char ansi[8] = {};
    if (WideCharToMultiByte(CP_ACP, 0, wide, 1, ansi, sizeof ansi, nullptr, nullptr) != 1) {
        return fallback;
    }
    return ansi[0];
}

}  // namespace

char Win32LocaleTexts::DecimalSeparator() {
    return LocaleCharacter(LOCALE_SDECIMAL, '.');
}

char Win32LocaleTexts::TimeSeparator() {
    return LocaleCharacter(LOCALE_STIME, ':');
}
