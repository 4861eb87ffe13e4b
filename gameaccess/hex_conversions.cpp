#include "gameaccess/hex_conversions.h"

namespace {

int HexDigit(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    return -1;
}

constexpr char kDigits[] = "0123456789ABCDEF";

std::string PadTwo(int32_t value) {
    std::string text = std::to_string(value);
    return text.size() == 1 ? "0" + text : text;
}

}  // namespace

std::string HexToBytes(const std::string& hex) {
    const std::string text = hex.size() % 2 ? "0" + hex : hex;
    std::string bytes;
    bytes.reserve(text.size() / 2);
    for (size_t i = 0; i < text.size(); i += 2) {
        const int high = HexDigit(text[i]);
        const int low = HexDigit(text[i + 1]);
        if (high < 0 || low < 0) return {};
        bytes += char(high * 16 + low);
    }
    return bytes;
}

std::string BytesToHex(const std::string& bytes) {
    std::string hex;
    hex.reserve(bytes.size() * 2);
    for (unsigned char b : bytes) {
        hex += kDigits[b >> 4];
        hex += kDigits[b & 15];
    }
    return hex;
}

std::string ReverseHexBytes(const std::string& hex) {
    const std::string text = hex.size() % 2 ? "0" + hex : hex;
    std::string reversed;
    reversed.reserve(text.size());
    for (size_t i = text.size(); i >= 2; i -= 2) reversed.append(text, i - 2, 2);
    return reversed;
}

std::string BytesToHexBE(const std::string& bytes) { return ReverseHexBytes(BytesToHex(bytes)); }

int32_t BytesToIntLE(const std::string& bytes) { return HexToInt(BytesToHexBE(bytes)); }

int32_t HexToInt(const std::string& hex) {
    uint64_t value = 0;
    for (char c : hex) {
        const int digit = HexDigit(c);
        if (digit < 0) return 0;
        value = value * 16 + uint64_t(digit);
        if (value > 0xFFFFFFFFu) return 0;
    }
    return int32_t(uint32_t(value));
}

std::string SecondsToMinSec(int32_t seconds) {
    const int32_t minutes = seconds / 60;  // rounds toward zero, as the seconds keep n's sign
    return PadTwo(minutes) + ":" + PadTwo(seconds - 60 * minutes);
}
