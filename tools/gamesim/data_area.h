#pragma once
// What the simulated game does with its data area: the match script's values written in at
// each step, and the blocks the program writes into read out when the game closes.

#include <cstdint>
#include <span>
#include <string>

#include "tools/gamesim/game_kinds.h"
#include "tools/gamesim/match_script.h"

namespace gamesim {

// Writes every value the script sets at step into dataArea (the game's memory from the data
// area's start; writes that would not fit in it are left out). Texts are padded with zero
// bytes to their field's width, and cut to it: a team name to 32 bytes, or to the 28 bytes
// before NHL 2004's abbreviation.
void ApplyStep(const MatchScript& script, std::uint32_t step, Kind kind,
               std::span<unsigned char> dataArea);

// The blocks the program writes, as lines "<name>=<upper-case hex of the whole block>" with
// CR LF: "IpAdress=" (the address block, 32 bytes) and "DefaultTeams=" (8 bytes: the home
// team byte, three spare bytes, the away team byte, three spare bytes).
std::string DumpWrittenAreas(std::span<const unsigned char> dataArea);

// Fills the two blocks of the dump with kWrittenAreaMarker, so that a dump tells the bytes the
// program wrote (zeros of a padded text included) from those it left alone.
inline constexpr unsigned char kWrittenAreaMarker = 0xEE;
void MarkWrittenAreas(std::span<unsigned char> dataArea);

}  // namespace gamesim
