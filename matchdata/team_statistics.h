#pragma once
// The team statistics grid: one row a team, read from the team's statistics block in the
// game's memory, which is addressed by the team's goals byte.

#include <cstdint>
#include <string>

#include "matchdata/game_memory_source.h"
#include "platform/ui/grid_model.h"

// Rebuilds grid whole (3 rows, 17 columns): titles, "Home" and "Away", the abbreviations, then
// column by column the home and the away value, each one read of its own (the two parts of
// "PP" one read each). homeGoals and awayGoals are the addresses of the two goals bytes.
void FillStatGrid(GridModel& grid, GameMemorySource& memory, std::uint32_t homeGoals,
                  std::uint32_t awayGoals, const std::string& homeAbbr,
                  const std::string& awayAbbr);
