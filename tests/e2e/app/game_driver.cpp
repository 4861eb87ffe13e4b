/*
 * Starts the simulated game beside a program folder and gives tests polling and control-reading
 * helpers for both. The constructor builds the game's command line and can copy gamesim.exe into
 * the install folder to run it from there. It then waits up to 20 s for Window() to find a window.
 * Window() looks the window up by the kind's two titles on every call, so Started, Close and any
 * later check all rest on those titles.
 */
#include "tests/e2e/app/game_driver.h"

#include "platform/os/wide_text_win32.h"

using namespace gamesim;

bool WaitUntil(const std::function<bool()>& condition, DWORD ms) {
    const DWORD start = GetTickCount();
    while (!condition()) {
        // Unsigned subtraction stays right when the tick count wraps. The condition is tried
        // first, so one that is already true returns true even with ms 0.
        if (GetTickCount() - start >= ms) return false;
        Sleep(100);
    }
    return true;
}

HWND FindControl(HWND window, int id) {
    struct Search {
        int id;
        HWND found;
    } search{id, nullptr};
    EnumChildWindows(
        window,
        [](HWND child, LPARAM lp) -> BOOL {
            auto* s = reinterpret_cast<Search*>(lp);
            if (GetDlgCtrlID(child) != s->id) return TRUE;
            s->found = child;
            // FALSE stops the walk at the first match; the walk also reaches grandchildren.
            return FALSE;
        },
        reinterpret_cast<LPARAM>(&search));
    return search.found;
}

std::wstring ControlText(HWND window, int id) {
    wchar_t text[1024] = {};
    if (HWND control = FindControl(window, id)) {
        SendMessageW(control, WM_GETTEXT, 1024, reinterpret_cast<LPARAM>(text));
    }
    return text;
}

SimulatedGame::SimulatedGame(const ProgramFolder& folder, Kind kind, const std::wstring& script,
                             const std::wstring& extra, bool ownCopy)
    : kind_(kind), installDir_(folder.Path() + L"Game\\") {
    // A backslash before a closing quote is doubled, as the command line's rules want.
    const std::wstring args = std::wstring(L"--game ") +
                              (kind == Kind::Nhl09 ? L"nhl09" : L"nhl2004") + L" --install \"" +
                              installDir_ + L"\\\" --step-ms 1000 --script \"" + ExeFolder() +
                              L"scripts\\" + script + L"\" " + extra;
    std::wstring exe = ExeFolder() + L"gamesim.exe";
    if (ownCopy) {
        CreateDirectoryW(installDir_.c_str(), nullptr);
        // A failed copy returns before the process starts, so Started() stays false.
        if (!CopyFileW(exe.c_str(), (installDir_ + L"gamesim.exe").c_str(), FALSE)) return;
        exe = installDir_ + L"gamesim.exe";
    }
    if (!process_.Start(exe, args)) return;
    started_ = WaitUntil([&] { return Window() != nullptr; }, 20000);
}

HWND SimulatedGame::Window() const {
    const KindFormat& format = FormatOf(kind_);
    for (const std::string* title : {&format.title1, &format.title2}) {
        if (HWND w = FindWindowW(nullptr, Cp1252ToWide(*title).c_str())) return w;
    }
    return nullptr;
}

void SimulatedGame::Close() {
    if (HWND w = Window()) PostMessageW(w, WM_CLOSE, 0, 0);
    process_.WaitExit(10000);
}
