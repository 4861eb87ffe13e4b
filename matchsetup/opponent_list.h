#pragma once
// The list of known opponents, "IP.cfg" in the program's folder, written by the user and only
// read by the program.
//
// A text file, one opponent per line (lines end in LF, CR LF or CR). A line is cut at its
// commas and its empty fields are dropped; of the fields left, the last three are the nick, the
// network address and the team abbreviation, and any further to the left are ignored. A line
// with fewer than three such fields is skipped and takes no position in the list. Letters a to
// z of all three become upper case; the address and the team lose their outer blanks, the nick
// keeps them; each is cut to 128 characters. Any bytes are accepted; a file larger than
// kMaxOpponentFileBytes is not a list of ours and gives no opponent.

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

struct OpponentEntry {
    static constexpr std::size_t kCapacity = 128;

    std::string Nick;     // as the nick list shows it, outer blanks included
    std::string Address;  // the opponent's network address
    std::string Team;     // the opponent's team abbreviation
};

using TOpponentList = std::vector<OpponentEntry>;

inline constexpr std::size_t kMaxOpponentFileBytes = 4u << 20;

// The fields of text between the delimiter characters, from the last to the first, without the
// empty ones, letters a to z turned to upper case (no other byte changes). At most maxFields
// fields are taken, the last ones of the text.
std::vector<std::string> SplitFieldsUpper(std::string_view text, std::string_view delimiters,
                                          std::size_t maxFields = std::size_t(-1));

// The text without its leading and trailing blanks (spaces and control characters).
std::string TrimBlanks(std::string_view text);

// The opponents of the file's text, in the order of its lines.
TOpponentList ParseOpponentList(std::string_view fileText);

// The opponents of the file at path; none when it is missing, unreadable or too large.
TOpponentList ReadOpponentList(const std::string& path);
