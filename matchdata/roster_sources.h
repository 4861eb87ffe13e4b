#pragma once
// The roster check's reading: the players of the match's two teams from a copy of the game's
// base database, then from a copy of the user's exhibition save, whose values replace the
// base's. Both copies are deleted after their last reading.

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "matchdata/game_libraries.h"
#include "matchdata/roster_entry.h"

struct RosterMatch {
    std::string gameKind;  // "NHL09" or "NHL2004"
    std::int32_t lastTeamIndex = 0;
    std::string homeAbbr;
    std::string awayAbbr;
};

// The entries in order of creation: the base roster's players in record order, then those
// only the save's roster holds. The base is opened three times and the save twice: base
// (team ids), base and save (rosters), base and save (ratings and bodies), each source's file
// deleted after its last reading. nullopt as soon as a source cannot be opened: the files not
// yet deleted stay where they are (an empty savePath is a save that cannot be opened).
std::optional<std::vector<TRosterEntry>> ReadRosterSources(const GameLibraries& libraries,
                                                           const std::string& basePath,
                                                           const std::string& savePath,
                                                           const RosterMatch& match);
