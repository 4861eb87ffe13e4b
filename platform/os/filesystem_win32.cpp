/*
 * Implements the path-based file functions with the wide-character Windows API, converting each
 * ANSI path through AnsiToWide before the call. Existence tests go through the attribute query in
 * Attributes. Writes use CreateForWriting and the WriteAll loop, which splits data into chunks
 * that a DWORD count can hold. ReplaceFileWith writes and flushes a temporary beside the target,
 * moves it over the target, and removes the temporary on any failure.
 */
#include <windows.h>

#include <algorithm>

#include "platform/os/filesystem.h"
#include "platform/os/wide_text_win32.h"

namespace {

DWORD Attributes(const std::string& path) {
    // An empty path is answered with INVALID_FILE_ATTRIBUTES without asking the system, so both
    // existence tests give false for it.
    return path.empty() ? INVALID_FILE_ATTRIBUTES : GetFileAttributesW(AnsiToWide(path).c_str());
}

bool WriteAll(HANDLE file, const std::string& bytes) {
    size_t done = 0;
    while (done < bytes.size()) {
        // WriteFile takes a DWORD count, so each call moves at most 1 << 30 bytes; a buffer of
        // three times that goes out in at least three calls.
        const DWORD chunk = DWORD(std::min<size_t>(bytes.size() - done, 1u << 30));
        DWORD written = 0;
        // A write of zero bytes counts as failure, so the loop cannot spin without progress.
        if (!WriteFile(file, bytes.data() + done, chunk, &written, nullptr) || written == 0) {
            return false;
        }
        done += written;
    }
    return true;
}

HANDLE CreateForWriting(const std::wstring& path) {
    // The file is not shared while it is open for writing, and CREATE_ALWAYS creates it or empties
    // an existing one.
    return CreateFileW(path.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS,
                       FILE_ATTRIBUTE_NORMAL, nullptr);
}

}  // namespace

bool FileExists(const std::string& path) {
    const DWORD a = Attributes(path);
    return a != INVALID_FILE_ATTRIBUTES && !(a & FILE_ATTRIBUTE_DIRECTORY);
}

bool DirectoryExists(const std::string& path) {
    const DWORD a = Attributes(path);
    return a != INVALID_FILE_ATTRIBUTES && (a & FILE_ATTRIBUTE_DIRECTORY);
}

bool CreateFolder(const std::string& path) {
    return CreateDirectoryW(AnsiToWide(path).c_str(), nullptr) != 0;
}

bool DeleteFileAt(const std::string& path) { return DeleteFileW(AnsiToWide(path).c_str()) != 0; }

std::vector<std::string> ListFileNames(const std::string& folder) {
    std::vector<std::string> names;
    std::wstring pattern = AnsiToWide(folder);
    // A separator is added only when one is missing, so "C:\\Logs" and "C:\\Logs\\" both search
    // "C:\\Logs\\*"; an empty folder searches "*" relative to the current directory.
    if (!pattern.empty() && pattern.back() != L'\\' && pattern.back() != L'/') pattern += L'\\';
    pattern += L'*';
    WIN32_FIND_DATAW found{};
    HANDLE search = FindFirstFileW(pattern.c_str(), &found);
    if (search == INVALID_HANDLE_VALUE) return names;
    do {
        // Folders, "." and ".." among them, are skipped; the names found are converted back to the
        // ANSI code page.
        if (!(found.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY)) {
            names.push_back(WideToAnsi(found.cFileName));
        }
    } while (FindNextFileW(search, &found));
    FindClose(search);
    return names;
}

std::optional<std::string> ReadWholeFile(const std::string& path, size_t maxBytes) {
    // Others may go on reading and writing the file while we read it.
    HANDLE file = CreateFileW(AnsiToWide(path).c_str(), GENERIC_READ,
                              FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE, nullptr,
                              OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr);
    if (file == INVALID_HANDLE_VALUE) return std::nullopt;
    LARGE_INTEGER size{};
    std::optional<std::string> data;
    // The size is taken once, at open; a file larger than maxBytes, or one whose size cannot be
    // asked, gives nullopt without any read.
    if (GetFileSizeEx(file, &size) && uint64_t(size.QuadPart) <= maxBytes) {
        std::string bytes(size_t(size.QuadPart), '\0');
        size_t done = 0;
        bool ok = true;
        while (done < bytes.size()) {
            DWORD got = 0;
            const DWORD chunk = DWORD(std::min<size_t>(bytes.size() - done, 1u << 30));
            // A read of zero bytes before the expected size, as when the file was shortened
            // meanwhile, fails the whole read instead of returning short content.
            if (!ReadFile(file, bytes.data() + done, chunk, &got, nullptr) || got == 0) {
                ok = false;
                break;
            }
            done += got;
        }
        if (ok) data = std::move(bytes);
    }
    CloseHandle(file);
    return data;
}

bool WriteWholeFile(const std::string& path, const std::string& bytes) {
    HANDLE file = CreateForWriting(AnsiToWide(path));
    if (file == INVALID_HANDLE_VALUE) return false;
    const bool written = WriteAll(file, bytes);
    return CloseHandle(file) && written;
}

bool ReplaceFileWith(const std::string& path, const std::string& bytes) {
    const std::wstring target = AnsiToWide(path);
    const std::wstring temp = target + L".tmp~";
    HANDLE file = CreateForWriting(temp);
    if (file == INVALID_HANDLE_VALUE) return false;
    // FlushFileBuffers pushes the data to disk before the move, and MOVEFILE_WRITE_THROUGH makes
    // the move return only once it is done on disk.
    const bool written = WriteAll(file, bytes) && FlushFileBuffers(file);
    // The handle is closed before the move, because a file held open without sharing could not be
    // moved.
    const bool closed = CloseHandle(file);
    if (!written || !closed ||
        !MoveFileExW(temp.c_str(), target.c_str(),
                     MOVEFILE_REPLACE_EXISTING | MOVEFILE_WRITE_THROUGH)) {
        DeleteFileW(temp.c_str());
        return false;
    }
    return true;
}

std::optional<std::uint64_t> FileSizeOf(const std::string& path) {
    WIN32_FILE_ATTRIBUTE_DATA data{};
    if (path.empty() ||
        !GetFileAttributesExW(AnsiToWide(path).c_str(), GetFileExInfoStandard, &data) ||
        (data.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY)) {
        return std::nullopt;
    }
    // The two 32-bit halves form the 64-bit size: a high part of 1 and a low part of 16 give
    // 4294967312.
    return std::uint64_t(data.nFileSizeHigh) << 32 | data.nFileSizeLow;
}

bool CopyFileReplacing(const std::string& from, const std::string& to) {
    // FALSE as the last argument lets CopyFileW overwrite an existing destination.
    return CopyFileW(AnsiToWide(from).c_str(), AnsiToWide(to).c_str(), FALSE) != 0;
}
