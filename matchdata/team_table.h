#pragma once
// The program's list of the game's teams, refreshed from the game's table database when
// "Start Game" is pressed while the game runs; read only by the online match setup window.

#include <array>
#include <cstdint>
#include <string>

// One team. Texts are the database's 8-bit texts, cut to the capacities below.
struct TTeamInfo {
    static constexpr std::size_t kAabbCapacity = 32;
    static constexpr std::size_t kAbbrCapacity = 40;
    static constexpr std::size_t kFnmeCapacity = 248;

    std::int32_t ListId = 0;      // INDX of STEA: the team's list identifier
    std::int32_t TeamNumber = 0;  // INDX of TEAM in the record of the same index
    std::string AABB;             // NHL 09 only; empty for NHL 2004
    std::string ABBR;
    std::string FNME;  // the team's name as the team lists show it
};

inline constexpr std::size_t kTeamTableSize = 162;  // indexes 0 to 161
using TTeamTable = std::array<TTeamInfo, kTeamTableSize>;
