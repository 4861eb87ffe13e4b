#pragma once
// Files and folders by path. Paths are texts in the ANSI code page, as the program holds them,
// with Windows separators; elsewhere a backslash separates folders too.
// None of these functions throws; failures come back as false or nullopt.

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

bool FileExists(const std::string& path);       // an existing file, not a folder
bool DirectoryExists(const std::string& path);  // an existing folder
bool CreateFolder(const std::string& path);     // one level; false when it fails or exists
bool DeleteFileAt(const std::string& path);
// The names (not paths) of the files directly in a folder, in no particular order; empty when
// the folder cannot be listed.
std::vector<std::string> ListFileNames(const std::string& folder);

// The whole content of a file; nullopt when it cannot be opened or read, or is larger than
// maxBytes (what a caller is prepared to hold for it).
std::optional<std::string> ReadWholeFile(const std::string& path, size_t maxBytes = size_t(-1));

// Creates or empties the file and writes the bytes, nothing else.
bool WriteWholeFile(const std::string& path, const std::string& bytes);

// Writes the bytes to a temporary file beside path and puts it in place of path only when all
// of it was written: a failure leaves the old file (or no file) as it was.
bool ReplaceFileWith(const std::string& path, const std::string& bytes);

// The size of an existing file; nullopt when there is none or it cannot be asked.
std::optional<std::uint64_t> FileSizeOf(const std::string& path);

// Copies the file from to the path to, replacing a file already there; false when it fails.
bool CopyFileReplacing(const std::string& from, const std::string& to);

// The folder part of a path, with its trailing separator ("" when there is none).
std::string ExtractFilePath(const std::string& path);
// The file name part of a path.
std::string ExtractFileName(const std::string& path);
// The path with its extension (from the last '.' of the file name) replaced by ext (".ini").
std::string ChangeFileExt(const std::string& path, const std::string& ext);
