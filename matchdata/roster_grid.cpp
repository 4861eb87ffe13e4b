/*
 * Builds the roster grid by joining the names in the player statistics grid to the roster entries
 * by their full name text. ResetRosterGrid sets the columns and titles first. FillRosterGrid then
 * appends one row per matching entry through WriteRow and writes each matched id back into the
 * statistics grid. The helpers turn the stored height and weight into feet and inches, pounds,
 * centimetres and kilograms.
 */
#include "matchdata/roster_grid.h"

#include <cmath>
#include <cstdio>
#include <unordered_map>

#include "platform/os/text_codec.h"

namespace {

// The titles are the grid's texts as the game logs carry them, typos included.
const char* const kTitles[kRosterColumns] = {
    "Player Name",
    "Team",
    "Pos",
    "Overall",
    "Speed",
    "Passing",
    "Endurance",
    "Agility",
    "Acceler\\5 Hole",
    "Slap Pwr\\Glove High",
    "Wrist Pwr\\Glove Low",
    "Slap Accur\\Stick High",
    "Wrist Accur\\Stick Low",
    "Cheking\\Recover",
    "Deking\\Rebound",
    "Balance\\Intensity",
    "Puck Control\\Poke Check",
    "Faceoffs\\Breakaways",
    "Hero\\Consistency",
    "Toughness",
    "Potential",
    "Height, ft",
    "Weight, lbs",
    "Height, cm",
    "Weight, kg",
    "Penalty Resistace",
    "Aggressiveness",
    "Defense-Offense",
    "Player ID",
    "Pass Carry",
    "Shot-Pass",
};

// The rating slot (1 to 17) shown in columns 4 to 20: slots 8 and 9 change places.
constexpr int kSlotOfColumn[17] = {1, 2, 3, 4, 5, 6, 7, 9, 8, 10, 11, 12, 13, 14, 15, 16, 17};

// The stored HEIG and WEIG are added to these bases: HEIG 20 is 74 inches, and WEIG 50 is 200
// pounds.
constexpr std::int64_t kHeightBase = 54;   // inches
constexpr std::int64_t kWeightBase = 150;  // pounds
constexpr int kNameColumnWidth = 100;
constexpr int kOverallColumn = 3;
// The name of a slot whose first and last names are both empty: an empty text, a blank and another
// empty text.
const std::string kEmptySlotName = " ";

// Last name first, as in the player statistics grid, so both sides of the join build the same key.
std::string FullName(const TRosterEntry& e) {
    return e.LNME + " " + e.FNME;
}

void WriteRow(GridModel& grid, int row, const TRosterEntry& e, char separator) {
    // For HEIG 20 and WEIG 50 the row shows 6'2", 200, 188 and 90.7, since 200 x 0.4536 = 90.72.
    const std::int64_t height = std::int64_t(e.HEIG) + kHeightBase;
    const std::int64_t weight = std::int64_t(e.WEIG) + kWeightBase;
    // Column 3 ("Overall") always gets "0", and ResetRosterGrid hides it. Columns 4 to 20 take
    // Ratings through kSlotOfColumn.
    const std::string cells[kRosterColumns] = {
        FullName(e),
        e.TeamAbbr,
        e.Position,
        "0",
        e.Ratings[kSlotOfColumn[0] - 1],
        e.Ratings[kSlotOfColumn[1] - 1],
        e.Ratings[kSlotOfColumn[2] - 1],
        e.Ratings[kSlotOfColumn[3] - 1],
        e.Ratings[kSlotOfColumn[4] - 1],
        e.Ratings[kSlotOfColumn[5] - 1],
        e.Ratings[kSlotOfColumn[6] - 1],
        e.Ratings[kSlotOfColumn[7] - 1],
        e.Ratings[kSlotOfColumn[8] - 1],
        e.Ratings[kSlotOfColumn[9] - 1],
        e.Ratings[kSlotOfColumn[10] - 1],
        e.Ratings[kSlotOfColumn[11] - 1],
        e.Ratings[kSlotOfColumn[12] - 1],
        e.Ratings[kSlotOfColumn[13] - 1],
        e.Ratings[kSlotOfColumn[14] - 1],
        e.Ratings[kSlotOfColumn[15] - 1],
        e.Ratings[kSlotOfColumn[16] - 1],
        inttoftinc(height),
        std::to_string(weight),
        OneDecimalText(height, kCentimetresPerInch, separator),
        OneDecimalText(weight, kKilogramsPerPound, separator),
        e.PenaltyResistance,
        e.Aggressiveness,
        e.DefenseOffense,
        e.IdText,
        e.PassCarry,
        e.ShotPass,
    };
    for (int c = 0; c < kRosterColumns; ++c)
        grid.SetCells(c, row, cells[c]);
}

}  // namespace

void ResetRosterGrid(GridModel& playerGrid) {
    // Row 1 already exists after the reset, so the first row that FillRosterGrid writes needs no
    // growth.
    playerGrid.SetRowCount(2);
    playerGrid.Clear();
    playerGrid.SetColCount(kRosterColumns);
    playerGrid.SetColWidths(0, kNameColumnWidth);
    // A width of 0 hides the column.
    playerGrid.SetColWidths(kOverallColumn, 0);
    for (int c = 0; c < kRosterColumns; ++c)
        playerGrid.SetCells(c, 0, kTitles[c]);
}

void FillRosterGrid(GridModel& playerGrid, GridModel& playerStat,
                    const std::vector<TRosterEntry>& entries, char decimalSeparator) {
    // Entries that share one full name keep their list order in the vector, so each gets its own
    // row in that order.
    std::unordered_map<std::string, std::vector<std::size_t>> byName;
    for (std::size_t i = 0; i < entries.size(); ++i)
        byName[FullName(entries[i])].push_back(i);
    int nextRow = 1;
    // The loop starts at 1 to skip the titles, so roster rows come out in statistics row order,
    // not in entry order.
    for (int i = 1; i < playerStat.RowCount(); ++i) {
        // Entry names are upper-cased when they are read, so the grid's name is upper-cased to
        // match them.
        const std::string key = UpperAscii(playerStat.Cells(0, i));
        // An empty slot's name would match every entry that no body table named.
        if (key == kEmptySlotName) continue;
        const auto found = byName.find(key);
        // A statistics row with no matching entry adds no roster row and leaves its Player ID cell
        // unchanged.
        if (found == byName.end()) continue;
        for (std::size_t e : found->second) {
            // The grid grows one row at a time, and only when the next row lies past its end.
            if (nextRow >= playerGrid.RowCount()) playerGrid.SetRowCount(nextRow + 1);
            // With several matches, the Player ID cell ends up holding the id of the last one.
            playerStat.SetCells(kPlayerIdColumn, i, entries[e].IdText);
            WriteRow(playerGrid, nextRow, entries[e], decimalSeparator);
            ++nextRow;
        }
    }
}

std::string inttoftinc(std::int64_t inches) {
    const std::int64_t feet = inches / 12;
    return std::to_string(feet) + "'" + std::to_string(inches - 12 * feet) + "\"";
}

std::string OneDecimalText(std::int64_t value, long double factor, char decimalSeparator) {
    const double product = double(static_cast<long double>(value) * factor);
    const double tenth = 0.1;
    // For example, 74 x 2.54 = 187.96; dividing by 0.1 gives 1879.6, which rounds to 1880, and
    // times 0.1 it shows as "188" with no trailing zero.
    const double rounded = std::nearbyint(product / tenth) * tenth;
    char text[64];
    std::snprintf(text, sizeof text, "%.15g", rounded);
    std::string shown = text;
    for (char& c : shown) {
        if (c == '.') c = decimalSeparator;
    }
    return shown;
}
