#pragma once
// The game log file. Two opponents exchange their logs and each copy of the program reads the
// other's, so every byte here is a contract between copies:
//
//   offset 0   int32  version tag (2109 NHL 09, 2104 NHL 2004, 0 before any game was seen)
//   offset 4   double SavedTime, offset 12 double EndTime (OLE Automation dates, local time)
//   offset 20  the body, 1,381 plain bytes: six short texts (a length byte, the characters,
//              zero padding) and nine int32 section sizes, each twice the section's plain length
//   offset 2782 the nine sections back to back, each without its last plain byte
//
// Everything after the header is scrambled: each plain byte b is one little-endian word of
// value b + ByteShift. There is no key and no checksum.

#include <array>
#include <cstddef>
#include <cstdint>
#include <string>

constexpr std::int32_t kLogVersionTag09 = 2109;
constexpr std::int32_t kLogVersionTag04 = 2104;

// A tag this program writes and reads; any other is a log of an unknown (or older) version.
constexpr bool KnownLogVersionTag(std::int32_t tag) {
    return tag == kLogVersionTag09 || tag == kLogVersionTag04;
}

constexpr std::size_t kLogHeaderBytes = 20;
constexpr std::size_t kLogBodyBytes = 1381;
constexpr std::size_t kLogSectionsStart = kLogHeaderBytes + 2 * kLogBodyBytes;  // 2,782
constexpr std::size_t kLogSectionCount = 9;

// The body: UserName (a length byte and room for 64 characters), then HomeAbbr, AwayAbbr,
// LogName, GameExePath and GameFolder (a length byte and room for 255 each), then the sizes.
constexpr std::size_t kLogUserNameCapacity = 64;
constexpr std::size_t kLogTextCapacity = 255;
constexpr std::size_t kLogTextsStart = 1 + kLogUserNameCapacity;
constexpr std::size_t kLogSectionSizesStart = kLogTextsStart + 5 * (1 + kLogTextCapacity);
static_assert(kLogSectionSizesStart + 4 * kLogSectionCount == kLogBodyBytes);

// The sections in file order: five tables as their text stream, three copies of the game's
// memory and the rules history.
enum LogSection : std::size_t {
    kRosterSection,
    kPlayerStatSection,
    kTeamStatSection,
    kSummarySection,
    kRulesSection,
    kRosterDumpSection,
    kRulesDumpSection,
    kSettingsDumpSection,
    kRulesHistorySection,
};
constexpr std::size_t kLogTableCount = 5;

// The decoded head of a log, texts exactly as stored.
struct TLogHeader {
    std::int32_t LogVersionTag = 0;
    std::string LogName;
    std::string GameExePath;
    std::string GameFolder;
    std::string UserName;
    std::string HomeAbbr;
    std::string AwayAbbr;
    double SavedTime = 0.0;
    double EndTime = 0.0;
};

// The sum of the minutes and seconds of both times, each taken from the time rounded to the
// millisecond (halves to even), 0 to 236. The dates must be finite and within the OLE date
// range (see game_log_bounds.h); outside it the result is 0.
std::uint16_t ByteShift(double savedTime, double endTime);

// Everything a log holds, in plain.
struct GameLogContent {
    std::int32_t LogVersionTag = 0;
    double SavedTime = 0.0;
    double EndTime = 0.0;
    std::string UserName;  // cut to 64 characters when written
    std::string HomeAbbr;  // these five cut to 255
    std::string AwayAbbr;
    std::string LogName;
    std::string GameExePath;
    std::string GameFolder;
    std::array<std::string, kLogSectionCount> Sections;  // whole, with their last byte
};

// The file's bytes. Each section is stored without its last byte while its size field counts
// it; a section of 0 or 1 bytes stores nothing.
std::string AssembleGameLog(const GameLogContent& log);
