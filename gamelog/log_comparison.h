#pragma once
// The comparison of two game logs of one match: the user's own log and the one the opponent
// sent. Every finding becomes a result line and counts as a warning, an error or a cheat; the
// lines end with the three totals and a verdict.
//
// Result lines are what the user reads (UTF-8). Texts taken from a log are outside input: they
// go into a line with every byte below 0x20 shown as "?", so a crafted log cannot forge lines.
//
// Two logs within the reader's bounds could still ask for a list of gigabytes: each line of a
// differing cell repeats its column's title, and a crafted log may hold thousands of such cells
// under titles kilobytes long. So what a check lists is bounded, far above what real logs need:
// a real match's tables have at most 31 columns, and rows for some dozens of players or, in the
// summary, at most 1,024 events in 6 columns; under 10,000 cells in all, their texts and titles
// a few dozen bytes each. Even with every cell of two such logs differing, the list stays
// within the bounds (under 10,000 lines of a few hundred bytes), so no real pair's list changes.

#include <array>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "gamelog/game_log_format.h"
#include "platform/ui/controls.h"
#include "platform/ui/grid_model.h"

// The five tables of a log in their order in the file.
enum LogTableIndex { kRosterTable, kPlayersTable, kTeamsTable, kSummaryTable, kRulesTable };
// The four raw sections of a log in their order in the file.
enum LogRawIndex { kRosterDump, kRulesDump, kSettingsDump, kRulesHistory };

// What the checker read from one log.
struct CheckedLog {
    std::string path;  // as the user chose it
    TLogHeader header;
    std::array<const GridModel*, 5> tables{};  // never null
    std::array<std::string, 4> raw;
    bool readWhole = true;  // false when the reader stopped before the end of the log
};

struct CheckCounters {
    std::int32_t warnings = 0;
    std::int32_t errors = 0;
    std::int32_t cheats = 0;
};

// A text from a log is shown up to this many of its bytes, then the mark of a cut.
inline constexpr std::size_t kMaxShownLogTextBytes = 256;
inline constexpr char kCutMark[] = "...(cut)";
// The list takes the lines of differing cells and agreeing columns only while it holds fewer
// lines, and fewer bytes, than these; past them the differences are counted, not listed.
inline constexpr std::size_t kMaxListedLines = 32768;
inline constexpr std::size_t kMaxListedBytes = std::size_t(8) << 20;

struct CheckResult {
    std::vector<std::string> lines;
    CheckCounters counts;
    std::size_t listedBytes = 0;  // of the lines of the cell comparison
    bool listFull = false;        // some lines of the cell comparison are not in the list
};

// The text with every "." replaced by ",": a value written with either decimal separator.
std::string NormalizeDecimal(const std::string& text);

// A text from a log as a result line shows it: at most kMaxShownLogTextBytes of it, control
// bytes as "?", then UTF-8, and kCutMark when it was longer.
std::string ShownLogText(const std::string& ansi);

// The lines of the comparison of two logs that belong together (same known version, same
// teams). rosterDumpsDiffer runs with the two raw roster sections before the line that reports
// their difference.
using RosterDumpSink = std::function<void(const std::string& own, const std::string& opponent)>;
CheckResult CompareLogs(const CheckedLog& own, const CheckedLog& opponent,
                        const RosterDumpSink& rosterDumpsDiffer);

// The colour of a result line: red for CHEAT, teal for ERROR, blue for WARNING, tested in this
// order so that the last word found decides; nullopt for none of them.
std::optional<RgbColour> ResultLineColour(const std::string& line);

// The pieces of the comparison, each appending its lines to the result.
void CompareTableCells(const GridModel& own, const GridModel& opponent, bool normaliseDecimals,
                       CheckResult& result);
// True when the two sections are equal.
bool SameRawSection(const std::string& own, const std::string& opponent);
