/*
 * Standard base64. Encoding packs each three bytes into a 24-bit group and emits four 6-bit
 * alphabet indexes, padding a short last group with "=". Decoding reverses this one four-character
 * group at a time.
 */
#include "gameaccess/base64.h"

#include <cstdint>

namespace {

constexpr char kAlphabet[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";

uint32_t CharValue(char c) {
    if (c >= 'A' && c <= 'Z') return uint32_t(c - 'A');
    if (c >= 'a' && c <= 'z') return uint32_t(c - 'a' + 26);
    if (c >= '0' && c <= '9') return uint32_t(c - '0' + 52);
    if (c == '+') return 62;
    if (c == '/') return 63;
    return 64;
}

}  // namespace

std::string Base64Encode(const std::string& bytes) {
    std::string text;
    // Four characters per started group of three: 5 bytes become 8 characters.
    text.reserve((bytes.size() + 2) / 3 * 4);
    for (size_t i = 0; i < bytes.size(); i += 3) {
        const size_t n = bytes.size() - i;
        const uint32_t b0 = uint8_t(bytes[i]);
        const uint32_t b1 = n > 1 ? uint8_t(bytes[i + 1]) : 0;
        const uint32_t b2 = n > 2 ? uint8_t(bytes[i + 2]) : 0;
        const uint32_t group = (b0 << 16) | (b1 << 8) | b2;
        text += kAlphabet[(group >> 18) & 63];
        text += kAlphabet[(group >> 12) & 63];
        // Example: "Ma" (n = 2) makes the group 0x4D6100, whose indexes 19, 22 and 4 give "TWE",
        // followed by one "=".
        text += n > 1 ? kAlphabet[(group >> 6) & 63] : '=';
        text += n > 2 ? kAlphabet[group & 63] : '=';
    }
    return text;
}

std::string Base64Decode(const std::string& text) {
    std::string bytes;
    bytes.reserve(text.size() / 4 * 3);
    for (size_t i = 0; i + 4 <= text.size(); i += 4) {
        const uint32_t a = CharValue(text[i]);
        const uint32_t b = CharValue(text[i + 1]);
        const uint32_t c = CharValue(text[i + 2]);
        const uint32_t d = CharValue(text[i + 3]);
        bytes += char(((a << 2) | (b >> 4)) & 0xFF);
        // Decoding "TWE=" yields 77 ('M') first; the third character is not "=", so 97 ('a')
        // follows, and the "=" in fourth place stops the group there.
        if (text[i + 2] == '=') continue;
        bytes += char(((b << 4) | (c >> 2)) & 0xFF);
        if (text[i + 3] == '=') continue;
        bytes += char(((c << 6) | d) & 0xFF);
    }
    return bytes;
}
