#pragma once
// One player of the match as the roster check gathers him from the game's database and the
// user's exhibition save; its texts become the cells of the roster grid.

#include <array>
#include <cstdint>
#include <string>

struct TRosterEntry {
    std::int32_t PlayerIndex = 0;  // INDX of his ROST record; joins ROST and PLAY
    std::int32_t PlayerId = 0;     // ID__ of his PLAY record; joins the ratings and body tables
    std::int32_t TeamId = 0;       // the home or the away team id
    std::string TeamAbbr;          // HomeAbbr or AwayAbbr
    std::string FNME;              // upper-cased
    std::string LNME;              // upper-cased
    std::string Position;          // "Player", "Goalie" or empty
    std::string IdText;
    std::array<std::string, 17> Ratings;  // slots 1 to 17: the game's value plus 50
    std::int32_t HEIG = 0;                // as stored
    std::int32_t WEIG = 0;
    std::string PenaltyResistance;  // skaters 99 - PENA, goalies "-"
    std::string Aggressiveness;     // skaters AGGR + 50
    std::string DefenseOffense;     // skaters ODBI
    std::string PassCarry;          // skaters PCBI
    std::string ShotPass;           // skaters SPBI
};
