// Bit packing of record fields and the two checksums.
#include <gtest/gtest.h>

#include <random>
#include <string>
#include <vector>

#include "tablestore/tdb_bits.h"
#include "tablestore/tdb_checksum.h"
#include "tablestore/tdb_error.h"
#include "tests/fixtures/tdb_fixture.h"

namespace {

// One field read: the record's bytes, the field's first bit and bit count, whether its top bit is
// a sign bit, and the value expected.
struct ReadCase {
    std::vector<uint8_t> record;
    uint32_t offset, width;
    bool isSigned;
    int64_t expected;
};

TEST(ReadBits, UnpacksFieldsAsLaidOut) {
    // Bits count up from the lowest bit of byte 0. At offset 4 with width 8 over AB CD, byte 0's
    // high nibble A becomes the low nibble and byte 1's low nibble D the high one, giving 0xDA.
    const ReadCase cases[] = {
        {{0x08}, 0, 4, true, -8},         // bits 1000, signed
        {{0x08}, 0, 4, false, 8},         // the same bits, unsigned
        {{0xF0, 0xFF}, 4, 12, true, -1},  // 12 bits set, signed
        {{0x34, 0x12}, 0, 16, false, 0x1234},
        {{0xAB, 0xCD}, 4, 8, false, 0xDA},  // across a byte border
        {{0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF}, 0, 56, false, (int64_t(1) << 56) - 1},
        {{0x80, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0x7F}, 7, 56, false, (int64_t(1) << 56) - 1},
        {{0xFF}, 3, 0, false, 0},         // a field of no bits
        {{0x00, 0x80}, 15, 1, false, 1},  // the record's last bit
    };
    for (const auto& c : cases) {
        // Exactly the record's bytes: a read past them shows under AddressSanitizer.
        const std::vector<uint8_t> record = c.record;
        EXPECT_EQ(ReadBits(record, c.offset, c.width, c.isSigned), c.expected)
            << "offset " << c.offset << " width " << c.width;
    }
}

TEST(ReadBits, RefusesWideAndOutlyingFields) {
    std::vector<uint8_t> record(16, 0);
    for (uint32_t width : {57u, 64u}) {
        try {
            ReadBits(record, 0, width, false);
            ADD_FAILURE() << "width " << width << " was read";
        } catch (const TdbError& e) {
            // 56 bits is the widest field, and both wider widths give this one text.
            EXPECT_STREQ(e.what(), "Buffer size is larger than 56 bits: 8");
        }
    }
    EXPECT_THROW(ReadBits(record, 0, 0xFFFFFFFFu, false), TdbError);
    // The record holds 128 bits, so offset 121 with width 8 ends at bit 129. Offset 120 with width
    // 8 ends exactly at 128 and passes.
    EXPECT_THROW(ReadBits(record, 121, 8, false), TdbError);  // one bit past the end
    // Offset plus width overflows 32 bits here, and the read must still be refused.
    EXPECT_THROW(ReadBits(record, 0xFFFFFFF0u, 32, false), TdbError);
    EXPECT_NO_THROW(ReadBits(record, 120, 8, false));
}

TEST(WriteBits, ChangesOnlyTheFieldsBits) {
    // Field bits 4 to 15 are all set by -1, so byte 0 keeps its low nibble A, giving FA, and byte
    // 1 becomes FF.
    std::vector<uint8_t> record = {0x0A, 0xB0};  // bits outside a 12-bit field at 4 set
    WriteBits(record, 4, 12, -1);
    EXPECT_EQ(record, (std::vector<uint8_t>{0xFA, 0xFF}));

    record = {0xFF, 0xFF};
    WriteBits(record, 4, 8, 0);
    EXPECT_EQ(record, (std::vector<uint8_t>{0x0F, 0xF0}));

    record = {0};
    // 300 is 0x12C, and its low byte 0x2C is 44.
    WriteBits(record, 0, 8, 300);  // keeps the low 8 bits
    EXPECT_EQ(record[0], 44);

    record = {0x55, 0x55};
    EXPECT_THROW(WriteBits(record, 0, 64, 1), TdbError);
    // Offset 10 plus width 8 ends at bit 18, past the 16 bits held.
    EXPECT_THROW(WriteBits(record, 10, 8, 1), TdbError);
    EXPECT_EQ(record, (std::vector<uint8_t>{0x55, 0x55}));  // untouched by failed writes
}

TEST(WriteBits, RoundTripsRandomFields) {
    std::mt19937_64 random(7);
    for (int i = 0; i < 2000; ++i) {
        std::vector<uint8_t> record(12);
        for (auto& b : record)
            b = uint8_t(random());
        const std::vector<uint8_t> before = record;
        const uint32_t width = uint32_t(random() % 57);
        // The width runs from 0 to 56, and the offset is chosen so the field ends at or before bit
        // 96, the length of the 12 bytes.
        const uint32_t offset = uint32_t(random() % (96 - width + 1));
        const int64_t value = int64_t(random());
        WriteBits(record, offset, width, value);
        const uint64_t mask = width == 0 ? 0 : (uint64_t(1) << width) - 1;
        ASSERT_EQ(uint64_t(ReadBits(record, offset, width, false)), uint64_t(value) & mask);
        // Every bit outside the field must match the record as it was before the write.
        for (uint32_t bit = 0; bit < 96; ++bit) {
            if (bit >= offset && bit < offset + width) continue;
            ASSERT_EQ((record[bit / 8] >> (bit % 8)) & 1, (before[bit / 8] >> (bit % 8)) & 1);
        }
    }
}

TEST(Crc, MatchesThePublishedCheckValueAndABitwiseComputation) {
    const std::string check = "123456789";
    const auto* p = reinterpret_cast<const uint8_t*>(check.data());
    EXPECT_EQ(CalcCrc(p, check.size()), 0x0376E6E7u);
    // With no bytes, CalcCrc returns its seed, whose default is 0xFFFFFFFF. So a CRC over split
    // data continues by passing the first part's CRC as the seed.
    EXPECT_EQ(CalcCrc(p, 0), 0xFFFFFFFFu);  // zero bytes: the seed
    EXPECT_EQ(CalcCrc(p, 0, 0x12345678u), 0x12345678u);
    EXPECT_EQ(CalcCrc(p + 4, 5, CalcCrc(p, 4)), CalcCrc(p, 9));  // continued
    EXPECT_EQ(BuildCrcTable()[1], 0x04C11DB7u);

    std::mt19937 random(3);
    std::vector<uint8_t> data(4099);
    for (auto& b : data)
        b = uint8_t(random());
    // 4099 random bytes are checked against the fixture's separate CRC computation.
    EXPECT_EQ(CalcCrc(data.data(), data.size()), tdbfixture::Crc32Mpeg2(data.data(), data.size()));
}

TEST(ByteSum, WrapsAround) {
    const std::vector<uint8_t> ones(0x1000000 + 3, 0xFF);
    EXPECT_EQ(CalcSum(ones.data(), 0), 0u);
    // Bytes add as unsigned values, so two 0xFF bytes make 0x1FE.
    EXPECT_EQ(CalcSum(ones.data(), 2), 0x1FEu);
    EXPECT_EQ(CalcSum(ones.data(), ones.size()), uint32_t(uint64_t(0xFF) * ones.size()));
}

}  // namespace
