/*
 * Windows are looked up in the list the test added. OpenProcess hands out increasing handles that
 * stay in a set until CloseProcess, and reads, writes and region queries reach the byte image only
 * through an open handle. Mapped and Readable judge each access from base_, the image size and
 * readable_, which HideTail lowers; unreadableRead and shortReads change how a read into the
 * hidden tail comes back. Reads and queries are counted before any check, and writes are logged
 * once the handle is known.
 */
#include "tests/unit/support/fake_game_process.h"

#include <algorithm>
#include <cstring>

void FakeGameProcess::AddWindow(const std::string& className, const std::string& title,
                                std::uint32_t processId) {
    windows_.push_back({className, title, processId});
}

void FakeGameProcess::ServeImage(std::string image, std::uint64_t base) {
    image_ = std::move(image);
    base_ = base;
    readable_ = image_.size();
}

bool FakeGameProcess::Mapped(std::uint64_t address, std::size_t count) const {
    // address >= base_ is checked first so the subtraction cannot wrap, and count is compared with
    // the bytes left rather than added, so a huge count cannot overflow. A zero-length access at
    // the image's end counts as mapped.
    return address >= base_ && address - base_ <= image_.size() &&
           count <= image_.size() - (address - base_);
}

bool FakeGameProcess::Readable(std::uint64_t address, std::size_t count) const {
    // Mapped already bounds offset plus count by the image size, so this sum cannot overflow.
    return Mapped(address, count) && address - base_ + count <= readable_;
}

WindowRef FakeGameProcess::FindTopWindow(const std::string& className, const std::string& title) {
    for (std::size_t i = 0; i < windows_.size(); ++i) {
        const Window& w = windows_[i];
        // A WindowRef is the list index plus one, so 0 means no window. An empty className matches
        // any class.
        if (w.title == title && (className.empty() || w.className == className)) return i + 1;
    }
    return 0;
}

std::uint32_t FakeGameProcess::WindowProcessId(WindowRef window) {
    if (window == 0 || window > windows_.size()) return 0;
    return windows_[window - 1].processId;
}

ProcessRef FakeGameProcess::OpenProcess(std::uint32_t processId) {
    // Only kGameProcessId opens. Handles start at 0x100, grow by one and are never reused, so a
    // stale handle stays closed.
    if (refuseOpen || processId != kGameProcessId) return 0;
    ++opens;
    handles_.insert(nextHandle_);
    return nextHandle_++;
}

void FakeGameProcess::CloseProcess(ProcessRef process) {
    handles_.erase(process);
}

std::size_t FakeGameProcess::ReadMemory(ProcessRef process, std::uint64_t address, void* buffer,
                                        std::size_t count) {
    ++reads;
    readLog.push_back({address, count});
    if (!handles_.count(process)) return 0;
    // Under ReadsBytes, a read into the hidden tail copies the image's bytes as they stand.
    if (Readable(address, count) ||
        (Mapped(address, count) && unreadableRead == UnreadableRead::ReadsBytes)) {
        std::memcpy(buffer, image_.data() + (address - base_), count);
        return count;
    }
    // Short read example: with readable_ at 0x100, a read of 0x20 bytes at base + 0xF0 delivers
    // 0x10 bytes. A read that starts in the hidden tail or past the image gets 0.
    if (!shortReads || address < base_ || address - base_ >= readable_) return 0;
    const std::size_t got =
        std::size_t(std::min<std::uint64_t>(count, readable_ - (address - base_)));
    std::memcpy(buffer, image_.data() + (address - base_), got);
    return got;
}

std::size_t FakeGameProcess::WriteMemory(ProcessRef process, std::uint64_t address,
                                         const void* data, std::size_t count) {
    if (!handles_.count(process)) return 0;
    // The write is logged before the range check, so a refused write still shows in writes.
    writes.push_back({address, std::string(static_cast<const char*>(data), count)});
    // Only bytes below readable_ can be written, whatever unreadableRead says.
    if (!Readable(address, count)) return 0;
    std::memcpy(image_.data() + (address - base_), data, count);
    return count;
}

std::optional<MemoryRegion> FakeGameProcess::QueryRegion(ProcessRef process,
                                                         std::uint64_t address) {
    ++queries;
    if (!handles_.count(process)) return std::nullopt;
    const std::uint64_t end = base_ + image_.size();
    const std::uint64_t readableEnd = base_ + readable_;
    // The regions tile the address space: below the image, the readable part, the hidden tail
    // (never returned when nothing is hidden) and a fixed-size region past the end.
    if (address < base_) return MemoryRegion{0, base_, false, false};
    if (address < readableEnd) return MemoryRegion{base_, readable_, true, true};
    if (address < end) return MemoryRegion{readableEnd, end - readableEnd, true, false};
    return MemoryRegion{end, 0x10000000, false, false};
}

std::string FakeGameProcess::FirstModuleFileName(ProcessRef process) {
    return handles_.count(process) ? exePath : std::string();
}
