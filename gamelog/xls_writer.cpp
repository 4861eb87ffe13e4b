/*
 * Serialises a grid as a spreadsheet byte string, with one text-cell record per cell between the
 * fixed begin and end records, and writes it to a file.
 */
#include "gamelog/xls_writer.h"

#include <algorithm>

#include "platform/os/filesystem.h"

namespace {

// Keeps the record length, 8 + L, within the 16-bit length field.
constexpr std::size_t kMaxLabelBytes = 0xFFFF - 8;

void PutWord(std::string& out, unsigned value) {
    out += char(value & 0xFF);
    out += char((value >> 8) & 0xFF);
}

}  // namespace

void XlsWriteCellLabel(std::string& out, int col, int row, const std::string& text) {
    const std::size_t length = std::min(text.size(), kMaxLabelBytes);
    PutWord(out, 0x0204);
    // For the text "Goal" the record is 04 02, 0C 00, row, column, 00 00, 04 00, then the four
    // bytes.
    PutWord(out, unsigned(8 + length));
    PutWord(out, unsigned(row));
    PutWord(out, unsigned(col));
    PutWord(out, 0);
    PutWord(out, unsigned(length));
    out.append(text, 0, length);
}

std::string GridToXls(const GridModel& grid) {
    std::string out("\x09\x08\x08\x00\x00\x00\x10\x00\x00\x00\x00\x00", 12);
    for (int col = 0; col < grid.ColCount(); ++col) {
        for (int row = 0; row < grid.RowCount(); ++row) {
            XlsWriteCellLabel(out, col, row, grid.Cells(col, row));
        }
    }
    out.append("\x0A\x00\x00\x00", 4);
    return out;
}

bool SaveGridToXls(const GridModel& grid, const std::string& path) {
    return ReplaceFileWith(path, GridToXls(grid));
}
