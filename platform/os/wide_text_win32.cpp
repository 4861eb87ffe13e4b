/*
 * Converts between 8-bit texts and UTF-16 through the system's conversion calls, each in two
 * passes: one measures the result and one fills it. The public functions differ only in the code
 * page they pass: the system's ANSI page, UTF-8, or fixed Windows-1252.
 */
#include "platform/os/wide_text_win32.h"

#include <windows.h>

namespace {

std::wstring ToWide(UINT codePage, const std::string& text) {
    // An empty input returns at once, since the system call rejects a zero length.
    if (text.empty()) return {};
    // Because the length is given, no terminating NUL is needed, and embedded NULs convert too.
    const int n = MultiByteToWideChar(codePage, 0, text.data(), int(text.size()), nullptr, 0);
    // A failed measure (zero) gives an empty result rather than an error.
    std::wstring out(size_t(n > 0 ? n : 0), L'\0');
    if (n > 0) MultiByteToWideChar(codePage, 0, text.data(), int(text.size()), out.data(), n);
    return out;
}

std::string FromWide(UINT codePage, const std::wstring& wide) {
    if (wide.empty()) return {};
    const int n = WideCharToMultiByte(codePage, 0, wide.data(), int(wide.size()), nullptr, 0,
                                      nullptr, nullptr);
    std::string out(size_t(n > 0 ? n : 0), '\0');
    if (n > 0) {
        WideCharToMultiByte(codePage, 0, wide.data(), int(wide.size()), out.data(), n, nullptr,
                            nullptr);
    }
    return out;
}

}  // namespace

std::wstring AnsiToWide(const std::string& ansi) { return ToWide(CP_ACP, ansi); }
std::string WideToAnsi(const std::wstring& wide) { return FromWide(CP_ACP, wide); }
std::wstring Utf8ToWide(const std::string& utf8) { return ToWide(CP_UTF8, utf8); }
std::string WideToUtf8(const std::wstring& wide) { return FromWide(CP_UTF8, wide); }
std::wstring Cp1252ToWide(const std::string& text) { return ToWide(1252, text); }
