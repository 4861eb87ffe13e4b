#pragma once
// The simulated game's memory: where its planted code and its data area lie in the image that
// the program snapshots, and the bytes planted there. The same bytes serve the Windows
// program (written into its own image at 0x400000) and the native tests (a fake process
// serving BuildImage's string).
//
// Image offsets (address = kImageBase + offset):
//   0x0000000  the simulator's own headers and sections (zeros in the fake)
//   0x0400000  planted code: pattern i of the kind's table at kCodeOffset + i * kPatternStride
//              + kPatternSkew, its X capture filled in
//   0x1000000  the data area (kDataSize bytes), laid out by kDataAreas below
//   0x1800000  start of the tail that --hide-tail makes unreadable
//   0x2221510  end of the span the program reads

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "tools/gamesim/game_kinds.h"
#include "tools/gamesim/match_script.h"

namespace gamesim {

constexpr std::uint32_t kImageBase = 0x400000;
constexpr std::uint32_t kImageSpan = 35788048;
constexpr std::uint32_t kCodeOffset = 0x400000;
constexpr std::uint32_t kPatternStride = 0x8000;
constexpr std::uint32_t kPatternSkew = 0x1F3;  // odd, so no match starts on an aligned byte
constexpr std::uint32_t kDataOffset = 0x1000000;
constexpr std::uint32_t kDataSize = 0x10000;
constexpr std::uint32_t kHiddenTailOffset = 0x1800000;

constexpr std::uint32_t kSummaryAreaBytes = kSummaryRecords * kSummaryRecordBytes;

// The data area's blocks. Each block has room for the larger of the two games' layouts, and
// the area has room for blocks still to come.
enum class Area {
    Clock,          // period clock, 4 bytes, little-endian seconds
    Period,         // period byte (the game's code compares it as a word)
    EndOfGame,      // end-of-match byte
    HomeTeamId,     // home team's identifier byte
    DefaultTeams,   // default home team byte, default away team byte 4 bytes further
    IpAddress,      // opponent's network address, 15 bytes of text written by the program
    RulesSettings,  // settings block, rules block at + the kind's settingsOffset
    TeamStats,      // home team's statistics with its goals byte at +16, away's 92 further
    Summary,        // 8-byte summary events
    PlayerStats,    // 40 player statistics records
    TeamRecords,    // home team record, away team record at + the kind's teamRecordSize
};

struct AreaBlock {
    Area area;
    std::uint32_t offset;  // from the start of the data area
    std::uint32_t size;
};

constexpr std::array<AreaBlock, 11> kDataAreas = {{
    {Area::Clock, 0x0000, 4},
    {Area::Period, 0x0010, 2},
    {Area::EndOfGame, 0x0020, 1},
    {Area::HomeTeamId, 0x0030, 1},
    {Area::DefaultTeams, 0x0040, 8},
    {Area::IpAddress, 0x0080, 32},
    {Area::TeamStats, 0x0200, 0x100},
    {Area::PlayerStats, 0x0C00, 0x800},
    {Area::TeamRecords, 0x2000, 0x1000},
    // After the team records, as in the game: the log's copy of the roster runs from the home
    // team's record up to the settings block.
    {Area::RulesSettings, 0x3000, 0x100},
    // The most records the program reads, and one more; 0x0400 to 0x0C00 is free.
    {Area::Summary, 0x4000, kSummaryAreaBytes},
}};

constexpr std::uint32_t kHomeGoalsInTeamStats = 16;
constexpr std::uint32_t kAwayGoalsAfterHome = 92;

const AreaBlock& BlockOf(Area area);

// Offset in the data area of what a pattern's capture points at; the address in the game's
// memory is kImageBase + kDataOffset + this.
std::uint32_t TargetOffset(Kind kind, Target target);
std::uint32_t TargetAddress(Kind kind, Target target);

// The low width bytes of value, least significant first, as the game stores numbers.
std::string LittleEndian(std::uint32_t value, std::size_t width);

struct Placement {
    std::uint32_t offset;  // image offset
    std::string bytes;
};

// The pattern's bytes: literal pairs as they are, the X run filled from capture (little-endian
// address bytes, or text), other wildcard bytes with filler.
std::string PatternBytes(const std::string& patternText, const std::string& capture);
// The four bytes that pattern i's X run holds.
std::string CaptureOf(Kind kind, Target target);

// The planted code of the kind: every pattern of its table at its place.
// The exhibition save's four bytes are kExhibitionSuffix unless given.
std::vector<Placement> CodePlacements(Kind kind,
                                      const std::string& exhibitionSuffix = kExhibitionSuffix);

// The whole span as the fake process serves it: the planted code, and zeros elsewhere.
std::string BuildImage(Kind kind);

}  // namespace gamesim
