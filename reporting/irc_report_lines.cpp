/*
 * Builds the exact texts the IRC report sends: the quit text, the connect banner, a coloured line
 * for the newest summary row, and the lines of a match's start and end. Lines that name a game
 * kind exist only for NHL09 and NHL2004; any other kind gets none of them. The table-based texts
 * read a GridModel through RowCount, ColCount and Cells. A table text made only of blanks or
 * control bytes comes back empty or is left out.
 */
#include "reporting/irc_report_lines.h"

namespace {

// This is the IRC colour control byte; the colour number's digits follow it directly.
constexpr char kColour = '\x03';

std::string Stars(int count) {
    // count must be zero or more, because it becomes the string's length.
    return std::string(std::size_t(count), '*');
}

// True when text holds something besides blanks and control bytes.
bool HasVisibleText(const std::string& text) {
    for (unsigned char c : text) {
        // Bytes are read unsigned, so bytes of 0x80 and up count as visible along with printable
        // ASCII; only blanks and bytes below 0x20 do not.
        if (c > ' ') return true;
    }
    return false;
}

}  // namespace

std::string IrcQuitText(const std::string& gameKind) {
    if (gameKind == "NHL09" || gameKind == "NHL2004")
        return gameKind + " PKW IRC connection closed.";
    return "";
}

std::vector<std::string> IrcBannerLines(const std::string& gameKind) {
    // The frame has 41 stars between "<<<< " and " >>>", and the same frame both opens and closes
    // the banner.
    const std::string frame = "<<<< " + Stars(41) + " >>>";
    std::vector<std::string> lines = {frame};
    if (gameKind == "NHL09") {
        lines.push_back(std::string{kColour} +
                        "4<<<< ------ NHL09 PKW IRC Bot connected ------ >>>");
    } else if (gameKind == "NHL2004") {
        lines.push_back(std::string{kColour} +
                        "4<<<< ----- NHL2004 PKW IRC Bot connected ----- >>>");
    }
    lines.push_back("<<<< ------ NHL - Tools, Patches, Modes ------ >>>");
    lines.push_back(frame);
    return lines;
}

std::string IrcEventLine(const GridModel& grid) {
    std::string text;
    // Only the last row is read, since it holds the newest event; each cell is joined after three
    // blanks.
    const int row = grid.RowCount() - 1;
    for (int col = 0; col < grid.ColCount(); ++col)
        text += "   " + grid.Cells(col, row);
    // Each test looks at what the one before it left, so the codes stack.
    for (const auto& [word, colour] :
         {std::pair{"GOAL", "4"}, {"PPG", "5"}, {"ENG", "13"}, {"PEN", "12"}}) {
        // Example: a row holding both GOAL and PPG becomes 0x03 "5" 0x03 "4" followed by the row.
        // A word matches anywhere in the joined cells, even inside a longer word.
        if (text.find(word) != std::string::npos) text = kColour + std::string(colour) + text;
    }
    // Codes are added only after a word was found, so they never make an otherwise blank row count
    // as visible.
    return HasVisibleText(text) ? text : "";
}

std::vector<std::string> IrcGameStartLines(const std::string& gameKind, const std::string& homeAbbr,
                                           const std::string& awayAbbr, const GridModel& summary) {
    std::vector<std::string> lines;
    if (gameKind == "NHL09") {
        // The title has 17 and 18 stars around it in colour 9; the NHL2004 line uses one star
        // fewer on each side to make room for its longer name.
        lines.push_back(kColour + std::string("9") + Stars(17) + " NHL09 Game on " + Stars(18));
    } else if (gameKind == "NHL2004") {
        lines.push_back(kColour + std::string("9") + Stars(16) + " NHL2004 Game on " + Stars(17));
    }
    // The teams line is in colour 5, with the home team first.
    lines.push_back(kColour + std::string("5") + homeAbbr + " vs " + awayAbbr);
    std::string titles;
    // Row 0 of the summary holds the column titles, each joined after two blanks.
    for (int col = 0; col < summary.ColCount(); ++col)
        titles += "  " + summary.Cells(col, 0);
    if (HasVisibleText(titles)) lines.push_back(titles);
    lines.push_back("1st Period started");
    return lines;
}

std::string FinalScoreText(const std::string& homeAbbr, unsigned homeGoals,
                           const std::string& awayAbbr, unsigned awayGoals) {
    // Goals print in plain decimal with no padding, so 10 goals give "[10]".
    return homeAbbr + "[" + std::to_string(homeGoals) + "] - [" + std::to_string(awayGoals) + "]" +
           awayAbbr;
}

std::vector<std::string> IrcMatchEndLines(const std::string& finalScore) {
    // The game-over line is colour 9, with 19 and 21 stars around " Game over ".
    return {"Final score: " + finalScore,
            kColour + std::string("9") + Stars(19) + " Game over " + Stars(21)};
}
