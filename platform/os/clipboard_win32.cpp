#include "platform/os/clipboard_win32.h"

#include <windows.h>

#include <cstring>

#include "platform/os/wide_text_win32.h"

namespace {

// A moveable global block holding the bytes and a terminating NUL of charSize bytes; nullptr
// when it cannot be had.
HGLOBAL BlockOf(const void* data, size_t bytes, size_t charSize) {
    HGLOBAL block = GlobalAlloc(GMEM_MOVEABLE, bytes + charSize);
    if (!block) return nullptr;
    void* target = GlobalLock(block);
    if (!target) {
        GlobalFree(block);
        return nullptr;
    }
    if (bytes) std::memcpy(target, data, bytes);
    std::memset(static_cast<char*>(target) + bytes, 0, charSize);
    GlobalUnlock(block);
    return block;
}

// Hands the block to the clipboard; a refused block stays ours and is freed.
bool Give(UINT format, HGLOBAL block) {
    if (!block) return false;
    if (SetClipboardData(format, block)) return true;
    GlobalFree(block);
    return false;
}

// Another program (a clipboard viewer, say) may hold the clipboard for a moment.
bool OpenBriefly(HWND owner) {
    for (int attempt = 0; attempt < 10; ++attempt) {
        if (OpenClipboard(owner)) return true;
        Sleep(20);
    }
    return false;
}

}  // namespace

bool Win32Clipboard::SetText(WindowRef owner, const std::string& textUtf8) {
    const std::wstring wide = Utf8ToWide(textUtf8);
    const std::string ansi = WideToAnsi(wide);
    HGLOBAL unicodeBlock = BlockOf(wide.data(), wide.size() * sizeof(wchar_t), sizeof(wchar_t));
    HGLOBAL ansiBlock = BlockOf(ansi.data(), ansi.size(), 1);
    if (!unicodeBlock || !ansiBlock || !OpenBriefly(reinterpret_cast<HWND>(owner))) {
        if (unicodeBlock) GlobalFree(unicodeBlock);
        if (ansiBlock) GlobalFree(ansiBlock);
        return false;
    }
    bool ok = EmptyClipboard() != 0;
    if (ok) {
        ok = Give(CF_UNICODETEXT, unicodeBlock);
        ok = Give(CF_TEXT, ansiBlock) && ok;
    } else {
        GlobalFree(unicodeBlock);
        GlobalFree(ansiBlock);
    }
    CloseClipboard();
    return ok;
}
