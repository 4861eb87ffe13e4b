#pragma once
// The addresses of the game's match data that the address search finds in the game's image,
// named as "addr.txt" lists them; 0 before the first search and for a pattern not found.

#include <array>
#include <cstdint>

// The fields of a team's statistics block, relative to its goals byte: shots, short-handed
// goals, empty-net goals, faceoffs, the two power-play words, penalties, one-timers, one-timer
// goals, breakaways, hits, goals by period and in overtime.
inline constexpr std::array<std::int32_t, 15> kTeamStatOffsets = {-2, 6,  10, 14, 18, 20, 26, 32,
                                                                 36, 38, 46, 56, 57, 58, 59};

// What a game log keeps of the rules block at Rulesaddr and of the settings block at
// settingssaddr: the bytes of every rules snapshot the polling tick takes and of the log's dumps.
inline constexpr std::uint32_t kLoggedRulesBytes = 12;
inline constexpr std::uint32_t kLoggedSettingsBytes = 18;

struct TGameAddresses {
    std::int32_t Rulesaddr = 0;
    std::int32_t settingssaddr = 0;  // Rulesaddr - SettingsOffset
    std::int32_t AddrSummary = 0;
    std::int32_t IpAdress = 0;
    std::int32_t AddrEndOfGame = 0;
    std::int32_t AddrHomeTeamName = 0;
    std::int32_t AddrPlayerStat = 0;
    std::int32_t AddrPeriodNumber = 0;
    std::int32_t AddrPeriodTime = 0;
    std::int32_t AddrHomeTeam = 0;
    std::int32_t homegoal = 0;
    std::int32_t awaygoal = 0;  // homegoal + 92
    // [0] the home team's, [1] the away team's: goals byte + kTeamStatOffsets[i].
    std::array<std::array<std::int32_t, kTeamStatOffsets.size()>, 2> TeamStatAddr{};
};
