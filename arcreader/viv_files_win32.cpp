/*
 * Windows versions of the archive input and the replacing output, taking ANSI paths and converting
 * them to wide text. FileInput reads at explicit offsets given through OVERLAPPED. FileOutput
 * writes to the target plus ".part~", and Commit closes it and moves it over the target. The
 * destructor closes a still-open handle and deletes the temporary file unless a commit succeeded.
 */
#include <windows.h>

#include <algorithm>

#include "arcreader/viv_files.h"

namespace viv {

namespace {

// Paths come in the ANSI code page, as the program holds them.
std::wstring Wide(const std::string& ansi) {
    if (ansi.empty()) return {};
    // The first call, with no buffer, returns the wide length. A failed conversion gives 0 and
    // therefore an empty result.
    const int n = MultiByteToWideChar(CP_ACP, 0, ansi.data(), int(ansi.size()), nullptr, 0);
    std::wstring wide(std::size_t(std::max(n, 0)), L'\0');
    if (n > 0) MultiByteToWideChar(CP_ACP, 0, ansi.data(), int(ansi.size()), wide.data(), n);
    return wide;
}

class FileInput : public Input {
  public:
    FileInput(HANDLE file, std::uint64_t size) : file_(file), size_(size) {}
    ~FileInput() override { CloseHandle(file_); }
    std::uint64_t Size() const override { return size_; }
    bool ReadAt(std::uint64_t offset, void* out, std::size_t count) override {
        auto* bytes = static_cast<char*>(out);
        std::size_t done = 0;
        while (done < count) {
            // Each pass states its own position. Example: where = 0x100000010 gives Offset 0x10
            // and OffsetHigh 1.
            OVERLAPPED at{};
            const std::uint64_t where = offset + done;
            at.Offset = DWORD(where);
            at.OffsetHigh = DWORD(where >> 32);
            // Chunks are capped at 1 GiB so the count fits a DWORD. A read that returns 0 bytes
            // means the file ended early, so ReadAt fails instead of spinning.
            const DWORD chunk = DWORD(std::min<std::size_t>(count - done, 1u << 30));
            DWORD got = 0;
            if (!ReadFile(file_, bytes + done, chunk, &got, &at) || got == 0) return false;
            done += got;
        }
        return true;
    }

  private:
    HANDLE file_;
    std::uint64_t size_;
};

class FileOutput : public ReplacingOutput {
  public:
    FileOutput(HANDLE file, std::wstring temp, std::wstring target)
        : file_(file), temp_(std::move(temp)), target_(std::move(target)) {}
    ~FileOutput() override {
        if (file_ != INVALID_HANDLE_VALUE) CloseHandle(file_);
        if (!committed_) DeleteFileW(temp_.c_str());
    }
    bool Write(const void* bytes, std::size_t count) override {
        const auto* p = static_cast<const char*>(bytes);
        std::size_t done = 0;
        while (done < count) {
            // The same 1 GiB cap applies here; a write that reports 0 bytes ends the loop with
            // failure.
            const DWORD chunk = DWORD(std::min<std::size_t>(count - done, 1u << 30));
            DWORD written = 0;
            if (!WriteFile(file_, p + done, chunk, &written, nullptr) || written == 0) return false;
            done += written;
        }
        return true;
    }
    bool Commit() override {
        // The handle must be closed before the move, because the file was opened with share mode
        // 0. MOVEFILE_REPLACE_EXISTING lets the temporary file take the place of an existing
        // target.
        const bool closed = CloseHandle(file_) != 0;
        file_ = INVALID_HANDLE_VALUE;
        committed_ = closed && MoveFileExW(temp_.c_str(), target_.c_str(),
                                           MOVEFILE_REPLACE_EXISTING | MOVEFILE_WRITE_THROUGH);
        return committed_;
    }

  private:
    HANDLE file_;
    std::wstring temp_, target_;
    bool committed_ = false;
};

}  // namespace

std::unique_ptr<Input> OpenInputFile(const std::string& path) {
    if (path.empty()) return nullptr;
    // The share flags let other processes keep the archive open for reading or writing while it is
    // read here.
    HANDLE file = CreateFileW(Wide(path).c_str(), GENERIC_READ, FILE_SHARE_READ | FILE_SHARE_WRITE,
                              nullptr, OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr);
    if (file == INVALID_HANDLE_VALUE) return nullptr;
    LARGE_INTEGER size{};
    // GetFileSizeEx gives a signed size, so a negative value is refused before it is widened to
    // unsigned.
    if (!GetFileSizeEx(file, &size) || size.QuadPart < 0) {
        CloseHandle(file);
        return nullptr;
    }
    return std::make_unique<FileInput>(file, std::uint64_t(size.QuadPart));
}

std::unique_ptr<ReplacingOutput> CreateReplacingOutput(const std::string& targetPath) {
    if (targetPath.empty()) return nullptr;
    const std::wstring target = Wide(targetPath);
    const std::wstring temp = target + L".part~";
    // CREATE_ALWAYS truncates a leftover temporary file, and share mode 0 keeps other processes
    // out until Commit closes the handle.
    HANDLE file = CreateFileW(temp.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS,
                              FILE_ATTRIBUTE_NORMAL, nullptr);
    if (file == INVALID_HANDLE_VALUE) return nullptr;
    return std::make_unique<FileOutput>(file, temp, target);
}

}  // namespace viv
