#pragma once
// The checksums of the two file variants: CRC-32/MPEG-2 (polynomial 0x04C11DB7, most significant
// bit first, initial value 0xFFFFFFFF, no reflection, no final XOR) and a wrapping byte sum.

#include <array>
#include <cstddef>
#include <cstdint>

using CrcTable = std::array<uint32_t, 256>;

// The 256-entry table; built once, at compile time.
const CrcTable& BuildCrcTable();

// Continues the CRC register `seed` over the bytes; over zero bytes it gives the seed.
uint32_t CalcCrc(const uint8_t* bytes, size_t length, uint32_t seed = 0xFFFFFFFFu);

// The unsigned bytes added into a 32-bit total that wraps around.
uint32_t CalcSum(const uint8_t* bytes, size_t length);
