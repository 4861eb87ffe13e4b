#include "matchdata/team_table_refresh.h"

#include <algorithm>

#include "matchdata/tdb_reader.h"
#include "platform/os/filesystem.h"

bool ReadTeamTable(const GameLibraries& libraries, const std::string& tdbPath,
                   const std::string& gameKind, std::int32_t lastTeamIndex, TTeamTable& table) {
    TdbReader db(libraries, tdbPath);
    if (!db.IsOpen()) return false;
    const std::int32_t last = std::min<std::int32_t>(lastTeamIndex, kTeamTableSize - 1);
    for (std::int32_t i = 0; i <= last; ++i) {
        TTeamInfo team;
        if (gameKind == "NHL09") team.AABB = db.Text("STEA", "AABB", i, TTeamInfo::kAabbCapacity);
        team.ABBR = db.Text("STEA", "ABBR", i, TTeamInfo::kAbbrCapacity);
        team.FNME = db.Text("STEA", "FNME", i, TTeamInfo::kFnmeCapacity);
        team.ListId = db.Integer("STEA", "INDX", i);
        team.TeamNumber = db.Integer("TEAM", "INDX", i);
        table[std::size_t(i)] = std::move(team);
    }
    db.Close();
    DeleteFileAt(tdbPath);
    return true;
}
