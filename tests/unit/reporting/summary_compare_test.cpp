/*
 * Tests importGridToGrid and compareGridToGrid on small grids built column by column with Columns.
 * The import test checks that the source's counts and cells are taken over while column widths
 * stay, and that cells outside the source's extent read empty once the copy is grown again. The
 * comparison cases each run in both argument orders. They show that the result follows the cells'
 * texts joined column by column with no separator, not the grids' shapes.
 */
#include "reporting/summary_compare.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

// A grid from its columns, each a list of cells from row 0 down.
GridModel Columns(const std::vector<std::vector<std::string>>& columns) {
    // Column count is the number of lists and row count the longest list. Cells a list does not
    // reach are left as the new grid has them.
    GridModel grid;
    grid.SetColCount(int(columns.size()));
    std::size_t rows = 0;
    for (const auto& column : columns)
        rows = std::max(rows, column.size());
    // Rows are never fewer than 2, so {{}} is one column of two empty rows and {{}, {}} two such
    // columns.
    grid.SetRowCount(int(std::max<std::size_t>(rows, 2)));
    for (std::size_t c = 0; c < columns.size(); ++c) {
        for (std::size_t r = 0; r < columns[c].size(); ++r)
            grid.SetCells(int(c), int(r), columns[c][r]);
    }
    return grid;
}

TEST(ImportGridToGrid, CopiesCountsAndCellsAndEmptiesTheRest) {
    const GridModel source = Columns({{"Period", "1", "2"}, {"Time", "05:00", ""}});
    // The copy starts larger than the source (3 columns, 4 rows, with "d" at row 3 and "f", "g" in
    // column 2). The empty reads after regrowing show that none of its old cells survive the
    // import.
    GridModel copy = Columns({{"a", "b", "c", "d"}, {"e"}, {"f", "g"}});
    copy.SetColWidths(0, 40);
    importGridToGrid(copy, source);
    EXPECT_EQ(copy.ColCount(), 2);
    // Three rows: the longest source column, {"Period", "1", "2"}, has three cells.
    EXPECT_EQ(copy.RowCount(), 3);
    EXPECT_EQ(copy.Cells(0, 2), "2");
    EXPECT_EQ(copy.Cells(1, 1), "05:00");
    // Column 0 keeps the width set on the copy before the import.
    EXPECT_EQ(copy.ColWidths(0), 40);  // widths are not copied
    copy.SetRowCount(4);
    copy.SetColCount(3);
    EXPECT_EQ(copy.Cells(0, 3), "");
    EXPECT_EQ(copy.Cells(2, 0), "");
    // The added row and column hold only empty text, which adds nothing to the joined text, so the
    // grown copy still equals the source.
    EXPECT_TRUE(compareGridToGrid(copy, source));
}

// a and b are column lists given to Columns. equal is the expected result in either order.
struct CompareCase {
    const char* what;
    std::vector<std::vector<std::string>> a, b;
    bool equal;
};

class CompareGridToGridTest : public testing::TestWithParam<CompareCase> {};

TEST_P(CompareGridToGridTest, JoinedTextsDecide) {
    const CompareCase& c = GetParam();
    SCOPED_TRACE(c.what);
    EXPECT_EQ(compareGridToGrid(Columns(c.a), Columns(c.b)), c.equal);
    // Swapped arguments must give the same answer, so each case also checks that the comparison is
    // symmetric.
    EXPECT_EQ(compareGridToGrid(Columns(c.b), Columns(c.a)), c.equal);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, CompareGridToGridTest,
    testing::Values(
        CompareCase{"same cells",
                    {{"Period", "1"}, {"Time", "05:00"}},
                    {{"Period", "1"}, {"Time", "05:00"}},
                    true},
        CompareCase{"one cell differs",
                    {{"Period", "1"}, {"Time", "05:00"}},
                    {{"Period", "1"}, {"Time", "05:01"}},
                    false},
        CompareCase{"a row more", {{"Period", "1"}}, {{"Period", "1", "2"}}, false},
        // The cells are joined with no separator: a text split differently compares equal.
        CompareCase{"same joined text, split between cells",
                    {{"GOAL (1:0)", "DET"}},
                    {{"GOAL (1:", "0)DET"}},
                    true},
        CompareCase{"same joined text, other shape", {{"ab"}, {"cd"}}, {{"a", "b", "cd"}}, true},
        CompareCase{"columns are joined before rows",
                    {{"a", "b"}, {"c", "d"}},
                    {{"a", "c"}, {"b", "d"}},
                    false},
        CompareCase{"empty grid against titles", {{}}, {{"Period"}}, false},
        CompareCase{"two empty grids of other shapes", {{}, {}}, {{}}, true}),
    [](const testing::TestParamInfo<CompareCase>& info) {
        // Test names are built from the index because the what texts contain spaces and
        // punctuation, which parameterized test names cannot hold.
        return "case" + std::to_string(info.index);
    });

}  // namespace
