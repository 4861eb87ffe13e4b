#pragma once
// The rules and settings grid: row 0 the names, row 1 the values of the bit fields of the
// game's rules block and settings block, in the layout of the running game.

#include <cstdint>
#include <string>

#include "platform/ui/grid_model.h"

// Bytes read of the rules block: NHL 09 keeps a field in byte 13, NHL 2004 needs 12.
constexpr std::uint32_t kRulesBytes09 = 16;
constexpr std::uint32_t kRulesBytes04 = 12;
constexpr std::uint32_t kSettingsBytes = 18;

// A value with no text in its table, as "Unkwn#" and the value in two upper-case hex digits:
// no table text looks like it, and it reads the same on every machine.
std::string UnknownRulesValue(unsigned value);

// What the two reads of a decoder gave: the buffers, and how many of their bytes the game
// delivered (a prefix; the rest was not read).
struct RulesBlocks {
    std::string rules;
    std::uint32_t rulesRead = 0;
    std::string settings;
    std::uint32_t settingsRead = 0;
};

// Rebuilds grid whole: 2 rows, 31 columns (NHL 09) or 33 (NHL 2004). A field whose bytes were
// not all delivered is left empty: bytes that were not read are never decoded.
void FillRulesGrid09(GridModel& grid, const RulesBlocks& blocks);
void FillRulesGrid04(GridModel& grid, const RulesBlocks& blocks);
