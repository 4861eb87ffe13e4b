/*
 * Implements the path-based file functions with POSIX calls, turning each Windows-style path into
 * a slash path through Native first. Reads and writes loop until every byte is moved and retry a
 * call that a signal interrupted. ReplaceFileWith writes a temporary file beside the target, syncs
 * it and renames it over the target. CopyFileReplacing is built from ReadWholeFile and
 * WriteWholeFile.
 */
#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <string>

#include "platform/os/filesystem.h"

namespace {

// The program builds Windows paths ("C:\\Logs\\x.log", ProgramDir + "Temp\\"); here they
// name the same places with slashes.
std::string Native(const std::string& path) {
    // Only backslashes change: "C:\\Logs\\x.log" becomes "C:/Logs/x.log", and the drive letter
    // stays as it is.
    std::string native = path;
    for (char& c : native) {
        if (c == '\\') c = '/';
    }
    return native;
}

// A write may move fewer bytes than asked, so the loop resumes at done until all are out. A result
// of zero, or a negative one other than EINTR, ends it with false, so a writer that makes no
// progress cannot spin.
bool WriteAll(int fd, const std::string& bytes) {
    size_t done = 0;
    while (done < bytes.size()) {
        const ssize_t n = ::write(fd, bytes.data() + done, bytes.size() - done);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) return false;
        done += size_t(n);
    }
    return true;
}

}  // namespace

bool FileExists(const std::string& path) {
    struct stat st {};
    // stat follows symbolic links, so a link to a regular file counts as a file; an empty path is
    // refused before any system call.
    return !path.empty() && ::stat(Native(path).c_str(), &st) == 0 && S_ISREG(st.st_mode);
}

bool DirectoryExists(const std::string& path) {
    struct stat st {};
    return !path.empty() && ::stat(Native(path).c_str(), &st) == 0 && S_ISDIR(st.st_mode);
}

// Mode 0777 is narrowed by the process umask; mkdir fails on an existing folder, which gives
// false.
bool CreateFolder(const std::string& path) { return ::mkdir(Native(path).c_str(), 0777) == 0; }

bool DeleteFileAt(const std::string& path) { return ::unlink(Native(path).c_str()) == 0; }

std::vector<std::string> ListFileNames(const std::string& folder) {
    std::vector<std::string> names;
    const std::string native = Native(folder);
    DIR* dir = ::opendir(native.c_str());
    if (!dir) return names;
    while (const dirent* entry = ::readdir(dir)) {
        const std::string name = entry->d_name;
        // Each entry gets a second stat, so folders, the "." and ".." entries and anything else
        // that is not a regular file are left out.
        if (FileExists(native + "/" + name)) names.push_back(name);
    }
    ::closedir(dir);
    return names;
}

std::optional<std::string> ReadWholeFile(const std::string& path, size_t maxBytes) {
    const int fd = ::open(Native(path).c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) return std::nullopt;
    struct stat st {};
    // The size from fstat only screens the file up front; the read loop checks maxBytes again
    // because the file may grow while it is read.
    if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode) || size_t(st.st_size) > maxBytes) {
        ::close(fd);
        return std::nullopt;
    }
    std::string data;
    data.reserve(size_t(st.st_size));  // not grown by doubling: a large file costs its size once
    char buffer[65536];
    for (;;) {
        const ssize_t n = ::read(fd, buffer, sizeof buffer);
        if (n < 0 && errno == EINTR) continue;
        // A read error, or more bytes in total than maxBytes, gives nullopt; with maxBytes 10, a
        // file that passes the first check at 10 bytes and grows to 11 is caught here.
        if (n < 0 || data.size() + size_t(n) > maxBytes) {
            ::close(fd);
            return std::nullopt;
        }
        // A read of 0 bytes marks the end of the file.
        if (n == 0) break;
        data.append(buffer, size_t(n));
    }
    ::close(fd);
    return data;
}

bool WriteWholeFile(const std::string& path, const std::string& bytes) {
    const int fd = ::open(Native(path).c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0666);
    if (fd < 0) return false;
    const bool written = WriteAll(fd, bytes);
    // The descriptor is closed whether or not the writes succeeded, and a failing close also makes
    // the result false.
    return ::close(fd) == 0 && written;
}

bool ReplaceFileWith(const std::string& path, const std::string& bytes) {
    const std::string target = Native(path);
    // The temporary sits beside the target, so "a/b.ini" gives "a/b.ini.tmp~" on the same file
    // system, and the rename can replace the target in one step.
    const std::string temp = target + ".tmp~";
    const int fd = ::open(temp.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0666);
    if (fd < 0) return false;
    // fsync puts the bytes on disk before the rename exposes them, so the target is not replaced
    // by data that is still only in memory.
    const bool written = WriteAll(fd, bytes) && ::fsync(fd) == 0;
    // Any failure here removes the temporary and leaves the target as it was.
    if (::close(fd) != 0 || !written || ::rename(temp.c_str(), target.c_str()) != 0) {
        ::unlink(temp.c_str());
        return false;
    }
    return true;
}

std::optional<std::uint64_t> FileSizeOf(const std::string& path) {
    struct stat st {};
    if (path.empty() || ::stat(Native(path).c_str(), &st) != 0 || !S_ISREG(st.st_mode)) {
        return std::nullopt;
    }
    return std::uint64_t(st.st_size);
}

bool CopyFileReplacing(const std::string& from, const std::string& to) {
    // The whole source is read into memory with no size limit before the destination is created or
    // emptied.
    const std::optional<std::string> bytes = ReadWholeFile(from);
    return bytes && WriteWholeFile(to, *bytes);
}
