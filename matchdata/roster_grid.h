#pragma once
// The roster grid: one row per player of the match whose name the player statistics grid
// shows, with his team, position, ratings, height, weight and id from the roster entries.

#include <cstdint>
#include <string>
#include <vector>

#include "matchdata/roster_entry.h"
#include "platform/ui/grid_model.h"

inline constexpr int kRosterColumns = 31;
inline constexpr int kPlayerIdColumn = 12;  // of the player statistics grid

// Two rows, every cell empty, 31 columns, the titles in row 0; column 0 100 pixels wide and
// column 3 ("Overall") hidden.
void ResetRosterGrid(GridModel& playerGrid);

// For each player statistics row in order, every entry (in list order) whose last name, a
// blank and first name equal the row's name upper-cased adds a row to the roster grid and
// writes its id into the row's "Player ID" column. A name of a single blank (an empty slot)
// matches nothing. decimalSeparator is used in the centimetre and kilogram columns.
void FillRosterGrid(GridModel& playerGrid, GridModel& playerStat,
                    const std::vector<TRosterEntry>& entries, char decimalSeparator);

// A length in inches as feet and inches: 74 gives 6'2".
std::string inttoftinc(std::int64_t inches);

// value x factor (extended precision, stored as a double), rounded to one decimal as value /
// 0.1 rounded half to even times 0.1, shown with at most 15 significant digits and no
// trailing zeros, decimalSeparator in place of the point.
std::string OneDecimalText(std::int64_t value, long double factor, char decimalSeparator);

inline constexpr long double kCentimetresPerInch = 2.54L;
inline constexpr long double kKilogramsPerPound = 0.4536L;
