#pragma once
// The statistics table as a minimal spreadsheet: a BIFF begin record, one text-cell record per
// cell (empty ones included) column by column and within a column row by row, and an end
// record; every number 16-bit little-endian, texts 8-bit in the ANSI code page.

#include <cstdint>
#include <string>

#include "platform/ui/grid_model.h"

// A text-cell record: 04 02, 8 + L, row, column, format 0, L, then the L bytes. A text longer
// than 65,527 bytes, which a record cannot describe, is cut to that length.
void XlsWriteCellLabel(std::string& out, int col, int row, const std::string& text);

std::string GridToXls(const GridModel& grid);

// Writes GridToXls(grid) whole to path (a temporary file moved into place); false when the
// file cannot be written, leaving any earlier file of that name as it was.
bool SaveGridToXls(const GridModel& grid, const std::string& path);
