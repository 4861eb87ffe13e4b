/*
 * Splits Windows paths without touching the file system. Backslash, slash and a drive colon all
 * count as the end of the folder part.
 */
#include "platform/os/filesystem.h"

namespace {

// Windows accepts both separators (and a drive colon ends the folder part too).
size_t LastSeparator(const std::string& path) { return path.find_last_of("\\/:"); }

}  // namespace

std::string ExtractFilePath(const std::string& path) {
    const size_t sep = LastSeparator(path);
    // The folder keeps its trailing separator: "C:\Games\x.exe" gives "C:\Games\", and a bare
    // "x.exe" gives an empty folder.
    return sep == std::string::npos ? std::string() : path.substr(0, sep + 1);
}

std::string ExtractFileName(const std::string& path) {
    const size_t sep = LastSeparator(path);
    return sep == std::string::npos ? path : path.substr(sep + 1);
}

std::string ChangeFileExt(const std::string& path, const std::string& ext) {
    const size_t sep = LastSeparator(path);
    const size_t dot = path.find_last_of('.');
    // A dot before the last separator belongs to a folder, so "old.v2\setup" with ".ini" becomes
    // "old.v2\setup.ini", while "a.txt" becomes "a.ini".
    if (dot == std::string::npos || (sep != std::string::npos && dot < sep)) return path + ext;
    return path.substr(0, dot) + ext;
}
