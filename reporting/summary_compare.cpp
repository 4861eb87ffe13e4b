/*
 * Copies a summary GridModel cell by cell, and tests two grids for equal content by comparing all
 * of their cell texts joined into one string each.
 */
#include "reporting/summary_compare.h"

#include <string>

namespace {

std::string JoinedColumnByColumn(const GridModel& grid) {
    std::string text;
    for (int col = 0; col < grid.ColCount(); ++col) {
        // Cells join column by column: for 2x2, (0,0), (0,1), (1,0), (1,1). With no separator,
        // cells "ab","" and "a","b" join alike.
        for (int row = 0; row < grid.RowCount(); ++row)
            text += grid.Cells(col, row);
    }
    return text;
}

}  // namespace

void importGridToGrid(GridModel& destination, const GridModel& source) {
    destination.Clear();
    destination.SetRowCount(source.RowCount());
    destination.SetColCount(source.ColCount());
    for (int col = 0; col < source.ColCount(); ++col) {
        for (int row = 0; row < source.RowCount(); ++row) {
            destination.SetCells(col, row, source.Cells(col, row));
        }
    }
}

bool compareGridToGrid(const GridModel& a, const GridModel& b) {
    return JoinedColumnByColumn(a) == JoinedColumnByColumn(b);
}
