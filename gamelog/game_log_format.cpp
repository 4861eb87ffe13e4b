/*
 * Writes a log in the layout game_log_format.h describes, and computes the byte shift that both
 * the writer and the decoder apply. AssembleGameLog first lays out the plain body (six padded
 * short texts, then nine size fields). It then writes the plain header, derives the shift from the
 * two dates, and scrambles the body and each section, less its last byte, into words.
 */
#include "gamelog/game_log_format.h"

#include <bit>
#include <cmath>
#include <cstdlib>

#include "gamelog/game_log_bounds.h"

namespace {

constexpr std::int64_t kMsPerDay = 86400000;

unsigned MinuteAndSecond(double date) {
    // A non-finite or out-of-range date adds 0 to the shift instead of reaching the conversion.
    if (!LogDateInBounds(date)) return 0;
    // nearbyint rounds halves to even in the default rounding mode.
    const auto ms = std::int64_t(std::nearbyint(date * double(kMsPerDay)));
    const std::int64_t d = std::llabs(ms % kMsPerDay);
    // Only the time of day counts. For 10:07:30, d is 36,450,000 ms, giving 7 minutes plus 30
    // seconds, which is 37. llabs keeps a negative date's remainder positive, so each date adds at
    // most 118.
    return unsigned((d / 60000) % 60 + (d % 60000) / 1000);
}

void PutInt32(std::string& out, std::int32_t value) {
    const auto u = std::uint32_t(value);
    for (int i = 0; i < 4; ++i) out += char((u >> (8 * i)) & 0xFF);
}

void PutDouble(std::string& out, double value) {
    const auto u = std::bit_cast<std::uint64_t>(value);
    for (int i = 0; i < 8; ++i) out += char((u >> (8 * i)) & 0xFF);
}

// A length byte, the text cut to capacity, zero bytes up to capacity.
void PutShortText(std::string& body, const std::string& text, std::size_t capacity) {
    // A text longer than capacity is cut, and the slot is always 1 + capacity bytes, which the
    // decoder's fixed offsets rely on.
    const std::size_t length = std::min(text.size(), capacity);
    body += char(length);
    body.append(text, 0, length);
    body.append(capacity - length, '\0');
}

void PutScrambled(std::string& out, const char* plain, std::size_t count, unsigned shift) {
    for (std::size_t i = 0; i < count; ++i) {
        const unsigned word = unsigned(static_cast<unsigned char>(plain[i])) + shift;
        out += char(word & 0xFF);
        // The sum is at most 255 + 236, so the high byte is 0 or 1.
        out += char(word >> 8);
    }
}

}  // namespace

bool LogDateInBounds(double date) {
    return std::isfinite(date) && date >= kEarliestLogDate && date < kLatestLogDate;
}

std::uint16_t ByteShift(double savedTime, double endTime) {
    return std::uint16_t(MinuteAndSecond(savedTime) + MinuteAndSecond(endTime));
}

std::string AssembleGameLog(const GameLogContent& log) {
    std::string body;
    body.reserve(kLogBodyBytes);
    PutShortText(body, log.UserName, kLogUserNameCapacity);
    for (const std::string* text :
         {&log.HomeAbbr, &log.AwayAbbr, &log.LogName, &log.GameExePath, &log.GameFolder}) {
        PutShortText(body, *text, kLogTextCapacity);
    }
    std::size_t stored = 0;
    for (const std::string& section : log.Sections) {
        // The field counts two bytes per plain byte of the whole section, including the byte that
        // is not stored.
        PutInt32(body, std::int32_t(std::uint32_t(2 * section.size())));
        stored += section.empty() ? 0 : section.size() - 1;
    }

    std::string file;
    file.reserve(kLogSectionsStart + 2 * stored);
    PutInt32(file, log.LogVersionTag);
    PutDouble(file, log.SavedTime);
    PutDouble(file, log.EndTime);
    const unsigned shift = ByteShift(log.SavedTime, log.EndTime);
    PutScrambled(file, body.data(), body.size(), shift);
    for (const std::string& section : log.Sections) {
        // A section of 0 or 1 bytes writes nothing, while its size field still says 0 or 2.
        if (section.size() > 1) PutScrambled(file, section.data(), section.size() - 1, shift);
    }
    return file;
}
