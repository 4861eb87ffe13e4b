/*
 * Carries out the Desktop operations through Win32 wide-character calls, converting texts between
 * the ANSI code page and UTF-16 on the way in and out. Each method stands alone;
 * ClaimSingleInstance leaves its new mutex open and hands the handle to the caller.
 */
#include "platform/os/desktop_win32.h"

#include <windows.h>

#include <shellapi.h>
#include <shlobj.h>

#include <vector>

#include "platform/os/wide_text_win32.h"

std::string Win32Desktop::ProgramPath() {
    // Starts at MAX_PATH characters and doubles; n equal to the buffer size means the name was
    // cut.
    std::vector<wchar_t> path(MAX_PATH);
    for (;;) {
        const DWORD n = GetModuleFileNameW(nullptr, path.data(), DWORD(path.size()));
        if (n == 0) return {};
        if (n < path.size()) return WideToAnsi(std::wstring(path.data(), n));
        path.resize(path.size() * 2);  // a long path: the result was cut, ask again
    }
}

bool Win32Desktop::ClaimSingleInstance(const std::string& name, std::uintptr_t* handle) {
    const std::wstring wide = AnsiToWide(name);
    // An existing mutex of that name means another instance runs; the handle opened just to find
    // that out is closed at once.
    if (HANDLE existing = OpenMutexW(MUTEX_ALL_ACCESS, FALSE, wide.c_str())) {
        CloseHandle(existing);
        *handle = 0;
        return false;
    }
    *handle = reinterpret_cast<std::uintptr_t>(CreateMutexW(nullptr, FALSE, wide.c_str()));
    return true;
}

bool Win32Desktop::KeyboardLayoutLoads(const std::string& layoutId) {
    return LoadKeyboardLayoutW(AnsiToWide(layoutId).c_str(), 0) != nullptr;
}

void Win32Desktop::OpenInBrowser(const std::string& url) {
    ShellExecuteW(nullptr, L"open", AnsiToWide(url).c_str(), nullptr, nullptr, SW_SHOWNORMAL);
}

void Win32Desktop::OpenMailLink(const std::string& link) {
    // The shell would run a program or open a file named by any other text.
    static const char kScheme[] = "mailto:";
    if (link.size() < sizeof kScheme - 1) return;
    // Compares the first seven characters with "mailto:", upper-case letters folded, so "MAILTO:x"
    // passes and "mail" stops at the size check.
    for (size_t i = 0; i + 1 < sizeof kScheme; ++i) {
        char c = link[i];
        if (c >= 'A' && c <= 'Z') c = char(c - 'A' + 'a');
        if (c != kScheme[i]) return;
    }
    ShellExecuteW(nullptr, L"open", AnsiToWide(link).c_str(), nullptr, nullptr, SW_SHOW);
}

std::optional<std::string> Win32Desktop::LongPathOf(const std::string& path) {
    const std::wstring wide = AnsiToWide(path);
    // With no buffer, the call returns the size needed including the terminating NUL, which the
    // second call fills.
    const DWORD needed = GetFullPathNameW(wide.c_str(), 0, nullptr, nullptr);
    if (needed == 0) return std::nullopt;
    std::vector<wchar_t> full(needed);
    if (GetFullPathNameW(wide.c_str(), needed, full.data(), nullptr) == 0) return std::nullopt;
    // The shell's desktop folder parses the path into an item list and gives it back as a file
    // system path: every component in its long form.
    IShellFolder* desktop = nullptr;
    if (FAILED(SHGetDesktopFolder(&desktop))) return std::nullopt;
    PIDLIST_RELATIVE items = nullptr;
    const HRESULT parsed =
        desktop->ParseDisplayName(nullptr, nullptr, full.data(), nullptr, &items, nullptr);
    desktop->Release();
    if (FAILED(parsed) || !items) return std::nullopt;
    wchar_t longPath[MAX_PATH] = {};
    const bool ok = SHGetPathFromIDListW(reinterpret_cast<PCIDLIST_ABSOLUTE>(items), longPath);
    // Frees the item list from ParseDisplayName whether or not the conversion worked.
    CoTaskMemFree(items);
    if (!ok) return std::nullopt;
    return WideToAnsi(longPath);
}
