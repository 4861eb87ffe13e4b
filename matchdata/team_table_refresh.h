#pragma once
// The team table read from the game's table database.

#include <cstdint>
#include <string>

#include "matchdata/game_libraries.h"
#include "matchdata/team_table.h"

// Records 0 to lastTeamIndex (at most the table's last index) of table from records of the
// same index of the database at tdbPath: ListId from STEA.INDX, TeamNumber from TEAM.INDX,
// AABB (gameKind "NHL09" only), ABBR and FNME from STEA, each text cut to its capacity. A
// missing table, field or record reads as 0 or empty. Records past lastTeamIndex keep their
// values. The database is closed and its file deleted after the reading. When it cannot be
// opened: false, table unchanged, the file left where it is.
bool ReadTeamTable(const GameLibraries& libraries, const std::string& tdbPath,
                   const std::string& gameKind, std::int32_t lastTeamIndex, TTeamTable& table);
