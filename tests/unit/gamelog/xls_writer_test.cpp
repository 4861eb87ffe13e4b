// The spreadsheet writer's records byte for byte, and python3-xlrd reading what it writes.
#include <gtest/gtest.h>

#include "gamelog/xls_writer.h"
#include "platform/os/filesystem.h"
#include "tests/fixtures/game_log_fixture.h"
#include "tests/unit/support/temp_dir.h"
#include "tests/unit/support/xlrd_reader.h"

namespace {

TEST(XlsWriter, ATableOfTwoColumnsAndThreeRowsColumnByColumn) {
    GridModel grid;
    grid.SetColCount(2);
    grid.SetRowCount(3);
    grid.SetCells(0, 0, "Team");
    grid.SetCells(1, 0, "G");
    grid.SetCells(0, 1, "DET");
    grid.SetCells(1, 2, "12");
    // The length is given because the bytes hold zeros, which would end a plain C string; cells
    // come column by column, and each of the six cells, the two empty ones included, gets a
    // 12-byte record head followed by its text.
    const std::string expected = std::string(
        "\x09\x08\x08\x00\x00\x00\x10\x00\x00\x00\x00\x00"
        "\x04\x02\x0C\x00\x00\x00\x00\x00\x00\x00\x04\x00Team"
        "\x04\x02\x0B\x00\x01\x00\x00\x00\x00\x00\x03\x00" "DET"
        "\x04\x02\x08\x00\x02\x00\x00\x00\x00\x00\x00\x00"
        "\x04\x02\x09\x00\x00\x00\x01\x00\x00\x00\x01\x00G"
        "\x04\x02\x08\x00\x01\x00\x01\x00\x00\x00\x00\x00"
        "\x04\x02\x0A\x00\x02\x00\x01\x00\x00\x00\x02\x00" "12"
        "\x0A\x00\x00\x00",
        16 + 6 * 12 + 4 + 3 + 1 + 2);
    EXPECT_EQ(GridToXls(grid), expected);
}

TEST(XlsWriter, ATextTooLongForItsRecordIsCut) {
    std::string out;
    // A 70,000-byte text is cut to 65,527 bytes after the 12-byte record head.
    XlsWriteCellLabel(out, 300, 2, std::string(70000, 'x'));
    ASSERT_EQ(out.size(), 12u + 65527u);
    EXPECT_EQ(out.substr(0, 12), std::string("\x04\x02\xFF\xFF\x02\x00\x2C\x01\x00\x00\xF7\xFF", 12));
}

TEST(XlsWriter, XlrdReadsEveryCellBack) {
    TempDir dir;
    const SampleTables t = MakeSampleTables(12);
    GridModel special;
    special.SetColCount(3);
    special.SetRowCount(3);
    special.SetCells(0, 0, "Jos\xE9 \x80 \x9F");  // Windows-1252 letters above 0x7F
    // Commas, quotes and angle brackets, which CSV and HTML have to escape, must come back from
    // the spreadsheet unchanged.
    special.SetCells(1, 1, "a,b \"q\" <i>");
    special.SetCells(2, 2, "x");
    const struct {
        const char* name;
        const GridModel* grid;
    } files[] = {{"roster.xls", &t.roster}, {"player.xls", &t.playerStat},
                 {"team.xls", &t.teamStat}, {"summary.xls", &t.summary},
                 {"special.xls", &special}};
    for (const auto& f : files) {
        // Each grid goes to a file of its own, which xlrd must read back with every cell's text
        // equal to the grid's.
        ASSERT_TRUE(SaveGridToXls(*f.grid, dir / f.name));
        ExpectXlrdReadsGrid(dir / f.name, *f.grid);
    }
}

}  // namespace
