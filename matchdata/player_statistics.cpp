/*
 * Fills the player statistics grid from the game's memory, taking names from the two team records
 * and values from one statistics record per row below the titles. FillPlayerStat prefetches both
 * memory regions, rebuilds the grid and then calls FillRow for each team and slot in order.
 * FillRow writes the cells of one row and the matching entry of the caller's name table. Skater
 * and goalie rows read different fields, and the skater offsets depend on the game kind.
 */
#include "matchdata/player_statistics.h"

#include <array>

#include "gameaccess/hex_conversions.h"

namespace {

constexpr int kNameColumnWidth = 100;
constexpr std::uint32_t kNameBytes = 16;
// The last name starts 16 bytes after the first name, so one slot's two names take 32 bytes.
constexpr std::uint32_t kLastNameAfterFirst = 16;

constexpr std::array<const char*, 13> kTitles = {
    "Player Name", "Team",   "Pos",     "Time",     "Goal", "Asst",     "PIMS",
    "+/-",         "PPG/GA", "SHG/ENG", "Shoot/SA", "Hits", "Player ID"};

enum Column {
    kName,
    kTeam,
    kPos,
    kTime,
    kGoal,
    kAsst,
    kPims,
    kPlusMinus,
    kPpg,
    kShg,
    kShots,
    kHits
};

// A skater's one-byte fields by offset in the record; "+/-" is signed.
struct SkaterBytes {
    std::uint32_t goal, asst, pims, plusMinus, ppg, shg, shots, hits;
};
constexpr SkaterBytes kSkater09 = {22, 24, 2, 26, 4, 20, 0, 0};  // shots, hits packed
constexpr SkaterBytes kSkater04 = {2, 3, 4, 5, 6, 7, 12, 13};

bool IsGoalieSlot(int slot) {
    return slot == 18 || slot == 19;  // the last two slots of a team
}

// Keeps the bytes before the first zero byte; if the 16 bytes hold no zero byte, all 16 are kept.
std::string Text(GameMemorySource& memory, std::uint32_t address) {
    std::string bytes;
    memory.Read(address, kNameBytes, bytes);
    return bytes.substr(0, bytes.find('\0'));
}

void FillRow(GridModel& grid, GameMemorySource& memory, const PlayerLayout& layout, int team,
             int slot, const std::string& abbr, TPlayerNameTable& names) {
    // Row 0 holds the titles, so home slot s is row s + 1 and away slot s is row 21 + s; away slot
    // 3 is row 24.
    const int row = kSlotsPerTeam * team + slot + 1;
    const std::uint32_t first = layout.homeTeamRecord +
                                std::uint32_t(team) * layout.teamRecordSize + layout.nameOffset +
                                std::uint32_t(slot) * layout.nameStride;
    std::string name = Text(memory, first + kLastNameAfterFirst);
    name += " " + Text(memory, first);
    grid.SetCells(kName, row, name);
    names[std::size_t(team)][std::size_t(slot)] = name;

    const bool goalie = IsGoalieSlot(slot);
    grid.SetCells(kPos, row, goalie ? "Goalie" : "Player");
    grid.SetCells(kTeam, row, abbr);

    // Records follow team order and then slot order, so row 24 uses record 23, at playerStats + 23
    // x statRecordSize.
    const std::uint32_t record =
        layout.playerStats + std::uint32_t(row - 1) * layout.statRecordSize;
    const auto b = [&](std::uint32_t offset) { return ReadByte(memory, record + offset); };
    const auto put = [&](int column, unsigned value) {
        grid.SetCells(column, row, std::to_string(value));
    };
    // The first word of each record holds the Time column's value in seconds, for skaters and
    // goalies alike.
    grid.SetCells(kTime, row, SecondsToMinSec(std::int32_t(ReadWord(memory, record))));

    // Goalie rows put other bytes, at fixed offsets for either game kind, into Asst, PPG/GA,
    // SHG/ENG, PIMS and Shoot/SA; the three columns with no goalie value show "-".
    if (goalie) {
        put(kAsst, b(5));
        put(kPpg, b(6));
        put(kShg, b(7));
        put(kPims, b(10));
        put(kShots, ReadWord(memory, record + 2));
        for (int column : {kGoal, kPlusMinus, kHits})
            grid.SetCells(column, row, "-");
        return;
    }
    const SkaterBytes& f = layout.nhl09 ? kSkater09 : kSkater04;
    put(kGoal, b(f.goal));
    put(kAsst, b(f.asst));
    put(kPims, b(f.pims));
    // The byte is read as signed, so 0xFE shows -2 rather than 254.
    grid.SetCells(kPlusMinus, row, std::to_string(int(static_cast<signed char>(b(f.plusMinus)))));
    put(kPpg, b(f.ppg));
    put(kShg, b(f.shg));
    if (layout.nhl09) {
        // Shots are bits 6 to 12 of the word at 13, hits bits 7 to 12 of the word at 14; the
        // top three bits of each high byte belong to other fields.
        const unsigned low13 = b(13), high14 = b(14);
        // For example, low13 0x80 and high14 0x01 give (1 x 256 + 128) / 64 = 6 shots.
        put(kShots, ((high14 & 0x1F) * 256 + low13) / 64);
        const unsigned low14 = b(14), high15 = b(15);
        put(kHits, ((high15 & 0x1F) * 256 + low14) / 128);
    } else {
        put(kShots, b(f.shots));
        put(kHits, b(f.hits));
    }
}

}  // namespace

void FillPlayerStat(GridModel& grid, GameMemorySource& memory, const PlayerLayout& layout,
                    const std::string& homeAbbr, const std::string& awayAbbr,
                    TPlayerNameTable& names) {
    for (std::uint32_t team = 0; team < 2; ++team) {
        const std::uint32_t names0 =
            layout.homeTeamRecord + team * layout.teamRecordSize + layout.nameOffset;
        // Covers everything from slot 0's first name to the end of slot 19's last name: 19 strides
        // plus 32 bytes for each team.
        memory.Prefetch(names0, (kSlotsPerTeam - 1) * layout.nameStride + 2 * kNameBytes);
    }
    memory.Prefetch(layout.playerStats, 2 * kSlotsPerTeam * layout.statRecordSize);

    grid.Clear();
    grid.SetRowCount(2 * kSlotsPerTeam + 1);
    grid.SetColCount(int(kTitles.size()));
    grid.SetColWidths(kName, kNameColumnWidth);
    for (std::size_t c = 0; c < kTitles.size(); ++c)
        grid.SetCells(int(c), 0, kTitles[c]);
    // Each team's 20 slots are filled in order, so names holds all 40 texts of this pass when the
    // loop ends.
    for (int team = 0; team < 2; ++team) {
        for (int slot = 0; slot < kSlotsPerTeam; ++slot)
            FillRow(grid, memory, layout, team, slot, team ? awayAbbr : homeAbbr, names);
    }
}
