#pragma once
// Every text the IRC report sends, byte for byte: other copies of the program and the people
// in the channel read them. Colour codes are the byte 0x03 and the colour number.

#include <string>
#include <vector>

#include "platform/ui/grid_model.h"

// The quit text of a game kind; "" for any other kind (no quit line then).
std::string IrcQuitText(const std::string& gameKind);

// The banner sent at the first join after an address search; its second line only with a
// known game kind.
std::vector<std::string> IrcBannerLines(const std::string& gameKind);

// The newest summary row as a coloured event line: three blanks before each cell of the last
// row, then a colour code in front for each of "GOAL", "PPG", "ENG" and "PEN" it holds (the
// later code first). "" when the row holds nothing but blanks and control bytes: nothing is
// sent then.
std::string IrcEventLine(const GridModel& grid);

// The lines of a match's start: the game kind's game-on line (none for another kind), the
// teams, the summary's title row (left out when blank) and the first period.
std::vector<std::string> IrcGameStartLines(const std::string& gameKind, const std::string& homeAbbr,
                                           const std::string& awayAbbr, const GridModel& summary);

// "DET[3] - [2]TOR": the final score as both reports show it.
std::string FinalScoreText(const std::string& homeAbbr, unsigned homeGoals,
                           const std::string& awayAbbr, unsigned awayGoals);

// The final score line and the game-over line.
std::vector<std::string> IrcMatchEndLines(const std::string& finalScore);
