// A table's text stream: the exact bytes written, what reads back, where a load stops quietly
// and where it fails.
#include <gtest/gtest.h>

#include "platform/ui/grid_text_stream.h"

namespace {

GridModel Table(int cols, int rows) {
    GridModel grid;
    grid.SetColCount(cols);
    grid.SetRowCount(rows);
    return grid;
}

TEST(GridTextStream, WritesCountsWidthsAndNonEmptyCellsRowByRow) {
    GridModel grid = Table(3, 2);
    grid.SetColWidths(1, -1);
    grid.SetColWidths(2, 120);
    grid.SetCells(2, 0, "Name");
    grid.SetCells(0, 1, "a,b,c");
    grid.SetCells(1, 0, "-");
    EXPECT_EQ(SaveGridToStream(grid),
              "3,2\r\n"
              "cw 0,64\r\ncw 1,-1\r\ncw 2,120\r\n"
              "1,0,-\r\n2,0,Name\r\n0,1,a,b,c\r\n");
}

TEST(GridTextStream, EscapesLineBreaksOnlyInTextsHoldingACarriageReturn) {
    const struct {
        std::string cell;
        std::string written;  // the cell's text as it stands in the stream
        std::string readBack;
    } cases[] = {
        {"one\r\ntwo", "one\x09\x08two", "one"},
        {"a\rb", "a\x09" "b", "a\x09" "b"},  // no line feed: nothing to unescape
        {std::string("x\r\n\0y", 5), "x\x09\x08\x01y", "x"},
        {"tab\x09 only", "tab\x09 only", "tab\x09 only"},
        {"own\x08", "own\x08", "own\n"},  // a 0x08 of its own reads back changed
        {"lf\nonly", "lf\nonly", "lf\nonly"},
    };
    for (const auto& c : cases) {
        GridModel grid = Table(1, 2);
        grid.SetCells(0, 1, c.cell);
        const std::string stream = SaveGridToStream(grid);
        EXPECT_EQ(stream, "1,2\r\ncw 0,64\r\n0,1," + c.written + "\r\n") << c.written;
        GridModel back;
        ASSERT_TRUE(LoadGridFromStream(back, stream, {}));
        EXPECT_EQ(back.Cells(0, 1), c.readBack) << c.written;
    }
}

TEST(GridTextStream, RoundTripsATableAsStoredInALog) {
    GridModel grid = Table(31, 24);
    for (int row = 0; row < 24; ++row) {
        for (int col = 0; col < 31; col += 3) grid.SetCells(col, row, std::to_string(row * col));
    }
    grid.SetColWidths(3, -1);
    std::string stream = SaveGridToStream(grid);
    stream.pop_back();  // a log drops the final line feed
    GridModel back;
    ASSERT_TRUE(LoadGridFromStream(back, stream, {}));
    EXPECT_EQ(back.ColCount(), 31);
    EXPECT_EQ(back.RowCount(), 24);
    EXPECT_EQ(back.ColWidths(3), -1);
    EXPECT_EQ(SaveGridToStream(back), SaveGridToStream(grid));
}

TEST(GridTextStream, LoadsWhatTheLinesSayAndStopsOrFailsAsTheyAsk) {
    const struct {
        const char* text;
        bool loads;
        int cols, rows;
        const char* cell01;  // cell (0,1) afterwards
        const char* cell02;
    } cases[] = {
        {"", true, 1, 2, "", ""},
        {"\r\n0,1,x", true, 1, 2, "x", ""},           // an empty first line sets no counts
        {"2,3\r\n0,1,x\r\n,2,y\r\n0,2,z", true, 2, 3, "x", ""},  // empty column: quiet stop
        {"2,3\r\n0,1,x\r\n0,,y\r\n0,2,z", true, 2, 3, "x", ""},  // empty row
        {"2,3\r\n0,1,x\r\n0;2;y\r\n0,2,z", true, 2, 3, "x", ""}, // no comma
        {"2,3\r\n0,1,x\r\n0,2\r\n0,2,z", true, 2, 3, "x", ""},   // no second comma
        {"2,3\r\n0,1,x\r\n\r\n0,2,z", true, 2, 3, "x", ""},      // an empty line
        {"2,3\r\n0,1,\r\n0,2,z", true, 2, 3, "", "z"},  // an empty text empties nothing more
        {"2,3\r\n0,1,x\r\n5,9,far\r\n-1,2,neg\r\n0,2,z", true, 2, 3, "x", "z"},  // outside
        {"2,3\rX0,1,x", true, 2, 3, "x", ""},  // any byte after a CR is skipped
        {"2,3\r\n0,1,x\r\n0,1,again", true, 2, 3, "again", ""},
        {"2,3\r\n1x,1,x", false, 2, 3, "", ""},
        {"2,3\r\n0,+1,x", false, 2, 3, "", ""},
        {"2,3\r\n 0,1,x", false, 2, 3, "", ""},
        {"2,3\r\n0,2147483648,x", false, 2, 3, "", ""},
        {"2,3\r\n0,1,x\r\ncw 0,x", false, 2, 3, "x", ""},
        {"2,3\r\ncw 0", false, 2, 3, "", ""},
        {"2,3\r\ncw", false, 2, 3, "", ""},
        {"2", false, 1, 2, "", ""},
        {"2,3,4", false, 1, 2, "", ""},
        {"a,3", false, 1, 2, "", ""},
        {"-2,3", false, 1, 2, "", ""},
    };
    for (const auto& c : cases) {
        GridModel grid;
        EXPECT_EQ(LoadGridFromStream(grid, c.text, {}), c.loads) << c.text;
        EXPECT_EQ(grid.ColCount(), c.cols) << c.text;
        EXPECT_EQ(grid.RowCount(), c.rows) << c.text;
        EXPECT_EQ(grid.Cells(0, 1), c.cell01) << c.text;
        EXPECT_EQ(grid.Cells(0, 2), c.cell02) << c.text;
    }
}

TEST(GridTextStream, RefusesWhatGoesBeyondItsLimits) {
    const GridStreamLimits limits{10, 20, 500, 8};
    const struct {
        const char* text;
        bool loads;
    } cases[] = {
        {"10,20\r\ncw 9,500\r\ncw 0,-500\r\n0,1,12345678", true},
        {"11,20", false},
        {"10,21", false},
        {"10,20\r\ncw 0,501", false},
        {"10,20\r\ncw 0,-501", false},
        {"10,20\r\n0,1,123456789", false},
        {"10,20\r\ncw 99,5", true},  // a width for no column changes nothing
    };
    for (const auto& c : cases) {
        GridModel grid;
        EXPECT_EQ(LoadGridFromStream(grid, c.text, limits), c.loads) << c.text;
    }

    // The whole table's cost: its cells and the length of its text.
    const GridStreamLimits cost{10, 20, 500, 8, 60, 20};
    const struct {
        const char* text;
        bool loads;
        int cols;  // after the load
    } costs[] = {
        {"3,20\r\n2,19,abcdefgh", true, 3},
        {"4,15\r\n0,1,x", true, 4},
        {"4,16\r\n0,1,x", false, 1},
        {"10,20", false, 1},
        {"3,20\r\n2,19,abcdefgh\r\n", false, 1},  // 21 bytes: nothing of it is loaded
    };
    for (const auto& c : costs) {
        GridModel grid;
        EXPECT_EQ(LoadGridFromStream(grid, c.text, cost), c.loads) << c.text;
        EXPECT_EQ(grid.ColCount(), c.cols) << c.text;
    }
}

}  // namespace
