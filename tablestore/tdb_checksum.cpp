#include "tablestore/tdb_checksum.h"

namespace {

constexpr uint32_t kPolynomial = 0x04C11DB7u;

constexpr CrcTable MakeTable() {
    CrcTable table{};
    for (uint32_t a = 0; a < 256; ++a) {
        uint32_t crc = a << 24;
        for (int bit = 0; bit < 8; ++bit) {
            crc = (crc & 0x80000000u) ? (crc << 1) ^ kPolynomial : crc << 1;
        }
        table[a] = crc;
    }
    return table;
}

constexpr CrcTable kTable = MakeTable();

}  // namespace

const CrcTable& BuildCrcTable() {
    return kTable;
}

uint32_t CalcCrc(const uint8_t* bytes, size_t length, uint32_t seed) {
    uint32_t crc = seed;
    for (size_t i = 0; i < length; ++i)
        crc = kTable[(crc >> 24) ^ bytes[i]] ^ (crc << 8);
    return crc;
}

uint32_t CalcSum(const uint8_t* bytes, size_t length) {
    uint32_t sum = 0;
    for (size_t i = 0; i < length; ++i)
        sum += bytes[i];
    return sum;
}
