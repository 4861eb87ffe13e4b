// A table saved as CSV and as HTML: the CSV rules in their order, the HTML structure and what
// a cell's text may not bring into the page.
#include <gtest/gtest.h>

#include "platform/ui/grid_file_texts.h"

namespace {

// Each text goes in the one body cell of a default grid, and the empty title cell above it is
// written as a quoted empty field. Quotes are doubled, and a comma, a quote or an empty text
// encloses the field. A CR LF pair becomes the single byte 0x0B inside the quotes, while tab,
// semicolon and a lone LF are written as they are.
TEST(GridCsv, EachCellFollowsTheQuotingRulesInTheirOrder) {
    const struct {
        std::string text;
        std::string field;
    } cases[] = {
        {"plain", "plain"},
        {"", "\"\""},
        {"a,b", "\"a,b\""},
        {"say \"hi\"", "\"say \"\"hi\"\"\""},
        {"\"", "\"\"\"\""},
        {"x,\"y\"", "\"x,\"\"y\"\"\""},  // quotes doubled, enclosed once for the comma
        {"one,\r\ntwo", "\"one,\x0Btwo\""},
        {"one\r\ntwo", "\"one\x0Btwo\""},  // a line break is enclosed like a comma
        {"one\ntwo \"q\"", "\"one\ntwo \"\"q\"\"\""},
        {"tab\tand;semi", "tab\tand;semi"},
    };
    for (const auto& c : cases) {
        GridModel grid;
        grid.SetCells(0, 1, c.text);
        EXPECT_EQ(GridToCsv(grid), "\"\"\r\n" + c.field + "\r\n") << c.text;
    }
}

// SetCells takes the column, then the row. Fields are joined by commas and each row, the title row
// included, ends in CR LF, so unset cells come out as "".
TEST(GridCsv, WritesEveryRowFromTheTitlesAndEveryColumn) {
    GridModel grid;
    grid.SetColCount(3);
    grid.SetRowCount(3);
    grid.SetCells(0, 0, "Team");
    grid.SetCells(1, 0, "Shots");
    grid.SetCells(0, 1, "DET");
    grid.SetCells(1, 1, "31");
    grid.SetCells(2, 2, "x");
    EXPECT_EQ(GridToCsv(grid), "Team,Shots,\"\"\r\nDET,31,\"\"\r\n\"\",\"\",x\r\n");
}

// Title rows use class c0, centred, and body rows use c1, left aligned. A cell's <, > and & are
// written as entities while the apostrophe stays, and an empty cell becomes &nbsp;.
TEST(GridHtml, HoldsTheStyleBlockTheTableAndOneCellElementPerCell) {
    GridModel grid;
    grid.SetColCount(2);
    grid.SetRowCount(2);
    grid.SetCells(0, 0, "Player");
    grid.SetCells(1, 0, "G");
    grid.SetCells(0, 1, "<b>O'Neil</b> & Co");
    EXPECT_EQ(GridToHtml(grid),
              "<style>\r\n"
              ".c0 {background-color:#C0C0C0; color:#000000; font-family:Tahoma; font-size:8pt; "
              "font-weight:bold;}\r\n"
              ".c1 {background-color:#FFFFFF; color:#000000; font-family:Tahoma; "
              "font-size:8pt;}\r\n"
              "</style>\r\n"
              "<TABLE BORDER=\"1\" CELLSPACING=\"0\" CELLPADDING=\"0\"  WIDTH=\"100%\">\r\n"
              "<TR>\r\n"
              "<td class=\"c0\" align=\"center\" nowrap>Player</td>\r\n"
              "<td class=\"c0\" align=\"center\" nowrap>G</td>\r\n"
              "</TR>\r\n"
              "<TR>\r\n"
              "<td class=\"c1\" align=\"left\" nowrap>&lt;b&gt;O'Neil&lt;/b&gt; &amp; Co</td>\r\n"
              "<td class=\"c1\" align=\"left\" nowrap>&nbsp;</td>\r\n"
              "</TR>\r\n"
              "</TABLE>\r\n");
}

}  // namespace
