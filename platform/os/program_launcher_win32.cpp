/*
 * Starts a file with its default shell action, using the file's own folder as the working folder.
 */
#include "platform/os/program_launcher_win32.h"

#include <windows.h>

#include <shellapi.h>

#include "platform/os/filesystem.h"
#include "platform/os/wide_text_win32.h"

bool Win32ProgramLauncher::StartInOwnFolder(const std::string& path) {
    const std::wstring file = AnsiToWide(path);
    const std::wstring folder = AnsiToWide(ExtractFilePath(path));
    // A null verb means the default action. A path with no folder gives an empty folder, which is
    // passed as null so the current folder is used.
    const HINSTANCE result =
        ShellExecuteW(nullptr, nullptr, file.c_str(), nullptr,
                      folder.empty() ? nullptr : folder.c_str(), SW_SHOWNORMAL);
    // Values above 32 mean started; the others are error codes.
    return reinterpret_cast<INT_PTR>(result) > 32;
}
