#pragma once
// The game summary grid: one row per goal or penalty of the game's event list, in the list's
// order, with the running score after each goal.
//
// The list is a run of 8-byte records from its address, ended by a record of type 0: minutes
// and seconds left on the period clock, the period (0 to 2 regulation, 3 to 254 overtime, 255
// the shootout), the type, the team (0 home, 1 away), the player's slot, then for a goal the
// slots of the two assistants (255 none) and for a penalty its code.

#include <cstdint>
#include <string>

#include "matchdata/game_memory_source.h"
#include "matchdata/penalty_names.h"
#include "matchdata/player_statistics.h"
#include "platform/ui/grid_model.h"

constexpr std::uint32_t kSummaryRecordBytes = 8;
// The list carries no count: a walk reads at most this many records, so a list whose end
// marker is missing still ends.
constexpr std::uint32_t kMaxSummaryEvents = 1024;
// The walk announces this many records at a time to its source.
constexpr std::uint32_t kSummaryRecordsPerBlock = 64;

struct SummaryContext {
    std::string homeAbbr;
    std::string awayAbbr;
    TPlayerNameTable names;
    TPenaltyNameTable penalties;
};

// Rebuilds grid whole from the list at address: record i is one read of 8 bytes at address +
// 8 i (wrapping in 32 bits). The walk ends at a record of type 0, at the first record that is
// not delivered whole, and after kMaxSummaryEvents records. With no row the grid holds its
// titles and one empty row.
void FillSummaryGrid(GridModel& grid, GameMemorySource& events, std::uint32_t address,
                     const SummaryContext& context);
