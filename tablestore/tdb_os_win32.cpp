/*
 * Windows versions of the tdbos file and locale helpers. Every path arrives as a narrow string in
 * the active ANSI code page and is widened before each wide API call. Reading loads a whole file
 * only when its size is within the caller's cap. Replacing writes a flushed sibling file and then
 * moves it over the target, so the target is touched only when the new bytes are complete.
 */
#include <windows.h>

#include <algorithm>

#include "tablestore/tdb_os.h"

namespace tdbos {

namespace {

// Converts in two passes, the first measuring and the second filling. If the conversion fails, n
// is 0 and the result is empty.
std::wstring Wide(const std::string& ansi) {
    if (ansi.empty()) return {};
    const int n = MultiByteToWideChar(CP_ACP, 0, ansi.data(), int(ansi.size()), nullptr, 0);
    std::wstring out(size_t(n > 0 ? n : 0), L'\0');
    if (n > 0) MultiByteToWideChar(CP_ACP, 0, ansi.data(), int(ansi.size()), out.data(), n);
    return out;
}

bool WriteAll(HANDLE file, const std::vector<uint8_t>& bytes) {
    size_t done = 0;
    while (done < bytes.size()) {
        // Each call writes at most 1 GiB (1 << 30) so the count fits a DWORD. Partial writes
        // continue the loop, and a zero-byte write counts as failure so the loop cannot spin.
        const DWORD chunk = DWORD(std::min<size_t>(bytes.size() - done, 1u << 30));
        DWORD written = 0;
        if (!WriteFile(file, bytes.data() + done, chunk, &written, nullptr) || written == 0) {
            return false;
        }
        done += written;
    }
    return true;
}

}  // namespace

bool FileExists(const std::string& path) {
    if (path.empty()) return false;
    const DWORD a = GetFileAttributesW(Wide(path).c_str());
    // A directory counts as absent, as does any path whose attributes cannot be read.
    return a != INVALID_FILE_ATTRIBUTES && !(a & FILE_ATTRIBUTE_DIRECTORY);
}

std::optional<std::vector<uint8_t>> ReadWholeFile(const std::string& path, size_t maxBytes) {
    HANDLE file = CreateFileW(Wide(path).c_str(), GENERIC_READ,
                              FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE, nullptr,
                              OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr);
    if (file == INVALID_HANDLE_VALUE) return std::nullopt;
    std::optional<std::vector<uint8_t>> result;
    LARGE_INTEGER size{};
    // A file over maxBytes, or whose size cannot be read, gives nullopt rather than a truncated
    // buffer.
    if (GetFileSizeEx(file, &size) && uint64_t(size.QuadPart) <= maxBytes) {
        std::vector<uint8_t> bytes(size_t(size.QuadPart));
        size_t done = 0;
        bool ok = true;
        while (done < bytes.size()) {
            DWORD got = 0;
            const DWORD chunk = DWORD(std::min<size_t>(bytes.size() - done, 1u << 30));
            // Zero bytes read before the buffer is full means the file shrank, and the whole read
            // fails.
            if (!ReadFile(file, bytes.data() + done, chunk, &got, nullptr) || got == 0) {
                ok = false;
                break;
            }
            done += got;
        }
        if (ok) result = std::move(bytes);
    }
    CloseHandle(file);
    return result;
}

bool ReplaceFileWith(const std::string& path, const std::vector<uint8_t>& bytes) {
    const std::wstring target = Wide(path);
    const std::wstring temp = target + L".saving~";
    HANDLE file = CreateFileW(temp.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS,
                              FILE_ATTRIBUTE_NORMAL, nullptr);
    if (file == INVALID_HANDLE_VALUE) return false;
    // The data is flushed before the move. On any failure the temporary file is deleted and the
    // target keeps its old contents.
    const bool written = WriteAll(file, bytes) && FlushFileBuffers(file);
    const bool closed = CloseHandle(file);
    if (!written || !closed ||
        !MoveFileExW(temp.c_str(), target.c_str(),
                     MOVEFILE_REPLACE_EXISTING | MOVEFILE_WRITE_THROUGH)) {
        DeleteFileW(temp.c_str());
        return false;
    }
    return true;
}

char DecimalSeparator() {
    wchar_t wide[8] = {};
    // The count includes the terminator, so below 2 means no separator character. Only the first
    // wide character is converted, and it must map to exactly one ANSI byte; otherwise '.' is
    // used.
    if (GetLocaleInfoW(LOCALE_USER_DEFAULT, LOCALE_SDECIMAL, wide, 8) < 2) return '.';
    char ansi[8] = {};
    if (WideCharToMultiByte(CP_ACP, 0, wide, 1, ansi, sizeof ansi, nullptr, nullptr) != 1) {
        return '.';
    }
    return ansi[0];
}

}  // namespace tdbos
