#pragma once
// Drives the real program as a user would: a folder of its own for each run (the program, its
// libraries and language files, and whatever settings the test writes), and the messages that
// a user's clicks and typing send to its windows.

#include <windows.h>

#include <array>
#include <map>
#include <string>
#include <vector>

#include "tests/e2e/support/win_process.h"

inline constexpr wchar_t kMainTitle[] = L"NHL09 Puckwarden v1.0";

// A fresh copy of the program in bin\runs\<name>\, removed when the test ends.
class ProgramFolder {
  public:
    explicit ProgramFolder(const std::wstring& name);
    ~ProgramFolder();
    ProgramFolder(const ProgramFolder&) = delete;
    ProgramFolder& operator=(const ProgramFolder&) = delete;

    const std::wstring& Path() const { return path_; }  // with a trailing backslash
    std::wstring Exe() const { return path_ + L"Puckwarden.exe"; }
    std::wstring Ini() const { return path_ + L"Puckwarden.ini"; }
    void WriteIni(const std::string& text) const;
    // Every key=value of the section [Options] as the file holds it.
    std::map<std::string, std::string> Options() const;
    // Copies the files of its Logs folder (the game logs and statistics files) into `out`
    // (a path with a trailing backslash, emptied first), before the folder goes with the run.
    void KeepLogs(const std::wstring& out) const;

  private:
    std::wstring path_;
};

// One run of the program; ended (killed if need be) when the object goes.
class RunningProgram {
  public:
    explicit RunningProgram(const ProgramFolder& folder);
    bool Started() const { return main_ != nullptr; }
    HWND Main() const { return main_; }
    ChildProcess& Process() { return process_; }
    // Asks the main window to close and waits for the process to end with exit code 0.
    bool CloseAndWait();

  private:
    ChildProcess process_;
    HWND main_ = nullptr;
};

// The main window's groups, their tables, the labels of "Stat and Log" and the status bar, by
// name: each one's left, top, right and bottom in the window's client area.
using ControlRects = std::map<std::string, std::array<LONG, 4>>;
ControlRects MainLayout(HWND main);
// A command of the window's system menu, as the user gives it (SC_MINIMIZE is Alt+Space N,
// SC_RESTORE Alt+Space R); returns once the window has handled it.
void SystemCommand(HWND window, WPARAM command);

// A click on a toolbar button of the main window, as the toolbar reports it.
void ClickToolbar(HWND main, int id);
// Whether a toolbar button of the main window is enabled.
bool ToolbarButtonEnabled(HWND main, int id);
// A click on a button or check box.
void Click(HWND dialog, int id);
// Replaces an edit's text by typing: all of it selected, then the characters.
void Type(HWND dialog, int id, const std::wstring& text);
// Picks an entry of a drop-down list as the user would (the list reports the change).
void Choose(HWND dialog, int id, const std::wstring& entry);
// A visible top-level window of that class belonging to the process, or nullptr after ms.
HWND WaitForClass(DWORD pid, const wchar_t* className, DWORD ms);
bool WaitHidden(HWND window, DWORD ms);

// Texts of controls in another process: the status bar's panels and its right edges.
std::wstring StatusText(HWND statusBar, int panel);
std::vector<int> StatusEdges(HWND statusBar);

// The text of one cell of a list view in report mode (item 0 is the first row below the header).
std::wstring ListViewCell(HWND list, int item, int subItem);
// The number of rows of a list view in another process, the header not counted.
int ListRows(HWND list);
// How far the columns of a list view in report mode are scrolled sideways, in pixels (0 at the
// left edge); taken from its first row, so the list must have one.
int ListScrolledBy(HWND list);
