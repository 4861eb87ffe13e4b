/*
 * Fills the summary table from the game's event records: a title row, then one row per event with
 * its period, time into the period, event text with the running score, team, player, and a note
 * naming the assistants or the penalty. Records are read one by one through the memory source, and
 * a prefetch is announced at the start of each block of records. Reading stops at the end marker,
 * at a short read, or after kMaxSummaryEvents records.
 */
#include "matchdata/game_summary.h"

#include <algorithm>
#include <array>

#include "gameaccess/hex_conversions.h"

namespace {

constexpr std::array<const char*, 6> kTitles = {"Period", "Time",        "Goal/Penalty",
                                                "Team",   "Player Name", "Note"};
constexpr int kWideColumnWidth = 100;

constexpr unsigned kEndOfList = 0x00;
constexpr unsigned kSkipped = 0x40;
constexpr unsigned kPenalty = 0x80;
constexpr unsigned kNoAssistant = 255;
constexpr unsigned kShootout = 255;
constexpr unsigned kFirstOvertime = 3;

struct Record {
    unsigned minutesLeft, secondsLeft, period, type, team, slot, assist1, assist2;
};

// The low byte of value as two hex digits.
std::string TwoHex(unsigned value) {
    return BytesToHex(std::string(1, char(value & 0xFF)));
}

// The event text of a type, and whether the type is a goal.
std::string EventText(unsigned type, bool& goal) {
    goal = true;
    switch (type) {
        case 0x20:
        case 0x26:
            return "GOAL";
        case 0x21:
        case 0x25:
            return "PPG";
        case 0x22:
            return "SHG";
        case 0x24:
            return "ENG";
    }
    goal = false;
    if (type == kPenalty) return "PEN";
    return "Unkwn#" + TwoHex(type);
}

std::string PeriodText(unsigned period) {
    // Periods 0 to 2 show as 1 to 3, 3 as 1OT, 4 as 2OT, and 255 as Shootout.
    if (period < kFirstOvertime) return std::to_string(period + 1);
    if (period == kShootout) return "Shootout";
    return std::to_string(period - 2) + "OT";
}

// Time into the period; the shootout has none.
std::string TimeText(const Record& r) {
    if (r.period == kShootout) return {};
    const int periodMinutes = r.period < kFirstOvertime ? 20 : 5;
    // Regulation periods run 20 minutes and overtimes 5: with 15 minutes 30 seconds left in a
    // regulation period, (20 - 15) * 60 - 30 = 270 seconds have been played.
    return SecondsToMinSec((periodMinutes - int(r.minutesLeft)) * 60 - int(r.secondsLeft));
}

// Codes come in three bands of 23 kinds; the band gives the suffix.
std::string PenaltyNote(unsigned code, const TPenaltyNameTable& names) {
    struct Band {
        unsigned first;
        const char* suffix;
    };
    constexpr Band kBands[] = {{0x01, " (Minor)"}, {0x21, " (Double Minor)"}, {0x41, " (Major)"}};
    for (const Band& band : kBands) {
        // Code 0x23 falls in the second band as kind 2 with " (Double Minor)"; a code between the
        // bands or past the last one ends as UnkwnPlt# with its hex.
        if (code >= band.first && code < band.first + kPenaltyKinds)
            return names[code - band.first] + band.suffix;
    }
    if (code == 0x80) return "Game misconduct";
    return "UnkwnPlt#" + TwoHex(code);
}

// A player of the home or away team; players of any other team byte have no name. A slot
// above 19 counts modulo 20, assistants' slots as the scorer's.
std::string Name(const TPlayerNameTable& names, unsigned team, unsigned slot) {
    if (team > 1) return {};
    // Slot 23 of team 1 names the player at index 3 of the away list.
    return names[team][slot % kSlotsPerTeam];
}

}  // namespace

void FillSummaryGrid(GridModel& grid, GameMemorySource& events, std::uint32_t address,
                     const SummaryContext& context) {
    grid.Clear();
    // The table starts with two rows, so with no event it still has its title row and one empty
    // row.
    grid.SetRowCount(2);
    grid.SetColCount(int(kTitles.size()));
    for (std::size_t c = 0; c < kTitles.size(); ++c)
        grid.SetCells(int(c), 0, kTitles[c]);
    grid.SetColWidths(4, kWideColumnWidth);
    grid.SetColWidths(5, kWideColumnWidth);

    unsigned homeGoals = 0, awayGoals = 0;
    int row = 0;
    std::string bytes;
    for (std::uint32_t i = 0; i < kMaxSummaryEvents; ++i) {
        const std::uint32_t at = address + i * kSummaryRecordBytes;
        if (i % kSummaryRecordsPerBlock == 0) {
            // The last block is cut so that the prefetch never announces records past
            // kMaxSummaryEvents.
            const std::uint32_t records = std::min(kSummaryRecordsPerBlock, kMaxSummaryEvents - i);
            events.Prefetch(at, records * kSummaryRecordBytes);
        }
        if (events.Read(at, kSummaryRecordBytes, bytes) < std::int32_t(kSummaryRecordBytes)) break;
        const auto b = [&](int n) { return unsigned(static_cast<unsigned char>(bytes[n])); };
        const Record r = {b(0), b(1), b(2), b(3), b(4), b(5), b(6), b(7)};
        // An end-of-list type stops the table; a skipped record leaves no row and reading goes on.
        if (r.type == kEndOfList) break;
        if (r.type == kSkipped) continue;

        ++row;
        grid.SetRowCount(row + 1);
        bool goal = false;
        std::string text = EventText(r.type, goal);
        std::string note;
        if (goal) {
            if (r.team == 0) ++homeGoals;
            if (r.team == 1) ++awayGoals;
            // Goals are counted in record order, so a home goal and then an away goal read "GOAL
            // (1:0)" and then, for example, "PPG (1:1)"; a goal of any other team byte counts for
            // neither side and gets no note.
            text += " (" + std::to_string(homeGoals) + ":" + std::to_string(awayGoals) + ")";
            if (r.team <= 1) {
                if (r.assist1 == kNoAssistant) {
                    note = "Unassisted";
                } else {
                    note = Name(context.names, r.team, r.assist1);
                    if (r.assist2 != kNoAssistant)
                        note += ", " + Name(context.names, r.team, r.assist2);
                }
            }
        } else if (r.type == kPenalty) {
            // For a penalty, the first assistant byte holds the penalty code.
            note = PenaltyNote(r.assist1, context.penalties);
        }
        const std::string teamAbbr = r.team == 0   ? context.homeAbbr
                                     : r.team == 1 ? context.awayAbbr
                                                   : std::string();
        grid.SetCells(0, row, PeriodText(r.period));
        grid.SetCells(1, row, TimeText(r));
        grid.SetCells(2, row, text);
        grid.SetCells(3, row, teamAbbr);
        grid.SetCells(4, row, Name(context.names, r.team, r.slot));
        grid.SetCells(5, row, note);
    }
}
