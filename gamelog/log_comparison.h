#pragma once
// The comparison of two game logs of one match: the user's own log and the one the opponent
// sent. Every finding becomes a result line and counts as a warning, an error or a cheat; the
// lines end with the three totals and a verdict.
//
// Result lines are what the user reads (UTF-8). Texts taken from a log are outside input: they
// go into a line with every byte below 0x20 shown as "?", so a crafted log cannot forge lines.

#include <array>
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

struct CheckResult {
    std::vector<std::string> lines;
    CheckCounters counts;
};

// The text with every "." replaced by ",": a value written with either decimal separator.
std::string NormalizeDecimal(const std::string& text);

// A text from a log as a result line shows it: control bytes as "?", then UTF-8.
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
