#pragma once
// The simulated game's match script: what its memory holds at each step of a match.
//
// A text file, one instruction per line: <step> <field> <values>. Blank lines and lines
// starting with '#' are ignored; a trailing CR is dropped. Steps count from 0 and need not be
// in order; a field keeps its value until a later step sets it again, and the instructions of
// one step apply in the order of the file. Fields:
//   clock <seconds>            period clock, 0..4294967295 (1200 at the start of a period)
//   period <n>                 period byte, 0..255 (3.. overtime, 255 shootout)
//   goals <home> <away>        the two goals bytes, 0..255 each
//   end <n>                    end-of-match byte, 0..255
//   home <abbr> [<name>]       home team: abbreviation of 1 to 4 bytes, then its full name
//   away <abbr> [<name>]       (the rest of the line, up to 32 bytes, Windows-1252)
//   rules <hex>                the rules block from its first byte, 1 to 16 bytes in hex
//   settings <hex>             the settings block from its first byte, 1 to 18 bytes in hex
//   quit                       the game closes its window at this step (mid-match exit)
//   teamstat <team> <offset> <hex>
//                              bytes of the team's statistics block from its goals byte +
//                              offset (-2 to 59), 1 to 62 bytes in hex; <team> is home or away
//   name <team> <slot> <first> <last>
//                              the names of player slot 1 to 20, each up to 16 bytes
//                              (Windows-1252), written with zero bytes after them when shorter;
//                              "-" for an empty name
//   playerstat <team> <slot> <offset> <hex>
//                              bytes of the slot's statistics record from offset, 1 to 32 bytes
//   event <index> <hex>        the 8 bytes of summary record <index>, 0 to 1024 (the list ends
//                              at the first record of type 0, byte 3)
// Example:
//   0 home DET Detroit Red Wings
//   0 away TOR Toronto Maple Leafs
//   0 period 0
//   0 clock 1200
//   0 goals 0 0
//   0 end 1
//   1 clock 1190
//   4 goals 1 0

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace gamesim {

enum class ScriptField {
    Clock,
    Period,
    Goals,
    End,
    Home,
    Away,
    Rules,
    Settings,
    Quit,
    TeamStat,
    Name,
    PlayerStat,
    Event,
};

// The summary list has room for this many records: the most that the program's walk reads,
// and one more.
constexpr std::uint32_t kSummaryRecords = 1025;
constexpr std::uint32_t kSummaryRecordBytes = 8;

struct ScriptAction {
    std::uint32_t step = 0;
    ScriptField field = ScriptField::Clock;
    std::uint32_t first = 0;   // clock, period, end, home goals
    std::uint32_t second = 0;  // away goals
    std::string abbr;          // home, away
    std::string name;
    std::string bytes;        // rules, settings, teamstat, playerstat, event
    std::uint32_t team = 0;   // teamstat, name, playerstat: 0 home, 1 away
    std::uint32_t slot = 0;   // name, playerstat: 1 to 20; event: the record's index
    std::int32_t offset = 0;  // teamstat, playerstat
    std::string lastName;     // name (the first name is in name)
};

struct MatchScript {
    std::vector<ScriptAction> actions;  // in file order
    std::uint32_t lastStep = 0;
};

// Scripts are small; a larger file is refused before it is read.
constexpr std::size_t kMaxScriptBytes = 1 << 20;

// false with a message naming the line ("line 3: period above 255") when the text is not a
// script; the script is then left empty.
bool ParseMatchScript(std::string_view text, MatchScript& script, std::string& error);

// Whether the script closes the game at this step.
bool QuitsAt(const MatchScript& script, std::uint32_t step);

}  // namespace gamesim
