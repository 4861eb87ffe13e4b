/*
 * Checks GridModel, a grid of text cells addressed by column, then row. Column and row counts stay
 * between 1 and kMaxCount, and the number of title rows stays below the row count. Cells outside
 * the counts are neither stored nor read, and a shrink drops them for good. A column width of zero
 * or less hides the column, and Revision moves on each real change but not on a call that changes
 * nothing.
 */
#include <gtest/gtest.h>

#include "platform/ui/grid_model.h"

namespace {

TEST(GridModel, StartsAsOneColumnTwoRowsWithATitleRow) {
    GridModel grid;
    EXPECT_EQ(grid.ColCount(), 1);
    EXPECT_EQ(grid.RowCount(), 2);
    EXPECT_EQ(grid.FixedRows(), 1);
    EXPECT_EQ(grid.ColWidths(0), GridModel::kDefaultColWidth);
    EXPECT_EQ(grid.DefaultRowHeight(), 21);
    EXPECT_EQ(grid.Cells(0, 0), "");
}

// Writes outside the counts, including negative positions, are ignored, and reads there give empty
// text.
TEST(GridModel, CellsExistOnlyInsideTheCounts) {
    GridModel grid;
    grid.SetColCount(3);
    grid.SetRowCount(4);
    grid.SetCells(2, 3, "last");
    grid.SetCells(3, 0, "outside");
    grid.SetCells(0, 4, "outside");
    grid.SetCells(-1, 0, "outside");
    EXPECT_EQ(grid.Cells(2, 3), "last");
    EXPECT_EQ(grid.Cells(3, 0), "");
    EXPECT_EQ(grid.Cells(0, 4), "");
    EXPECT_EQ(grid.Cells(-1, -1), "");

    // Cells that fall outside a shrinking table are gone when it grows again.
    grid.SetCells(2, 1, "kept");
    grid.SetCells(1, 2, "kept");
    // Shrinking to 3 rows drops row 3, so growing back finds it empty while row 1 keeps its text.
    grid.SetRowCount(3);
    grid.SetRowCount(4);
    EXPECT_EQ(grid.Cells(2, 3), "");
    EXPECT_EQ(grid.Cells(2, 1), "kept");
    grid.SetColCount(2);
    grid.SetColCount(3);
    EXPECT_EQ(grid.Cells(2, 1), "");
    EXPECT_EQ(grid.Cells(1, 2), "kept");
}

// With one row, the title rows drop to 0 to stay below the count. Asking for 5 title rows in the
// default two-row grid gives 1.
TEST(GridModel, CountsStayWithinTheirBoundsAndKeepATitleRowBelowTheRowCount) {
    const struct {
        int requested;
        int expected;
    } cases[] = {{0, 1}, {-5, 1}, {7, 7}, {GridModel::kMaxCount + 1, GridModel::kMaxCount}};
    for (const auto& c : cases) {
        GridModel grid;
        grid.SetColCount(c.requested);
        grid.SetRowCount(c.requested);
        EXPECT_EQ(grid.ColCount(), c.expected) << c.requested;
        EXPECT_EQ(grid.RowCount(), c.expected) << c.requested;
        EXPECT_LT(grid.FixedRows(), grid.RowCount()) << c.requested;
    }
    GridModel grid;
    grid.SetFixedRows(5);
    EXPECT_EQ(grid.FixedRows(), 1);
}

TEST(GridModel, WidthsHideColumnsAndNewColumnsTakeTheDefault) {
    GridModel grid;
    grid.SetColCount(3);
    grid.SetColWidths(1, 0);
    grid.SetColWidths(2, -1);
    EXPECT_FALSE(grid.ColHidden(0));
    EXPECT_TRUE(grid.ColHidden(1));
    EXPECT_TRUE(grid.ColHidden(2));
    // The new column gets the default width while the hidden one keeps 0.
    grid.SetColCount(4);
    EXPECT_EQ(grid.ColWidths(3), GridModel::kDefaultColWidth);
    EXPECT_EQ(grid.ColWidths(1), 0);
}

TEST(GridModel, ClearEmptiesEveryCellButKeepsTheShape) {
    GridModel grid;
    grid.SetColCount(2);
    grid.SetRowCount(3);
    grid.SetColWidths(1, 0);
    grid.SetCells(0, 0, "Title");
    grid.SetCells(1, 2, "x");
    // Clear leaves the counts and widths untouched, including the hidden column's 0.
    grid.Clear();
    EXPECT_EQ(grid.Cells(0, 0), "");
    EXPECT_EQ(grid.Cells(1, 2), "");
    EXPECT_EQ(grid.ColCount(), 2);
    EXPECT_EQ(grid.RowCount(), 3);
    EXPECT_EQ(grid.ColWidths(1), 0);
}

TEST(GridModel, EveryChangeMovesTheRevisionAndNoChangeDoesNot) {
    GridModel grid;
    uint64_t seen = grid.Revision();
    const auto changed = [&] {
        const bool moved = grid.Revision() != seen;
        seen = grid.Revision();
        return moved;
    };
    grid.SetCells(0, 1, "a");
    EXPECT_TRUE(changed());
    grid.SetColCount(2);
    EXPECT_TRUE(changed());
    grid.SetColWidths(1, 0);
    EXPECT_TRUE(changed());
    grid.Clear();
    EXPECT_TRUE(changed());
    // Repeating the same count and width leaves the revision where it was.
    grid.SetColCount(2);
    grid.SetColWidths(1, 0);
    EXPECT_FALSE(changed());
}

}  // namespace
