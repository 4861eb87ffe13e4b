/*
 * Turns a log file's bytes back into its header and nine sections, reversing the layout
 * AssembleGameLog writes. DecodeGameLog checks the length and both dates first, because the byte
 * shift comes from the dates. It then unscrambles only the body to read the six short texts and
 * the nine size fields. The section starts are derived from those sizes and clamped to the file,
 * so any bytes of a valid length and with valid dates decode, and the last section takes
 * everything after the eighth.
 */
#include "gamelog/game_log_decoder.h"

#include <algorithm>
#include <bit>
#include <cstdint>

#include "gamelog/game_log_bounds.h"

namespace {

// Little-endian: the loop starts at the highest byte and shifts each lower one in after it, so
// bytes 01 00 00 00 give 1. There is no length check; every call in this file reads inside a
// length that was checked before.
std::uint32_t Uint32At(std::string_view bytes, std::size_t at) {
    std::uint32_t value = 0;
    for (int i = 3; i >= 0; --i) value = (value << 8) | static_cast<unsigned char>(bytes[at + i]);
    return value;
}

// The low word comes first, so the eight bytes are one little-endian IEEE double, reinterpreted by
// bit_cast.
double DoubleAt(std::string_view bytes, std::size_t at) {
    const std::uint64_t low = Uint32At(bytes, at);
    const std::uint64_t high = Uint32At(bytes, at + 4);
    return std::bit_cast<double>(low | (high << 32));
}

// The plain bytes of the words from file offset `from` (a word boundary) up to `to`. The high
// byte of each word is not looked at.
std::string Unscramble(std::string_view file, std::size_t from, std::size_t to, unsigned shift) {
    std::string plain;
    if (to <= from) return plain;
    // Each plain byte is one two-byte word, so an odd byte count drops the trailing half word.
    plain.resize((to - from) / 2);
    const unsigned char* word = reinterpret_cast<const unsigned char*>(file.data()) + from;
    for (char& b : plain) {
        // The word's low byte is (b + shift) mod 256, so subtracting modulo 256 restores b: with
        // shift 37, a stored 0x10 gives 0xEB.
        b = char((word[0] - shift) & 0xFF);
        word += 2;
    }
    return plain;
}

// A short text at body offset `at`: a length byte, clamped to the capacity, and the characters.
std::string ShortTextAt(const std::string& body, std::size_t at, std::size_t capacity) {
    // A length byte above the capacity is cut down to it. Every at used here leaves room for the
    // length byte and the full capacity inside the 1,381-byte body.
    const std::size_t length = std::min<std::size_t>(static_cast<unsigned char>(body[at]), capacity);
    return body.substr(at + 1, length);
}

// The first word boundary at or after file offset p.
std::uint64_t WordAtOrAfter(std::uint64_t p) {
    // Word boundaries lie an even distance from kLogSectionsStart: 2785 is three past it and moves
    // to 2786, while 2784 stays.
    return p + ((p - kLogSectionsStart) & 1);
}

}  // namespace

std::optional<std::int32_t> LogVersionTagOf(std::string_view file) {
    // No decoding is needed, because the tag lies in the plain header.
    if (file.size() < 4) return std::nullopt;
    return std::int32_t(Uint32At(file, 0));
}

LogDecodeOutcome DecodeGameLog(std::string_view file, DecodedGameLog& out) {
    // The checks run in this order, so a file that is both too long and odd is reported TooLong.
    // Each check returns before out is touched.
    if (file.size() > kMaxLogFileBytes) return LogDecodeOutcome::TooLong;
    if (file.size() < kLogSectionsStart) return LogDecodeOutcome::TooShort;
    if ((file.size() - kLogHeaderBytes) % 2 != 0) return LogDecodeOutcome::OddLength;
    const double savedTime = DoubleAt(file, 4);
    const double endTime = DoubleAt(file, 12);
    if (!LogDateInBounds(savedTime) || !LogDateInBounds(endTime)) return LogDecodeOutcome::BadDate;
    // Both dates feed the shift, which is why they are read and bounded before anything is
    // unscrambled.
    const unsigned shift = ByteShift(savedTime, endTime);

    const std::string body = Unscramble(file, kLogHeaderBytes, kLogSectionsStart, shift);
    DecodedGameLog log;
    TLogHeader& h = log.Header;
    // This always has a value: the file has at least kLogSectionsStart bytes, far more than the
    // tag's four.
    h.LogVersionTag = *LogVersionTagOf(file);
    h.UserName = ShortTextAt(body, 0, kLogUserNameCapacity);
    std::size_t at = kLogTextsStart;
    for (std::string* text :
         {&h.HomeAbbr, &h.AwayAbbr, &h.LogName, &h.GameExePath, &h.GameFolder}) {
        *text = ShortTextAt(body, at, kLogTextCapacity);
        // Each slot is its length byte plus the full capacity, whatever length the text holds.
        at += 1 + kLogTextCapacity;
    }
    h.SavedTime = savedTime;
    h.EndTime = endTime;

    // Section starts as the sizes give them, in 64 bits: nine sizes of up to 2^31 cannot wrap.
    std::array<std::uint64_t, kLogSectionCount + 1> start{};
    start[0] = kLogSectionsStart;
    for (std::size_t i = 0; i + 1 < kLogSectionCount; ++i) {
        // A size field is signed, so one of 2^31 or more reads as negative and, like 0 or 1,
        // stores no bytes. A section takes size - 2 bytes: a size of 10 (5 plain bytes) spans 8
        // bytes, which is 4 words.
        const std::int64_t size = std::int32_t(Uint32At(body, kLogSectionSizesStart + 4 * i));
        start[i + 1] = start[i] + std::uint64_t(std::max<std::int64_t>(0, size - 2));
    }
    const std::int64_t lastSize =
        std::int32_t(Uint32At(body, kLogSectionSizesStart + 4 * (kLogSectionCount - 1)));
    // Measured against the last section's announced end, before start[9] is overwritten with the
    // file length.
    log.CutShort = file.size() < start[kLogSectionCount - 1] +
                                     std::uint64_t(std::max<std::int64_t>(0, lastSize - 2));
    start[kLogSectionCount] = file.size();
    for (std::size_t i = 0; i < kLogSectionCount; ++i) {
        // An odd size can put a start on a half word. Rounding up to the next word and clamping to
        // the file keeps from <= to and every read inside the file.
        const std::uint64_t from = std::min<std::uint64_t>(WordAtOrAfter(start[i]), file.size());
        const std::uint64_t to = i + 1 < kLogSectionCount
                                     ? std::min<std::uint64_t>(WordAtOrAfter(start[i + 1]), file.size())
                                     : file.size();
        log.Sections[i] = Unscramble(file, std::size_t(from), std::size_t(to), shift);
    }
    out = std::move(log);
    return LogDecodeOutcome::Decoded;
}
