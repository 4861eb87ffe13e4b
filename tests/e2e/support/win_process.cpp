/*
 * Wraps the Win32 calls a test uses to launch a program, wait for it or end it, and poll for
 * top-level windows by title. ChildProcess holds one process handle from Start until Kill, and the
 * destructor calls Kill, so a test that fails early still ends its child and the handle is closed
 * once. The window helpers poll every 50 ms until a timeout measured with GetTickCount.
 */
#include "tests/e2e/support/win_process.h"

#include <vector>

std::wstring ExeFolder() {
    wchar_t path[MAX_PATH] = {};
    GetModuleFileNameW(nullptr, path, MAX_PATH);
    std::wstring folder(path);
    // find_last_of gives npos when there is no separator, and npos + 1 wraps to 0, so the result
    // is then empty; for C:\t\run.exe it is C:\t\.
    return folder.substr(0, folder.find_last_of(L"\\/") + 1);
}

ChildProcess::~ChildProcess() { Kill(); }

bool ChildProcess::Start(const std::wstring& exe, const std::wstring& args,
                         const std::wstring& workDir) {
    // The exe is quoted so a path with spaces stays one token: C:\a b\x.exe with args --q gives
    // "C:\a b\x.exe" --q.
    std::wstring commandLine = L"\"" + exe + L"\"" + (args.empty() ? L"" : L" " + args);
    // CreateProcessW may write into its command line, so it gets a writable, NUL-ended copy.
    std::vector<wchar_t> buffer(commandLine.begin(), commandLine.end());
    buffer.push_back(L'\0');
    STARTUPINFOW si{};
    si.cb = sizeof si;
    PROCESS_INFORMATION pi{};
    if (!CreateProcessW(exe.c_str(), buffer.data(), nullptr, nullptr, FALSE, 0, nullptr,
                        workDir.empty() ? nullptr : workDir.c_str(), &si, &pi)) {
        return false;
    }
    // The thread handle is not used here, so it is closed at once.
    CloseHandle(pi.hThread);
    process_ = pi.hProcess;
    pid_ = pi.dwProcessId;
    return true;
}

bool ChildProcess::WaitExit(DWORD ms, DWORD* exitCode) {
    // With no process, or one already killed, the wait counts as ended and exitCode is left as it
    // was.
    if (!process_) return true;
    if (WaitForSingleObject(process_, ms) != WAIT_OBJECT_0) return false;
    if (exitCode) GetExitCodeProcess(process_, exitCode);
    return true;
}

void ChildProcess::Kill() {
    if (!process_) return;
    // A zero-millisecond wait tells whether it has already ended; only a running process is
    // terminated, with exit code 99, and given up to 5 s before its handle is closed.
    if (WaitForSingleObject(process_, 0) != WAIT_OBJECT_0) {
        TerminateProcess(process_, 99);
        WaitForSingleObject(process_, 5000);
    }
    CloseHandle(process_);
    process_ = nullptr;
}

HWND WaitForWindow(const std::wstring& title, DWORD ms, const wchar_t* className) {
    const DWORD start = GetTickCount();
    for (;;) {
        HWND w = FindWindowW(className, title.c_str());
        if (w && IsWindowVisible(w)) return w;
        // Unsigned subtraction keeps the elapsed time right across a GetTickCount wrap.
        if (GetTickCount() - start >= ms) return nullptr;
        Sleep(50);
    }
}

bool WaitWindowGone(const std::wstring& title, DWORD ms) {
    const DWORD start = GetTickCount();
    // Unlike WaitForWindow, hidden windows of any class still count as present.
    while (FindWindowW(nullptr, title.c_str())) {
        if (GetTickCount() - start >= ms) return false;
        Sleep(50);
    }
    return true;
}

std::wstring WindowText(HWND window) {
    wchar_t text[512] = {};
    GetWindowTextW(window, text, 512);
    return text;
}

int CountVisibleWindows(DWORD pid) {
    struct Ctx {
        DWORD pid;
        int count;
    } ctx{pid, 0};
    // The callback returns TRUE to keep the walk going and counts through the Ctx passed as the
    // LPARAM.
    EnumWindows(
        [](HWND w, LPARAM lp) -> BOOL {
            auto* c = reinterpret_cast<Ctx*>(lp);
            DWORD owner = 0;
            GetWindowThreadProcessId(w, &owner);
            if (owner == c->pid && IsWindowVisible(w)) ++c->count;
            return TRUE;
        },
        reinterpret_cast<LPARAM>(&ctx));
    return ctx.count;
}
