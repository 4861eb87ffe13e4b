/*
 * Backs the test memory image: writes land at their offset from the base, and reads log
 * themselves, pad the output to the full count with spaces and deliver only bytes inside the
 * image.
 */
#include "tests/unit/matchdata/memory_image.h"

void MemoryImage::Put(std::uint32_t address, const std::string& bytes) {
    bytes_.replace(address - base_, bytes.size(), bytes);
}

void MemoryImage::PutWord(std::uint32_t address, unsigned value) {
    // Low byte first, so 3600 is stored as 0x10, 0x0E.
    Put(address, std::string{char(value & 0xFF), char((value >> 8) & 0xFF)});
}

std::int32_t MemoryImage::Read(std::uint32_t address, std::uint32_t count, std::string& out) {
    reads.emplace_back(address, count);
    out.assign(count, ' ');
    if (address < base_ || address - base_ >= bytes_.size()) return 0;
    const std::size_t from = address - base_;
    const std::size_t got = std::min<std::size_t>(count, bytes_.size() - from);
    out.replace(0, got, bytes_, from, got);
    return std::int32_t(got);
}
