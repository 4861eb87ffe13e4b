/*
 * Table-driven CRC and byte sum for the file checksums; the table is built at compile time and
 * shared by BuildCrcTable and CalcCrc.
 */
#include "tablestore/tdb_checksum.h"

namespace {

constexpr uint32_t kPolynomial = 0x04C11DB7u;

constexpr CrcTable MakeTable() {
    CrcTable table{};
    for (uint32_t a = 0; a < 256; ++a) {
        // Each table entry is the register after shifting byte a through eight steps, most
        // significant bit first.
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

// The checksums run over whole files at every save; the fuzzer's coverage counters on these
// loops would only slow it down.
#if defined(__clang__)
#define TDB_NO_COVERAGE __attribute__((no_sanitize("coverage")))
#else
#define TDB_NO_COVERAGE
#endif

TDB_NO_COVERAGE uint32_t CalcCrc(const uint8_t* bytes, size_t length, uint32_t seed) {
    const uint32_t* table = kTable.data();
    uint32_t crc = seed;
    for (const uint8_t* end = bytes + length; bytes != end; ++bytes) {
        // The register's top byte, mixed with the next input byte, picks the entry that applies
        // eight steps at once.
        crc = table[(crc >> 24) ^ *bytes] ^ (crc << 8);
    }
    return crc;
}

TDB_NO_COVERAGE uint32_t CalcSum(const uint8_t* bytes, size_t length) {
    uint32_t sum = 0;
    for (const uint8_t* end = bytes + length; bytes != end; ++bytes)
        sum += *bytes;
    return sum;
}
