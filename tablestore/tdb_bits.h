#pragma once
// Bit packing of record fields and the little-endian words of the file.
// Bit b of a record is bit (b mod 8) of its byte (b div 8); a field of width w at offset o holds
// bit i of its value at record bit o + i. Values are packed and unpacked for widths up to 56.

#include <cstddef>
#include <cstdint>
#include <span>

// Throws TdbError "Buffer size is larger than 56 bits: %d" (the bytes the field spans) when
// width > 56, and TdbError when the field's bytes are not all inside the record. Only the bytes
// of the field's own bit range are read.
int64_t ReadBits(std::span<const uint8_t> record, uint32_t offset, uint32_t width, bool isSigned);

// Stores the low `width` bits of value (two's complement for a negative value); every other bit
// of the bytes touched keeps its value. Fails as ReadBits does, before anything is changed.
void WriteBits(std::span<uint8_t> record, uint32_t offset, uint32_t width, int64_t value);

// Throws the 56-bit failure for a width that cannot be packed.
void CheckPackableWidth(uint32_t width);

inline uint16_t ReadLE16(const uint8_t* p) {
    return uint16_t(p[0] | uint32_t(p[1]) << 8);
}
inline uint32_t ReadLE32(const uint8_t* p) {
    return uint32_t(p[0]) | uint32_t(p[1]) << 8 | uint32_t(p[2]) << 16 | uint32_t(p[3]) << 24;
}
inline void WriteLE16(uint8_t* p, uint16_t v) {
    p[0] = uint8_t(v);
    p[1] = uint8_t(v >> 8);
}
inline void WriteLE32(uint8_t* p, uint32_t v) {
    for (int i = 0; i < 4; ++i)
        p[i] = uint8_t(v >> (8 * i));
}
