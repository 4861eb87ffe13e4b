#pragma once
// The whole read of a game log into five tables, four byte sections and its header: the work
// of the main window's EnCoding, shared with the log checker.

#include <array>
#include <cstddef>
#include <string>

#include "gamelog/game_log_format.h"
#include "platform/os/os_services.h"
#include "platform/ui/controls.h"
#include "platform/ui/grid_model.h"

// Sections 5 to 8 as they read back (each one byte short of what was written).
struct LogStreams {
    std::string RosterDump;
    std::string RulesDump;
    std::string SettingsDump;
    std::string RulesHistory;
};

enum class LogReadOutcome {
    Read,        // the whole log; its version tag may still be an unknown one
    CannotOpen,  // missing, locked, unreadable, or larger than kMaxLogFileBytes
    TooShort,    // shorter than header and body
    OddLength,   // not a whole number of words after the header
    BadDate,     // a date that is not finite or out of bounds
    BadTable,    // a table section that is no table text or asks beyond the bounds
};

struct LogReadResult {
    LogReadOutcome Outcome = LogReadOutcome::CannotOpen;
    int FailedTable = -1;  // with BadTable: 0 roster ... 4 rules
    // With Read: the file ends before the sections its head announces; what it holds was read
    // as any log (a later section empty or cut), but the log was not read whole.
    bool CutShort = false;
    bool Ok() const { return Outcome == LogReadOutcome::Read; }
};

// The log's tables in section order: roster, player statistics, team statistics, summary,
// rules and settings.
using LogTables = std::array<GridModel*, kLogTableCount>;

// Reads the log at path. In order: resets the five tables (2 rows, 1 column, empty); reads the
// file; shows the box "Wrong or old version of fairshift log." (caption "Warning!", owned by
// owner) for a tag that is neither 2109 nor 2104, and reads on once it is closed; decodes the
// body; sets ownerLabel (when given) to "Log from <user>: <file name>"; fills header; loads the
// tables in order; then fills streams. Any failure ends the read with one beep and no message:
// what was done before it stays, header and streams are touched only when their step is reached.
LogReadResult ReadGameLog(const std::string& path, const LogTables& tables, LogStreams& streams,
                          TLogHeader& header, LabelModel* ownerLabel, WindowRef owner);
