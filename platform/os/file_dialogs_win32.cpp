/*
 * Shows the common open-file dialog and the shell's folder browser, converting ANSI paths to
 * UTF-16 on the way in and back on the way out, and UTF-8 titles. ChooseFile derives the starting
 * folder and file name from one initial path; ChooseFolder hands its initial folder to a callback
 * that opens the browser there.
 */
#include "platform/os/file_dialogs_win32.h"

#include <windows.h>

#include <commdlg.h>
#include <shlobj.h>

#include <algorithm>
#include <vector>

#include "platform/os/filesystem.h"
#include "platform/os/wide_text_win32.h"

namespace {

// "description|pattern|..." becomes the double-NUL-terminated list GetOpenFileNameW expects.
std::wstring FilterList(const std::string& filter) {
    // "Logs|*.log" becomes Logs, NUL, *.log, then the two closing NULs.
    std::wstring list = AnsiToWide(filter);
    for (wchar_t& c : list) {
        if (c == L'|') c = L'\0';
    }
    list.push_back(L'\0');
    list.push_back(L'\0');
    return list;
}

int CALLBACK SelectInitialFolder(HWND dialog, UINT message, LPARAM, LPARAM data) {
    // data is the initial folder's text pointer, 0 when none was given.
    if (message == BFFM_INITIALIZED && data) {
        // Opened down to the folder first: selecting alone stops part of the way (Wine) or
        // leaves the folder out of view (Windows' newer dialog).
        SendMessageW(dialog, BFFM_SETEXPANDED, TRUE, data);
        SendMessageW(dialog, BFFM_SETSELECTIONW, TRUE, data);
    }
    return 0;
}

}  // namespace

std::optional<std::string> Win32FileDialogs::ChooseFile(WindowRef owner,
                                                        const FileDialogOptions& options) {
    const std::wstring filter = FilterList(options.filter);
    const std::wstring defaultExt = AnsiToWide(options.defaultExt);
    // An existing folder is the start itself; otherwise the folder part of the file path is used.
    const std::wstring initialDir =
        AnsiToWide(DirectoryExists(options.initialPath) ? options.initialPath
                                                        : ExtractFilePath(options.initialPath));
    // 32768 wide characters hold the longest path Windows accepts; the buffer also carries the
    // initial name in.
    std::vector<wchar_t> file(32768, L'\0');
    // The dialog starts at the file last chosen, its name already in place.
    if (!options.initialPath.empty() && !DirectoryExists(options.initialPath)) {
        const std::wstring name = AnsiToWide(ExtractFileName(options.initialPath));
        if (name.size() < file.size()) std::copy(name.begin(), name.end(), file.begin());
    }
    OPENFILENAMEW ofn{};
    ofn.lStructSize = sizeof ofn;
    ofn.hwndOwner = reinterpret_cast<HWND>(owner);
    ofn.lpstrFilter = filter.c_str();
    ofn.lpstrFile = file.data();
    ofn.nMaxFile = DWORD(file.size());
    ofn.lpstrInitialDir = initialDir.empty() ? nullptr : initialDir.c_str();
    ofn.lpstrDefExt = defaultExt.empty() ? nullptr : defaultExt.c_str();
    // OFN_NOCHANGEDIR keeps the process's current directory as it was once the dialog closes.
    ofn.Flags = OFN_HIDEREADONLY | OFN_ENABLESIZING | OFN_EXPLORER | OFN_NOCHANGEDIR;
    if (options.mustExist) ofn.Flags |= OFN_FILEMUSTEXIST | OFN_PATHMUSTEXIST;
    // False both on cancel and on a dialog error; both become nullopt.
    if (!GetOpenFileNameW(&ofn)) return std::nullopt;
    return WideToAnsi(file.data());
}

std::optional<std::string> Win32FileDialogs::ChooseFolder(WindowRef owner,
                                                          const std::string& titleUtf8,
                                                          const std::string& initialFolder) {
    const std::wstring title = Utf8ToWide(titleUtf8);
    const std::wstring initial = AnsiToWide(initialFolder);
    BROWSEINFOW info{};
    info.hwndOwner = reinterpret_cast<HWND>(owner);
    info.lpszTitle = title.c_str();
    info.ulFlags = BIF_RETURNONLYFSDIRS | BIF_NEWDIALOGSTYLE;
    info.lpfn = SelectInitialFolder;
    // The text stays valid through the call, since initial lives until the function returns.
    info.lParam = initial.empty() ? 0 : reinterpret_cast<LPARAM>(initial.c_str());
    PIDLIST_ABSOLUTE chosen = SHBrowseForFolderW(&info);
    if (!chosen) return std::nullopt;
    wchar_t path[MAX_PATH] = {};
    const bool ok = SHGetPathFromIDListW(chosen, path) != FALSE;
    CoTaskMemFree(chosen);
    // An empty path also counts as no choice.
    if (!ok || path[0] == L'\0') return std::nullopt;
    return WideToAnsi(path);
}
