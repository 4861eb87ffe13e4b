/*
 * POSIX versions of the archive input and the replacing output. FileInput reads with pread at
 * absolute offsets, so reads never depend on a shared file position. FileOutput writes to the
 * target path plus ".part~" and renames that file over the target in Commit; its destructor
 * unlinks the temporary file unless a commit succeeded. Each object owns its descriptor.
 */
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>

#include "arcreader/viv_files.h"

namespace viv {

namespace {

// Tests build Windows-style paths; here a backslash separates folders too.
std::string Native(std::string path) {
    for (char& c : path) {
        if (c == '\\') c = '/';
    }
    return path;
}

class FileInput : public Input {
  public:
    FileInput(int fd, std::uint64_t size) : fd_(fd), size_(size) {}
    ~FileInput() override { ::close(fd_); }
    std::uint64_t Size() const override { return size_; }
    bool ReadAt(std::uint64_t offset, void* out, std::size_t count) override {
        auto* bytes = static_cast<char*>(out);
        std::size_t done = 0;
        while (done < count) {
            const ssize_t n = ::pread(fd_, bytes + done, count - done, off_t(offset + done));
            // An interrupted call is retried. A return of 0 means the file ended before count
            // bytes arrived, so the read fails instead of looping forever.
            if (n < 0 && errno == EINTR) continue;
            if (n <= 0) return false;
            done += std::size_t(n);
        }
        return true;
    }

  private:
    int fd_;
    std::uint64_t size_;
};

class FileOutput : public ReplacingOutput {
  public:
    FileOutput(int fd, std::string temp, std::string target)
        : fd_(fd), temp_(std::move(temp)), target_(std::move(target)) {}
    ~FileOutput() override {
        if (fd_ >= 0) ::close(fd_);
        if (!committed_) ::unlink(temp_.c_str());
    }
    bool Write(const void* bytes, std::size_t count) override {
        const auto* p = static_cast<const char*>(bytes);
        std::size_t done = 0;
        while (done < count) {
            const ssize_t n = ::write(fd_, p + done, count - done);
            if (n < 0 && errno == EINTR) continue;
            if (n <= 0) return false;
            done += std::size_t(n);
        }
        return true;
    }
    bool Commit() override {
        const bool closed = ::close(fd_) == 0;
        // Setting fd_ to -1 keeps the destructor from closing the descriptor again. If the close
        // or the rename fails, committed_ stays false and the destructor removes the temporary
        // file.
        fd_ = -1;
        committed_ = closed && ::rename(temp_.c_str(), target_.c_str()) == 0;
        return committed_;
    }

  private:
    int fd_;
    std::string temp_, target_;
    bool committed_ = false;
};

}  // namespace

std::unique_ptr<Input> OpenInputFile(const std::string& path) {
    const int fd = ::open(Native(path).c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) return nullptr;
    struct stat st {};
    // A directory or any other file that is not regular is refused.
    if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) {
        ::close(fd);
        return nullptr;
    }
    return std::make_unique<FileInput>(fd, std::uint64_t(st.st_size));
}

std::unique_ptr<ReplacingOutput> CreateReplacingOutput(const std::string& targetPath) {
    const std::string target = Native(targetPath);
    const std::string temp = target + ".part~";
    // O_TRUNC empties a ".part~" file left from an earlier run; the 0666 mode is reduced by the
    // process umask.
    const int fd = ::open(temp.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0666);
    if (fd < 0) return nullptr;
    return std::make_unique<FileOutput>(fd, temp, target);
}

}  // namespace viv
