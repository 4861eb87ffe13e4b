#pragma once
// The player statistics grid: the 20 slots of each team, names from the teams' records in the
// game's memory and values from the 40 player statistics records that follow one another.

#include <array>
#include <cstdint>
#include <string>

#include "matchdata/game_memory_source.h"
#include "platform/ui/grid_model.h"

constexpr int kSlotsPerTeam = 20;

// [team 0 home, 1 away][slot 0..19]: the "Player Name" text of that slot in this pass.
using TPlayerNameTable = std::array<std::array<std::string, kSlotsPerTeam>, 2>;

// Where the game keeps the players of a match; the sizes follow the game kind.
struct PlayerLayout {
    bool nhl09 = true;                 // NHL 09's record packs shots and hits into bytes 13 to 15
    std::uint32_t homeTeamRecord = 0;  // address of the home team's record
    std::uint32_t teamRecordSize = 0;  // the away team's record follows the home team's
    std::uint32_t nameOffset = 0;      // first slot's first name, from the record's start
    std::uint32_t nameStride = 0;
    std::uint32_t playerStats = 0;  // address of the first statistics record
    std::uint32_t statRecordSize = 0;
};

// Rebuilds grid whole (41 rows, 13 columns, column 0 100 pixels wide) and fills names: each
// value is one read of its own, in the order the rows and columns are filled, so a read that
// fails shows the spaces it gives. A name is the last name, a blank and the first name, each
// its 16 bytes up to the first zero byte.
void FillPlayerStat(GridModel& grid, GameMemorySource& memory, const PlayerLayout& layout,
                    const std::string& homeAbbr, const std::string& awayAbbr,
                    TPlayerNameTable& names);
