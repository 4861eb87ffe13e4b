/*
 * Drives the program's log checker window from outside it. Clicks are posted as WM_COMMAND
 * messages. The open-file dialog is found as a #32770 window that the checker owns, and is
 * answered by setting its name box and posting OK. Results are read back from the clipboard, which
 * is emptied first. Open has to succeed before the members that click or wait for boxes, since
 * they use the window it stores.
 */
#include "tests/e2e/logcheck/checker_driver.h"

#include <gtest/gtest.h>

#include "app/control_ids.h"
#include "gamelog/log_checker_window_view_win32.h"
#include "platform/os/wide_text_win32.h"
#include "tests/e2e/app/game_driver.h"
#include "tests/e2e/support/screen_capture.h"

namespace {

std::optional<std::wstring> ClipboardText() {
    std::optional<std::wstring> text;
    if (!OpenClipboard(nullptr)) return text;
    if (HANDLE data = GetClipboardData(CF_UNICODETEXT)) {
        if (const auto* wide = static_cast<const wchar_t*>(GlobalLock(data))) {
            // The length is capped at the block's size, so text with no terminating null still
            // stays inside the block.
            text = std::wstring(wide, wcsnlen(wide, GlobalSize(data) / sizeof(wchar_t)));
            GlobalUnlock(data);
        }
    }
    CloseClipboard();
    return text;
}

void EmptyTheClipboard() {
    if (!OpenClipboard(nullptr)) return;
    EmptyClipboard();
    CloseClipboard();
}

// A visible window of the class belonging to the process and owned by owner.
HWND WaitForOwned(DWORD pid, const wchar_t* className, HWND owner, DWORD ms) {
    HWND found = nullptr;
    WaitUntil(
        [&] {
            HWND w = WaitForClass(pid, className, 0);
            // With 0 ms this looks once per poll. A window is kept only when its owner is owner,
            // so dialogs that other windows of the process own are skipped.
            if (w && GetWindow(w, GW_OWNER) == owner) found = w;
            return found != nullptr;
        },
        ms);
    return found;
}

}  // namespace

void PostClick(HWND window, int id) {
    // lParam carries the button's handle, as a real click's notification does. Posting returns at
    // once, so a modal dialog that the click opens does not block the caller.
    PostMessageW(window, WM_COMMAND, MAKEWPARAM(id, BN_CLICKED),
                 reinterpret_cast<LPARAM>(GetDlgItem(window, id)));
}

bool Contains(const std::wstring& text, const std::wstring& part) {
    return text.find(part) != std::wstring::npos;
}

bool EndsWith(const std::wstring& text, const std::wstring& tail) {
    return text.size() >= tail.size() &&
           text.compare(text.size() - tail.size(), tail.size(), tail) == 0;
}

bool ClipboardHasAnsiText() {
    return IsClipboardFormatAvailable(CF_TEXT) != FALSE;
}

bool CheckerDriver::Open() {
    // A window that is still visible is reused, so calling Open twice does not press the toolbar
    // button again.
    if (window_ && IsWindowVisible(window_)) return true;
    ClickToolbar(program_.Main(), ids::kRzToolButton5);
    window_ = WaitForClass(program_.Process().pid(), L"TForm3", 10000);
    return window_ != nullptr;
}

void CheckerDriver::Close() {
    if (window_) PostMessageW(window_, WM_CLOSE, 0, 0);
    WaitHidden(window_, 5000);
}

void CheckerDriver::Pick(int field, const std::string& path) {
    // The browse button's id is the field's id plus one, so field and button are reached from the
    // one number.
    PostClick(window_, field + 1);
    HWND dialog = WaitForOwned(program_.Process().pid(), L"#32770", window_, 15000);
    ASSERT_NE(dialog, nullptr) << "no open-file dialog";
    const std::wstring wide = AnsiToWide(path);
    HWND name = GetDlgItem(dialog, 0x47C);  // the file name box
    if (!name) name = GetDlgItem(dialog, 0x480);
    ASSERT_NE(name, nullptr);
    SendMessageW(name, WM_SETTEXT, 0, reinterpret_cast<LPARAM>(wide.c_str()));
    PostClick(dialog, IDOK);
    // Gone before anything else is asked of the checker, which it keeps disabled.
    EXPECT_TRUE(WaitUntil([&] { return !IsWindow(dialog) || !IsWindowVisible(dialog); }, 10000))
        << path;
    EXPECT_TRUE(WaitUntil([&] { return ControlText(window_, field) == wide; }, 10000)) << path;
}

std::optional<std::wstring> CheckerDriver::CheckAndCopy(DWORD ms) {
    // Emptied first so that any text found later must come from this copy and not an earlier one.
    EmptyTheClipboard();
    PostClick(window_, checker_ids::kButton1);
    // Both clicks are posted to the same window, so the check is handled before the copy.
    PostClick(window_, checker_ids::kButton2);
    std::optional<std::wstring> text;
    WaitUntil([&] { return (text = ClipboardText()).has_value(); }, ms);
    return text;
}

std::optional<std::wstring> CheckerDriver::Copy(const std::function<void()>& press) {
    EmptyTheClipboard();
    if (press) {
        press();
    } else {
        PostClick(window_, checker_ids::kButton2);
    }
    std::optional<std::wstring> text;
    WaitUntil([&] { return (text = ClipboardText()).has_value(); }, 10000);
    return text;
}

HWND CheckerDriver::WaitForBox(DWORD ms) {
    return WaitForOwned(program_.Process().pid(), L"#32770", window_, ms);
}

void CheckerDriver::Screenshot(const std::wstring& name) {
    const std::wstring screens = ExeFolder() + L"screens\\";
    CreateDirectoryW(screens.c_str(), nullptr);
    // Scrolled to the bottom so the verdict lines at the end of the list are in the picture; the
    // redraw and wait let painting finish before the capture.
    SendMessageW(GetDlgItem(window_, checker_ids::kCheckmemo), WM_VSCROLL, SB_BOTTOM, 0);
    RedrawWindow(window_, nullptr, nullptr, RDW_INVALIDATE | RDW_ALLCHILDREN | RDW_UPDATENOW);
    Sleep(500);
    EXPECT_TRUE(CaptureToBmp(screens + name + L".bmp", window_));
}
