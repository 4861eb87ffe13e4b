// The fuzzer's bytes are an archive held in memory; the directory is read and, when sound,
// every entry it names is extracted, so each check and copy runs on hostile offsets and sizes.
#include <cstdint>
#include <cstring>
#include <span>

#include "arcreader/viv_archive.h"

namespace {

class MemoryInput : public viv::Input {
  public:
    MemoryInput(const std::uint8_t* data, std::size_t size) : data_(data), size_(size) {}
    std::uint64_t Size() const override { return size_; }
    bool ReadAt(std::uint64_t offset, void* out, std::size_t count) override {
        if (offset > size_ || count > size_ - offset) return false;
        std::memcpy(out, data_ + offset, count);
        return true;
    }

  private:
    const std::uint8_t* data_;
    std::size_t size_;
};

class CountingSink : public viv::Sink {
  public:
    bool Write(const void*, std::size_t count) override {
        written += count;
        return true;
    }
    std::uint64_t written = 0;
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    std::vector<viv::Entry> entries;
    const std::size_t header = size < viv::kMaxHeader ? size : viv::kMaxHeader;
    if (viv::ParseDirectory(std::span(data, header), size, entries) != viv::Status::Ok) {
        entries.clear();
    }
    MemoryInput input(data, size);
    for (const viv::Entry& entry : entries) {
        CountingSink sink;
        if (viv::ExtractEntry(input, entry.name, sink) != viv::Status::Ok) __builtin_trap();
        if (sink.written > size) __builtin_trap();
    }
    CountingSink sink;
    viv::ExtractEntry(input, "nhl2009PC.tdb", sink);
    return 0;
}
