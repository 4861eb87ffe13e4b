/*
 * Builds the checker's result lines from two read logs and gives each line a colour. CompareLogs
 * writes, in order: each log's header checks, a warning for equal user names, row-count checks on
 * the first four tables, a cell-by-cell comparison of all five tables, an equality test of the
 * four raw sections, and the totals with the verdict. Every finding raises one of three counters.
 * The cell lines also obey a line limit and a byte limit; once either is hit, listFull is set, so
 * the list shows only a leading part while the counters stay complete.
 */
#include "gamelog/log_comparison.h"

#include <algorithm>
#include <utility>

#include "gameaccess/file_routines.h"
#include "platform/os/locale_texts.h"
#include "platform/os/text_codec.h"

namespace {

const std::string kSeparator(70, '*');
// Cyrillic capital O and KA: the "OK" of the per-column and raw-section lines.
constexpr char kCyrillicOk[] = ": \xD0\x9E\xD0\x9A";

struct TableLabels {
    const char* name;
    const char* countEqual;
    const char* countDifferent;
};

// Indexed by table number. Rules has no count labels because the record-count loop stops at the
// summary table.
constexpr TableLabels kTables[5] = {
    {"Roster", "Roster check record count : OK", "ERROR in Roster record count."},
    {"Players", "Players check record count : OK", "ERROR in Players record count."},
    {"Teams", "Teams check record count : OK", "ERROR in Teams record count."},
    {"Summary", "Summary check record count : OK", "ERROR in Summary record count."},
    {"Rules", nullptr, nullptr},
};

struct RawLabels {
    const char* checking;
    const char* equal;
    const char* different;
};

constexpr RawLabels kRaw[4] = {
    {"Checking Dumped Roster...", "Dumped Roster", "GLOBAL CHEAT!!! Roster was changed"},
    {"Checking Dumped Rules...", "Dumped Rules", "GLOBAL CHEAT!!! Rules were changed"},
    {"Checking Dumped Settings...", "Dumped Settings", "GLOBAL CHEAT!!! Settings were changed"},
    {"Checking Dumped OnFly Options...", "Dumped OnFly Options",
     "GLOBAL CHEAT!!! Settings or Rules were changed on fly"},
};

// What follows the last backslash or colon of a path.
std::string NamePart(const std::string& path) {
    // Both a backslash and a colon end a folder or drive, so C:game.log gives game.log.
    const size_t cut = path.find_last_of("\\:");
    return cut == std::string::npos ? path : path.substr(cut + 1);
}

void AddHeaderLines(const CheckedLog& log, CheckResult& result) {
    const TLogHeader& h = log.header;
    auto& lines = result.lines;
    lines.push_back("Log from user: " + ShownLogText(h.UserName));
    lines.push_back("Log origname: " + ShownLogText(h.LogName));
    // ASCII case is ignored, so a file renamed only in case passes; any other rename counts one
    // cheat.
    if (LowerAscii(NamePart(log.path)) == LowerAscii(h.LogName)) {
        lines.push_back("Name check: OK");
    } else {
        lines.push_back("CHEAT!!! Log name check: filename was changed!!!");
        ++result.counts.cheats;
    }
    const std::string folder = UpperAscii(h.GameFolder);
    // An empty folder never passes. Otherwise the exe path must begin with the folder after
    // upper-casing: folder c:\games\nhl and path C:\Games\NHL\nhl.exe pass.
    if (!folder.empty() && UpperAscii(h.GameExePath).starts_with(folder)) {
        lines.push_back("NHL Exe Name and Path check: OK");
    } else {
        lines.push_back("CHEAT!!! NHL Exe Name Path and Install dir not equal!!!");
        ++result.counts.cheats;
    }
    lines.push_back("Log was created: " + DateTimeText(h.SavedTime));
    lines.push_back("Log was saved: " + DateTimeText(h.EndTime));
    lines.push_back(kSeparator);
}

// Whether the list may take another line of the cell comparison; once it may not, it takes
// none, so that what it shows is a whole beginning.
bool HasRoom(CheckResult& result) {
    // listFull is sticky: once the line count or ListCellLine's byte limit has set it, every later
    // cell line is refused.
    if (!result.listFull && result.lines.size() >= kMaxListedLines) result.listFull = true;
    return !result.listFull;
}

void ListCellLine(std::string line, CheckResult& result) {
    // A line that would go over the byte limit is dropped and ends the listing, even if a shorter
    // later line would still fit.
    if (result.listedBytes + line.size() > kMaxListedBytes) {
        result.listFull = true;
        return;
    }
    result.listedBytes += line.size();
    result.lines.push_back(std::move(line));
}

}  // namespace

std::string NormalizeDecimal(const std::string& text) {
    // Every dot becomes a comma, so 1.5 and 1,5 compare equal.
    return ReplaceAll(text, ".", ",");
}

std::string ShownLogText(const std::string& ansi) {
    // Cut to kMaxShownLogTextBytes before conversion, with control characters shown as ?, and
    // kCutMark appended whenever something was cut.
    std::string safe = ansi.substr(0, kMaxShownLogTextBytes);
    for (char& c : safe)
        if (static_cast<unsigned char>(c) < 0x20) c = '?';
    std::string shown = AnsiToUtf8(safe);
    if (ansi.size() > kMaxShownLogTextBytes) shown += kCutMark;
    return shown;
}

void CompareTableCells(const GridModel& own, const GridModel& opponent, bool normaliseDecimals,
                       CheckResult& result) {
    // Only the shared part is compared: with 10 and 12 rows, rows 1 to 9. A table with no rows or
    // columns gives -1, so nothing is walked.
    const int lastCol = std::min(own.ColCount(), opponent.ColCount()) - 1;
    const int lastRow = std::min(own.RowCount(), opponent.RowCount()) - 1;
    // Two empty cells are equal: only cells that hold text in either table can differ, so the
    // walk goes over those and not over the whole of two (possibly huge, mostly empty) tables.
    std::vector<std::pair<int, int>> candidates;  // (column, row)
    auto collect = [&](int col, int row, const std::string&) {
        // Row 0 is skipped because it holds the column names the lines quote; column 0 supplies
        // the row names and is compared like any other column.
        if (row >= 1 && row <= lastRow && col <= lastCol) candidates.emplace_back(col, row);
    };
    own.ForEachFilledCell(collect);
    opponent.ForEachFilledCell(collect);
    // Sorting by column and then row lets the walk below take each column's candidates as one run.
    // unique removes a cell that is filled in both tables.
    std::sort(candidates.begin(), candidates.end());
    candidates.erase(std::unique(candidates.begin(), candidates.end()), candidates.end());

    auto next = candidates.begin();
    for (int col = 0; col <= lastCol; ++col) {
        bool differs = false;
        // next is never reset between columns, so each candidate is visited once.
        for (; next != candidates.end() && next->first == col; ++next) {
            const int row = next->second;
            const std::string& a = own.Cells(col, row);
            const std::string& b = opponent.Cells(col, row);
            const bool equal =
                normaliseDecimals ? NormalizeDecimal(a) == NormalizeDecimal(b) : a == b;
            if (equal) continue;
            differs = true;
            // Counted before the room check, so the totals include differences that are not
            // listed.
            ++result.counts.cheats;
            if (!HasRoom(result)) continue;
            ListCellLine("CHEAT!!! in column \"" + ShownLogText(own.Cells(col, 0)) +
                             "\" in row \"" + ShownLogText(own.Cells(0, row)) + "\" [" +
                             ShownLogText(a) + "] not equal [" + ShownLogText(b) + "]",
                         result);
        }
        // A column with no differences gets its OK line only while there is room.
        if (!differs && HasRoom(result))
            ListCellLine(ShownLogText(own.Cells(col, 0)) + kCyrillicOk, result);
    }
}

bool SameRawSection(const std::string& own, const std::string& opponent) {
    return own == opponent;
}

CheckResult CompareLogs(const CheckedLog& own, const CheckedLog& opponent,
                        const RosterDumpSink& rosterDumpsDiffer) {
    CheckResult result;
    auto& lines = result.lines;
    lines.push_back(kSeparator);
    AddHeaderLines(own, result);
    AddHeaderLines(opponent, result);
    // An exact, case-sensitive comparison of the stored names.
    if (own.header.UserName == opponent.header.UserName) {
        lines.push_back("WARNING!!! Usernames in Your and Opponent Logs are equals.");
        lines.push_back("Maybe Opponent send to you Your Log.");
        lines.push_back(kSeparator);
        ++result.counts.warnings;
    }

    lines.push_back("Check Record Count...");
    for (int t = kRosterTable; t <= kSummaryTable; ++t) {
        // Compares row counts only; tables with equal counts can still differ cell by cell below.
        if (own.tables[t]->RowCount() == opponent.tables[t]->RowCount()) {
            lines.push_back(kTables[t].countEqual);
        } else {
            lines.push_back(kTables[t].countDifferent);
            ++result.counts.errors;
        }
    }

    lines.push_back(kSeparator);
    lines.push_back("Checking Logs...");
    for (int t = kRosterTable; t <= kRulesTable; ++t) {
        lines.push_back(std::string("Checking ") + kTables[t].name + "...");
        // Only the roster table is compared with decimal marks unified.
        CompareTableCells(*own.tables[t], *opponent.tables[t], t == kRosterTable, result);
    }

    for (int r = kRosterDump; r <= kRulesHistory; ++r) {
        lines.push_back(kSeparator);
        lines.push_back(kRaw[r].checking);
        if (SameRawSection(own.raw[r], opponent.raw[r])) {
            lines.push_back(std::string(kRaw[r].equal) + kCyrillicOk);
            continue;
        }
        // The sink runs only when the roster dumps differ, and an empty sink is skipped.
        if (r == kRosterDump && rosterDumpsDiffer) rosterDumpsDiffer(own.raw[r], opponent.raw[r]);
        lines.push_back(kRaw[r].different);
        ++result.counts.cheats;
    }

    lines.push_back(kSeparator);
    lines.push_back("Total check info:");
    lines.push_back("Warnings: " + std::to_string(result.counts.warnings));
    lines.push_back("Errors: " + std::to_string(result.counts.errors));
    lines.push_back("Cheats: " + std::to_string(result.counts.cheats));
    // A log the reader could not take in whole may hide anything in what it left out: such a
    // check never ends clean.
    const bool whole = own.readWhole && opponent.readWhole;
    if (!own.readWhole)
        lines.push_back("ERROR!!! Check incomplete: your log could not be read whole.");
    if (!opponent.readWhole) {
        lines.push_back("ERROR!!! Check incomplete: opponent log could not be read whole.");
    }
    // The totals count every difference; the list shows those it had room for.
    if (result.listFull)
        lines.push_back("ERROR!!! Check incomplete: too many differences to list them all.");
    const CheckCounters& c = result.counts;
    // NO CHEATS! needs both logs read whole, a complete list and all three counters at zero. Any
    // cheat adds the alarm line, while errors or warnings alone give neither line.
    if (whole && !result.listFull && c.warnings == 0 && c.errors == 0 && c.cheats == 0)
        lines.push_back("NO CHEATS!");
    if (c.cheats > 0) lines.push_back("HALT!!! ALARM CHEATS!!!!");
    return result;
}

std::optional<RgbColour> ResultLineColour(const std::string& line) {
    std::optional<RgbColour> colour;
    // A later match overrides an earlier one, so a cell line containing both CHEAT and WARNING is
    // blue. The search is case-sensitive, so the totals line Warnings: 2 keeps the default colour.
    if (line.find("CHEAT") != std::string::npos) colour = RgbColour{255, 0, 0};
    if (line.find("ERROR") != std::string::npos) colour = RgbColour{0, 128, 128};
    if (line.find("WARNING") != std::string::npos) colour = RgbColour{0, 0, 255};
    return colour;
}
