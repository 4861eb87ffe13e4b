#include "tests/e2e/app/program_driver.h"

#include <commctrl.h>

#include <algorithm>
#include <cstring>
#include <sstream>
#include <vector>

#include "app/control_ids.h"
#include "platform/os/filesystem.h"
#include "platform/os/wide_text_win32.h"

namespace {

// Expects a trailing backslash. Deletes depth first and clears attributes so read-only files go
// too, then removes the folder last, once it is empty. Every failure is ignored.
void RemoveTree(const std::wstring& folder) {
    WIN32_FIND_DATAW found{};
    HANDLE search = FindFirstFileW((folder + L"*").c_str(), &found);
    if (search != INVALID_HANDLE_VALUE) {
        do {
            const std::wstring name = found.cFileName;
            // Without this skip the walk would recurse into the folder itself and its parent.
            if (name == L"." || name == L"..") continue;
            const std::wstring path = folder + name;
            if (found.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY) {
                RemoveTree(path + L"\\");
            } else {
                SetFileAttributesW(path.c_str(), FILE_ATTRIBUTE_NORMAL);
                DeleteFileW(path.c_str());
            }
        } while (FindNextFileW(search, &found));
        FindClose(search);
    }
    RemoveDirectoryW(folder.c_str());
}

void CopyMatching(const std::wstring& from, const std::wstring& pattern, const std::wstring& to) {
    WIN32_FIND_DATAW found{};
    HANDLE search = FindFirstFileW((from + pattern).c_str(), &found);
    if (search == INVALID_HANDLE_VALUE) return;
    do {
        CopyFileW((from + found.cFileName).c_str(), (to + found.cFileName).c_str(), FALSE);
    } while (FindNextFileW(search, &found));
    FindClose(search);
}

// A buffer in the other process, for messages that write through a pointer.
class RemoteBuffer {
  public:
    // If the process cannot be opened or the memory cannot be allocated, address_ stays null.
    // Address() is then 0, Write does nothing and Read returns zeros.
    RemoteBuffer(HWND window, size_t bytes) : bytes_(bytes) {
        DWORD pid = 0;
        GetWindowThreadProcessId(window, &pid);
        process_ =
            OpenProcess(PROCESS_VM_OPERATION | PROCESS_VM_READ | PROCESS_VM_WRITE, FALSE, pid);
        if (process_) {
            address_ = VirtualAllocEx(process_, nullptr, bytes, MEM_COMMIT, PAGE_READWRITE);
        }
    }
    ~RemoteBuffer() {
        if (address_) VirtualFreeEx(process_, address_, 0, MEM_RELEASE);
        if (process_) CloseHandle(process_);
    }
    LPARAM Address() const { return reinterpret_cast<LPARAM>(address_); }
    // The result is an address in the other process. It can only be placed inside data sent there
    // and is never dereferenced here.
    char* At(size_t offset) const { return static_cast<char*>(address_) + offset; }
    void Write(const void* data, size_t bytes) const {
        if (address_)
            WriteProcessMemory(process_, address_, data, std::min(bytes, bytes_), nullptr);
    }
    std::vector<char> Read() const {
        std::vector<char> data(bytes_, 0);
        if (address_) ReadProcessMemory(process_, address_, data.data(), bytes_, nullptr);
        return data;
    }

  private:
    HANDLE process_ = nullptr;
    void* address_ = nullptr;
    size_t bytes_;
};

}  // namespace

ProgramFolder::ProgramFolder(const std::wstring& name) {
    const std::wstring runs = ExeFolder() + L"runs\\";
    CreateDirectoryW(runs.c_str(), nullptr);
    path_ = runs + name + L"\\";
    RemoveTree(path_);
    CreateDirectoryW(path_.c_str(), nullptr);
    CopyFileW((ExeFolder() + L"Puckwarden.exe").c_str(), Exe().c_str(), FALSE);
    CopyMatching(ExeFolder(), L"*.dll", path_);
    CopyMatching(ExeFolder(), L"*.lng", path_);
}

ProgramFolder::~ProgramFolder() {
    RemoveTree(path_);
}

void ProgramFolder::WriteIni(const std::string& text) const {
    WriteWholeFile(WideToAnsi(Ini()), text);
}

void ProgramFolder::KeepLogs(const std::wstring& out) const {
    RemoveTree(out);
    CreateDirectoryW(out.c_str(), nullptr);
    CopyMatching(path_ + L"Logs\\", L"*.*", out);
}

std::map<std::string, std::string> ProgramFolder::Options() const {
    std::map<std::string, std::string> keys;
    std::istringstream file(ReadWholeFile(WideToAnsi(Ini())).value_or(""));
    std::string line;
    bool inOptions = false;
    while (std::getline(file, line)) {
        if (!line.empty() && line.back() == '\r') line.pop_back();
        // Each header line switches sections, so only lines between [Options] and the next header
        // count. The header itself has no '=' to be taken as a key.
        if (!line.empty() && line[0] == '[') inOptions = line == "[Options]";
        const size_t eq = line.find('=');
        // Splits at the first '=': "Nick=a=b" gives key "Nick" and value "a=b". A repeated key
        // keeps its last value.
        if (inOptions && eq != std::string::npos) keys[line.substr(0, eq)] = line.substr(eq + 1);
    }
    return keys;
}

RunningProgram::RunningProgram(const ProgramFolder& folder) {
    if (!process_.Start(folder.Exe(), L"", folder.Path())) return;
    main_ = WaitForWindow(kMainTitle, 20000, L"TForm1");
}

bool RunningProgram::CloseAndWait() {
    if (main_) PostMessageW(main_, WM_CLOSE, 0, 0);
    // Starts at 1 so a failed wait is never taken for a clean exit.
    DWORD code = 1;
    return process_.WaitExit(10000, &code) && code == 0;
}

ControlRects MainLayout(HWND main) {
    const std::pair<const char*, int> controls[] = {
        {"Stat and Log", ids::kGroupStatAndLog},
        {"Team stat label", ids::kLabel4},
        {"Log label", ids::kLabel11},
        {"Rules and settings", ids::kGroupRules},
        {"RulesGrid", ids::kRulesGrid},
        {"Roster info", ids::kGroupRoster},
        {"PlayerGrid", ids::kPlayerGrid},
        {"Player stat info", ids::kGroupPlayerStat},
        {"PlayerStat", ids::kPlayerStat},
        {"Team stat info", ids::kGroupTeamStat},
        {"StatGrid", ids::kStatGrid},
        {"Game Summary info", ids::kGroupSummary},
        {"SummaryGrid", ids::kSummaryGrid},
        {"status bar", ids::kStatusBar1},
    };
    ControlRects rects;
    for (const auto& [name, id] : controls) {
        RECT rect{};
        GetWindowRect(GetDlgItem(main, id), &rect);
        // GetWindowRect gives screen coordinates; mapping the rect's two corners as points moves
        // them into the main window's client area.
        MapWindowPoints(nullptr, main, reinterpret_cast<POINT*>(&rect), 2);
        rects[name] = {rect.left, rect.top, rect.right, rect.bottom};
    }
    return rects;
}

void SystemCommand(HWND window, WPARAM command) {
    SendMessageW(window, WM_SYSCOMMAND, command, 0);
    Sleep(300);  // the window manager's answer, and the paint
}

void ClickToolbar(HWND main, int id) {
    HWND toolbar = GetDlgItem(main, ids::kToolbar);
    // Posted, so the call returns before the program handles the click, which may open a modal
    // window. The toolbar's handle as lParam makes the command look as if it came from the
    // toolbar.
    PostMessageW(main, WM_COMMAND, MAKEWPARAM(id, BN_CLICKED), reinterpret_cast<LPARAM>(toolbar));
}

bool ToolbarButtonEnabled(HWND main, int id) {
    HWND toolbar = GetDlgItem(main, ids::kToolbar);
    return (SendMessageW(toolbar, TB_GETSTATE, WPARAM(id), 0) & TBSTATE_ENABLED) != 0;
}

void Click(HWND dialog, int id) {
    SendMessageW(GetDlgItem(dialog, id), BM_CLICK, 0, 0);
}

void Type(HWND dialog, int id, const std::wstring& text) {
    HWND edit = GetDlgItem(dialog, id);
    // Selecting all and sending a backspace empties the edit the way a user would. Each character
    // then goes through the edit's own typing handling.
    SendMessageW(edit, EM_SETSEL, 0, -1);
    SendMessageW(edit, WM_CHAR, VK_BACK, 0);
    for (wchar_t c : text)
        SendMessageW(edit, WM_CHAR, WPARAM(c), 0);
}

void Choose(HWND dialog, int id, const std::wstring& entry) {
    HWND list = GetDlgItem(dialog, id);
    // A start of -1 searches from the top. A missing entry gives CB_ERR, and CB_SETCURSEL then
    // clears the selection.
    const LRESULT index =
        SendMessageW(list, CB_FINDSTRINGEXACT, WPARAM(-1), reinterpret_cast<LPARAM>(entry.c_str()));
    SendMessageW(list, CB_SETCURSEL, WPARAM(index), 0);
    // CB_SETCURSEL does not notify the parent, so the change notification the dialog expects is
    // sent here by hand.
    SendMessageW(dialog, WM_COMMAND, MAKEWPARAM(id, CBN_SELCHANGE), reinterpret_cast<LPARAM>(list));
}

HWND WaitForClass(DWORD pid, const wchar_t* className, DWORD ms) {
    const DWORD start = GetTickCount();
    for (;;) {
        HWND window = nullptr;
        // Walks every top-level window of the class. Only a visible one of the given process
        // counts, so windows that exist but are not shown are passed over.
        while ((window = FindWindowExW(nullptr, window, className, nullptr)) != nullptr) {
            DWORD owner = 0;
            GetWindowThreadProcessId(window, &owner);
            if (owner == pid && IsWindowVisible(window)) return window;
        }
        // Checked after a full pass, so a window that is already there is found even when ms is 0.
        if (GetTickCount() - start >= ms) return nullptr;
        Sleep(50);
    }
}

bool WaitHidden(HWND window, DWORD ms) {
    const DWORD start = GetTickCount();
    while (IsWindow(window) && IsWindowVisible(window)) {
        if (GetTickCount() - start >= ms) return false;
        Sleep(50);
    }
    return true;
}

std::wstring StatusText(HWND statusBar, int panel) {
    RemoteBuffer buffer(statusBar, 4096);
    SendMessageW(statusBar, SB_GETTEXTW, WPARAM(panel), buffer.Address());
    const std::vector<char> bytes = buffer.Read();
    const auto* text = reinterpret_cast<const wchar_t*>(bytes.data());
    // 4096 bytes hold 2048 wide characters. wcsnlen stops at 2047, so text without a terminator
    // cannot run past the copy, and an unallocated buffer reads as "".
    return std::wstring(text, wcsnlen(text, bytes.size() / sizeof(wchar_t) - 1));
}

std::wstring ListViewCell(HWND list, int item, int subItem) {
    // One buffer: the item record, then room for the text it points to.
    constexpr size_t kTextChars = 1024;
    RemoteBuffer buffer(list, sizeof(LVITEMW) + kTextChars * sizeof(wchar_t));
    LVITEMW request{};
    request.iSubItem = subItem;
    // pszText must point into the list's process, so it is the remote address just past the
    // record. The record is written over before the message because the list reads iSubItem,
    // pszText and cchTextMax there.
    request.pszText = reinterpret_cast<wchar_t*>(buffer.At(sizeof(LVITEMW)));
    request.cchTextMax = int(kTextChars);
    buffer.Write(&request, sizeof request);
    SendMessageW(list, LVM_GETITEMTEXTW, WPARAM(item), buffer.Address());
    const std::vector<char> bytes = buffer.Read();
    const auto* text = reinterpret_cast<const wchar_t*>(bytes.data() + sizeof(LVITEMW));
    return std::wstring(text, wcsnlen(text, kTextChars - 1));
}

int ListScrolledBy(HWND list) {
    RemoteBuffer buffer(list, sizeof(RECT));
    RECT request{};
    // For LVM_GETITEMRECT the rectangle carries the wanted part in left on input; item 0, the
    // first row, is asked for.
    request.left = LVIR_BOUNDS;
    buffer.Write(&request, sizeof request);
    if (!SendMessageW(list, LVM_GETITEMRECT, 0, buffer.Address())) return -1;
    const std::vector<char> bytes = buffer.Read();
    RECT row{};
    std::memcpy(&row, bytes.data(), sizeof row);
    // A row scrolled sideways starts left of the client area: a left of -40 gives 40.
    return -row.left;
}

std::vector<int> StatusEdges(HWND statusBar) {
    RemoteBuffer buffer(statusBar, 64 * sizeof(int));
    // SB_GETPARTS fills right edges, with -1 marking a part that reaches the bar's end, and
    // returns the part count. std::max turns a negative count into an empty result.
    const int parts = int(SendMessageW(statusBar, SB_GETPARTS, 64, buffer.Address()));
    const std::vector<char> bytes = buffer.Read();
    const auto* edges = reinterpret_cast<const int*>(bytes.data());
    return std::vector<int>(edges, edges + std::max(parts, 0));
}

int ListRows(HWND list) {
    // The count comes back as the message's result, so no remote buffer is needed.
    return int(SendMessageW(list, LVM_GETITEMCOUNT, 0, 0));
}
