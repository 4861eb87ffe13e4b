/*
 * Packs and unpacks bit fields of records. RangeOf checks a field's width and bounds, then turns
 * them into the bytes the field spans, a shift and a value mask. ReadBits and WriteBits gather
 * those bytes little-endian into one 64-bit word, so every failure is thrown before a byte is read
 * or changed.
 */
#include "tablestore/tdb_bits.h"

#include <string>

#include "tablestore/tdb_error.h"

namespace {

struct BitRange {
    size_t firstByte;
    size_t byteCount;
    unsigned shift;
    uint64_t mask;
};

// Validates the field against the record before any byte is touched.
BitRange RangeOf(size_t recordSize, uint32_t offset, uint32_t width) {
    CheckPackableWidth(width);
    // A zero-width field spans no bytes, so callers read 0 and write nothing.
    if (width == 0) return {0, 0, 0, 0};
    const uint64_t end = uint64_t(offset) + width;  // one past the field's last bit
    if ((end + 7) / 8 > recordSize) throw TdbError("Field lies outside its record");
    const size_t first = offset / 8;
    // Example: offset 13, width 10 gives end 23, bytes 1 and 2, shift 5 and mask 0x3FF. A width of
    // at most 56 plus a shift of at most 7 spans at most 8 bytes, which fits one word.
    return {first, size_t((end - 1) / 8 - first + 1), offset % 8, (uint64_t(1) << width) - 1};
}

uint64_t Gather(const uint8_t* p, size_t count) {
    uint64_t v = 0;
    for (size_t i = 0; i < count; ++i)
        v |= uint64_t(p[i]) << (8 * i);
    return v;
}

}  // namespace

void CheckPackableWidth(uint32_t width) {
    const uint64_t bytes = (uint64_t(width) + 7) / 8;
    if (bytes >= 8) {
        throw TdbError("Buffer size is larger than 56 bits: " + std::to_string(bytes));
    }
}

int64_t ReadBits(std::span<const uint8_t> record, uint32_t offset, uint32_t width, bool isSigned) {
    const BitRange r = RangeOf(record.size(), offset, width);
    if (r.byteCount == 0) return 0;
    const uint64_t v = (Gather(record.data() + r.firstByte, r.byteCount) >> r.shift) & r.mask;
    // A set top bit fills every bit above the field with ones.
    if (isSigned && (v >> (width - 1)) & 1) return int64_t(v | ~r.mask);
    return int64_t(v);
}

void WriteBits(std::span<uint8_t> record, uint32_t offset, uint32_t width, int64_t value) {
    const BitRange r = RangeOf(record.size(), offset, width);
    if (r.byteCount == 0) return;
    uint8_t* p = record.data() + r.firstByte;
    const uint64_t fieldMask = r.mask << r.shift;
    const uint64_t bits = (uint64_t(value) & r.mask) << r.shift;
    const uint64_t merged = (Gather(p, r.byteCount) & ~fieldMask) | bits;
    for (size_t i = 0; i < r.byteCount; ++i)
        p[i] = uint8_t(merged >> (8 * i));
}
