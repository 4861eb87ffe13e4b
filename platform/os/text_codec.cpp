/*
 * Converts between Windows-1252 bytes and UTF-8 with no system call, so the native tests behave
 * the same everywhere. The free conversion functions go to whichever codec Os() holds. Bytes below
 * 0x80 and from 0xA0 up equal their code points, so only the 32 bytes from 0x80 to 0x9F go through
 * the table: by index one way, by search the other. The UTF-8 decoder turns each bad byte into
 * U+FFFD, which the code page cannot hold, so it becomes '?'. The case helpers change only ASCII
 * letters.
 */
#include "platform/os/text_codec.h"

#include <array>
#include <cstdint>

#include "platform/os/os_services.h"

namespace {

// Code points of bytes 0x80..0x9F in Windows-1252; the five unassigned bytes keep their value,
// as MultiByteToWideChar maps them.
constexpr std::array<char16_t, 32> kHighControls = {
    0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160,
    0x2039, 0x0152, 0x008D, 0x017D, 0x008F, 0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022,
    0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178};

// Writes one code point as one to four UTF-8 bytes; for example U+20AC gives E2 82 AC.
void AppendUtf8(std::string& out, uint32_t cp) {
    if (cp < 0x80) {
        out += char(cp);
    } else if (cp < 0x800) {
        out += char(0xC0 | (cp >> 6));
        out += char(0x80 | (cp & 0x3F));
    } else if (cp < 0x10000) {
        out += char(0xE0 | (cp >> 12));
        out += char(0x80 | ((cp >> 6) & 0x3F));
        out += char(0x80 | (cp & 0x3F));
    } else {
        out += char(0xF0 | (cp >> 18));
        out += char(0x80 | ((cp >> 12) & 0x3F));
        out += char(0x80 | ((cp >> 6) & 0x3F));
        out += char(0x80 | (cp & 0x3F));
    }
}

// Decodes one UTF-8 sequence at text[i]; a malformed byte counts as one unknown character.
uint32_t NextCodePoint(const std::string& text, size_t& i) {
    const auto byte = [&](size_t k) { return uint32_t(uint8_t(text[k])); };
    const uint32_t b0 = byte(i);
    // The lead byte sets how many continuation bytes follow: one for 0xC0-0xDF, two for 0xE0-0xEF,
    // three for 0xF0 and up.
    size_t extra = b0 >= 0xF0 ? 3 : b0 >= 0xE0 ? 2 : b0 >= 0xC0 ? 1 : 0;
    // A continuation byte (0x80-0xBF) cannot start a sequence.
    if (b0 >= 0x80 && extra == 0) {
        ++i;
        return 0xFFFD;
    }
    // The sequence would run past the end: its last byte sits at i + extra, which must be below
    // the size.
    if (extra > 0 && i + extra >= text.size()) {
        ++i;
        return 0xFFFD;
    }
    uint32_t cp = extra == 0 ? b0 : extra == 1 ? (b0 & 0x1F) : extra == 2 ? (b0 & 0x0F) : (b0 & 0x07);
    for (size_t k = 1; k <= extra; ++k) {
        const uint32_t b = byte(i + k);
        if ((b & 0xC0) != 0x80) {
            // Only the lead byte is skipped, so the byte that broke the sequence is decoded again
            // as a fresh lead.
            ++i;
            return 0xFFFD;
        }
        cp = (cp << 6) | (b & 0x3F);
    }
    i += extra + 1;
    return cp;
}

}  // namespace

std::string Cp1252Codec::AnsiToUtf8(const std::string& ansi) {
    std::string out;
    out.reserve(ansi.size());
    for (unsigned char c : ansi) {
        // Example: byte 0x80 becomes U+20AC and byte 0xE9 stays U+00E9.
        const uint32_t cp = (c >= 0x80 && c < 0xA0) ? kHighControls[c - 0x80] : c;
        AppendUtf8(out, cp);
    }
    return out;
}

std::string Cp1252Codec::Utf8ToAnsi(const std::string& utf8) {
    std::string out;
    out.reserve(utf8.size());
    for (size_t i = 0; i < utf8.size();) {
        const uint32_t cp = NextCodePoint(utf8, i);
        // These code points are the bytes themselves.
        if (cp < 0x80 || (cp >= 0xA0 && cp < 0x100)) {
            out += char(cp);
            continue;
        }
        char mapped = '?';
        // A reverse lookup: U+2014 sits at index 0x16 and becomes byte 0x96, while U+0080, which
        // is not in the table, becomes '?'.
        for (size_t k = 0; k < kHighControls.size(); ++k) {
            if (kHighControls[k] == cp) mapped = char(0x80 + k);
        }
        out += mapped;
    }
    return out;
}

// These use whichever codec Os() holds at the time of the call.
std::string AnsiToUtf8(const std::string& ansi) { return Os().codec->AnsiToUtf8(ansi); }
std::string Utf8ToAnsi(const std::string& utf8) { return Os().codec->Utf8ToAnsi(utf8); }

std::string LowerAscii(std::string text) {
    for (char& c : text) {
        // Comparing bytes instead of calling tolower keeps the result independent of the C locale.
        if (c >= 'A' && c <= 'Z') c = char(c - 'A' + 'a');
    }
    return text;
}

std::string UpperAscii(std::string text) {
    for (char& c : text) {
        if (c >= 'a' && c <= 'z') c = char(c - 'a' + 'A');
    }
    return text;
}
