#pragma once
// The names of the 23 kinds of penalty, by game: kind k is the minor's code k, the double
// minor's 0x20 + k and the major's 0x40 + k.

#include <array>
#include <string>

constexpr std::size_t kPenaltyKinds = 23;
using TPenaltyNameTable = std::array<std::string, kPenaltyKinds>;

// The names for gameKind ("NHL09" or "NHL2004"), index k - 1; all empty for any other kind.
TPenaltyNameTable PenaltyNames(const std::string& gameKind);
