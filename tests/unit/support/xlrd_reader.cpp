/*
 * Runs the configured Python script on the file through a shell and reads its output: a row count,
 * a column count, then row, column and hex-encoded text for each cell. Every cell of the grid is
 * checked against that output, and cells the script leaves out compare as empty.
 */
#include "tests/unit/support/xlrd_reader.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <map>
#include <sstream>

namespace {

std::string FromHex(const std::string& hex) {
    // A lone dash stands for empty text, which a whitespace-separated token could not carry.
    if (hex == "-") return {};
    std::string bytes;
    for (size_t i = 0; i + 1 < hex.size(); i += 2) bytes += char(std::stoi(hex.substr(i, 2), nullptr, 16));
    return bytes;
}

}  // namespace

void ExpectXlrdReadsGrid(const std::string& path, const GridModel& grid) {
    const std::string command =
        std::string(PW_SYSTEM_PYTHON) + " " + PW_XLS_CELLS_SCRIPT + " '" + path + "' 2>&1";
    FILE* pipe = popen(command.c_str(), "r");
    ASSERT_NE(pipe, nullptr) << command;
    std::string output;
    char buffer[4096];
    while (size_t n = fread(buffer, 1, sizeof buffer, pipe)) output.append(buffer, n);
    ASSERT_EQ(pclose(pipe), 0) << path << ": " << output;

    std::istringstream lines(output);
    int rows = 0, cols = 0;
    lines >> rows >> cols;
    ASSERT_EQ(rows, grid.RowCount()) << path;
    ASSERT_EQ(cols, grid.ColCount()) << path;
    std::map<std::pair<int, int>, std::string> cells;
    int row = 0, col = 0;
    std::string hex;
    while (lines >> row >> col >> hex) cells[{row, col}] = FromHex(hex);
    for (int r = 0; r < rows; ++r) {
        for (int c = 0; c < cols; ++c) {
            // Cells takes the column first, then the row.
            EXPECT_EQ(cells[std::pair(r, c)], grid.Cells(c, r)) << path << " row " << r << " col " << c;
        }
    }
}
