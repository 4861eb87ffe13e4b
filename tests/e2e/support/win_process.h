#pragma once
// Starting, watching and ending the programs a Windows test drives.

#include <windows.h>

#include <string>

// The folder of the running test program, with a trailing backslash.
std::wstring ExeFolder();

class ChildProcess {
public:
    ChildProcess() = default;
    ~ChildProcess();  // ends the process if it still runs
    ChildProcess(const ChildProcess&) = delete;
    ChildProcess& operator=(const ChildProcess&) = delete;

    // Starts exe (a path) with a command line tail, in the given working folder ("" = ours).
    bool Start(const std::wstring& exe, const std::wstring& args = L"",
               const std::wstring& workDir = L"");
    // Waits up to ms for the process to end; its exit code, or nothing when it still runs.
    bool WaitExit(DWORD ms, DWORD* exitCode = nullptr);
    void Kill();
    DWORD pid() const { return pid_; }
    HANDLE handle() const { return process_; }

private:
    HANDLE process_ = nullptr;
    DWORD pid_ = 0;
};

// Polls for a visible top-level window with this title (and class, when given) for up to ms.
HWND WaitForWindow(const std::wstring& title, DWORD ms, const wchar_t* className = nullptr);
// Polls until no such window exists any more.
bool WaitWindowGone(const std::wstring& title, DWORD ms);
std::wstring WindowText(HWND window);
// The top-level windows of one process that are visible.
int CountVisibleWindows(DWORD pid);
