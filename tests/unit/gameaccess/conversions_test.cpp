/*
 * Checks the byte, hex, integer, time and Base64 conversion helpers against tables of inputs and
 * the results they must give. Each table row is passed to one function and compared, with the
 * input streamed into the failure message so a failing row can be told apart. B builds byte
 * strings from integer lists so that zero bytes and values above 0x7F are easy to write. The
 * Base64 round trip runs through every length from 0 to 299, so each padding case is met many
 * times.
 */
#include <gtest/gtest.h>

#include "gameaccess/base64.h"
#include "gameaccess/hex_conversions.h"

namespace {

// char(b) keeps zero and values above 0x7F as single bytes, which plain string literals make
// awkward.
std::string B(std::initializer_list<int> bytes) {
    std::string s;
    for (int b : bytes) s += char(b);
    return s;
}

TEST(HexConversions, HexToBytes) {
    const struct {
        std::string hex;
        std::string bytes;
    } cases[] = {
        {"", ""},
        {"ABC", B({0x0A, 0xBC})},  // odd text gets a leading 0
        {"0G", ""},                // one bad pair spoils the whole result
        {"a1", B({0xA1})},
        {"00ff10", B({0x00, 0xFF, 0x10})},
        {"12 4", ""},
    };
    for (const auto& c : cases) EXPECT_EQ(HexToBytes(c.hex), c.bytes) << c.hex;
}

TEST(HexConversions, BytesToHexAndReverse) {
    EXPECT_EQ(BytesToHex(B({0x00, 0x0F, 0xFF})), "000FFF");
    EXPECT_EQ(BytesToHex(""), "");
    EXPECT_EQ(ReverseHexBytes("A1B2C3D4"), "D4C3B2A1");
    EXPECT_EQ(ReverseHexBytes("ABC"), "BC0A");
    EXPECT_EQ(ReverseHexBytes(""), "");
    EXPECT_EQ(ReverseHexBytes("zz12"), "12zz");  // characters are not checked
    EXPECT_EQ(BytesToHexBE(B({0x34, 0x12})), "1234");
}

// Digits beyond eight are accepted only while the value stays within 32 bits: "000000001" gives 1
// and "00000000FFFFFFFF" gives -1, but "100000000" gives 0; eight digits with the top bit set read
// as negative.
TEST(HexConversions, HexToInt) {
    const struct {
        std::string hex;
        int32_t value;
    } cases[] = {
        {"", 0},         {"00", 0},          {"1F", 31},         {"1f", 31},
        {"000000001", 1}, {"100000000", 0}, {" 1F", 0},         {"-1", 0},
        {"0x1F", 0},     {"FFFFFFFF", -1},  {"80000000", INT32_MIN}, {"7FFFFFFF", INT32_MAX},
        {"00000000FFFFFFFF", -1},
    };
    for (const auto& c : cases) EXPECT_EQ(HexToInt(c.hex), c.value) << "'" << c.hex << "'";
}

TEST(HexConversions, BytesToIntLE) {
    // Bytes are little-endian, so 0x34 0x12 gives 0x1234 = 4660; a fifth byte is allowed only when
    // it is zero.
    EXPECT_EQ(BytesToIntLE(B({0xFF, 0xFF, 0xFF, 0xFF})), -1);
    EXPECT_EQ(BytesToIntLE(B({0x34, 0x12})), 4660);
    EXPECT_EQ(BytesToIntLE(""), 0);
    EXPECT_EQ(BytesToIntLE(B({0x78, 0x56, 0x34, 0x12, 0x00})), 0x12345678);
    EXPECT_EQ(BytesToIntLE(B({0x78, 0x56, 0x34, 0x12, 0x01})), 0);
}

// Minutes are not wrapped at 60: 6000 seconds give "100:00", and 725 = 12 × 60 + 5 gives "12:05".
TEST(HexConversions, SecondsToMinSec) {
    const struct {
        int32_t seconds;
        const char* text;
    } cases[] = {{0, "00:00"}, {65, "01:05"}, {725, "12:05"}, {6000, "100:00"}, {-75, "-1:-15"},
                 {-5, "00:-5"}, {1200, "20:00"}};
    for (const auto& c : cases) EXPECT_EQ(SecondsToMinSec(c.seconds), c.text) << c.seconds;
}

TEST(Base64, EncodeGroups) {
    EXPECT_EQ(Base64Encode(""), "");
    EXPECT_EQ(Base64Encode("f"), "Zg==");
    EXPECT_EQ(Base64Encode("fo"), "Zm8=");
    EXPECT_EQ(Base64Encode("foo"), "Zm9v");
    EXPECT_EQ(Base64Encode("foobar"), "Zm9vYmFy");
    EXPECT_EQ(Base64Encode(B({0xFB, 0xFF, 0x00})), "+/8A");
}

TEST(Base64, DecodeRules) {
    const struct {
        std::string text;
        std::string bytes;
    } cases[] = {
        {"", ""},
        {"Zg==", "f"},
        {"Zm8=", "fo"},
        {"Zm9vYmFy", "foobar"},
        {"Zm9vYm", "foo"},     // a last group of two characters is ignored
        {"Zg==Zm9v", "ffoo"},  // "=" shortens only its own group
        {"+/8A", B({0xFB, 0xFF, 0x00})},
    };
    for (const auto& c : cases) EXPECT_EQ(Base64Decode(c.text), c.bytes) << c.text;
}

TEST(Base64, RoundTripOfEveryLength) {
    std::string bytes;
    for (int n = 0; n < 300; ++n) {
        EXPECT_EQ(Base64Decode(Base64Encode(bytes)), bytes) << n;
        // Each started group of 3 bytes becomes 4 characters: 4 bytes give (4 + 2) / 3 × 4 = 8.
        EXPECT_EQ(Base64Encode(bytes).size(), (bytes.size() + 2) / 3 * 4);
        bytes += char(n * 37 + 11);
    }
}

}  // namespace
