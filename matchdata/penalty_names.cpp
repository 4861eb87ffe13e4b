/*
 * Chooses one of two fixed tables of 23 penalty names by the game kind and copies it into a string
 * array that the caller then owns. A kind that matches neither name gives all 23 strings empty.
 */
#include "matchdata/penalty_names.h"

namespace {

// NHL 09's names in kind order; a kind's minor, double minor and major all look up this same
// entry.
constexpr std::array<const char*, kPenaltyKinds> kNames09 = {
    "Abuse of official",
    "Attempt to injure",
    "Boarding",
    "Charging",
    "Checking from behind",
    "Cross checking",
    "Delay of game",
    "Diving",
    "Elbowing",
    "Fighting",
    "Fight instigator",
    "High sticking",
    "Holding",
    "Holding stick",
    "Hooking",
    "Interference",
    "Obstruction-Holding",
    "Obstruction-Hooking",
    "Obstruction-Tripping",
    "Roughing",
    "Slashing",
    "Spearing",
    "Tripping",
};

// The game leaves some kinds without a name of its own.
constexpr std::array<const char*, kPenaltyKinds> kNames04 = {
    "Slashing, minor",
    "Roughing, minor",
    "Cross checking, minor",
    "Hooking, minor",
    "Tripping, minor",
    "Interference, minor",
    "High sticking, minor",
    "Elbowing, minor",
    "UnkwnPenalty#09",
    "Boarding, minor",
    "Holding, minor",
    "UnkwnPenalty#0C",
    "Obstruction hooking, minor",
    "Obstruction holding, minor",
    "Obstruction tripping, minor",
    "UnkwnPenalty#10",
    "UnkwnPenalty#11",
    "Fight instigator, minor",
    "UnkwnPenalty#13",
    "UnkwnPenalty#14",
    "UnkwnPenalty#15",
    "UnkwnPenalty#16",
    "UnkwnPenalty#17",
};

}  // namespace

TPenaltyNameTable PenaltyNames(const std::string& gameKind) {
    TPenaltyNameTable names;
    // The match is exact and case-sensitive, so "nhl09" or "NHL 09" selects no table.
    const auto* source = gameKind == "NHL09"     ? &kNames09
                         : gameKind == "NHL2004" ? &kNames04
                                                 : nullptr;
    // Without a table the default-constructed array is returned as is: 23 empty strings.
    if (source) {
        for (std::size_t k = 0; k < kPenaltyKinds; ++k)
            names[k] = (*source)[k];
    }
    return names;
}
