#pragma once
// A table's own save and load of its contents as text, the form in which the game log keeps
// its tables (another copy of the program reads it, so every byte is fixed):
//
//   "<cols>,<rows>" CR LF
//   "cw <col>,<width>" CR LF                 one line per column, in order
//   "<col>,<row>,<text>" CR LF               one per non-empty cell, row by row, then by column
//
// Numbers are decimal. A text holding a carriage return is written with every CR as 0x09, every
// LF as 0x08 and every NUL as 0x01; any other text is written as it stands, commas included.

#include <cstddef>
#include <string>
#include <string_view>

#include "platform/ui/grid_model.h"

// What a loaded stream may ask of a table. The stream's first line and its "cw" lines are
// refused beyond these, and so is a cell text longer than maxCellBytes. A stream longer than
// maxStreamBytes, or whose counts give more than maxCellCount cells, is refused before
// anything is loaded: what a table costs whoever writes it out follows from these two.
struct GridStreamLimits {
    int maxColCount = GridModel::kMaxCount;
    int maxRowCount = GridModel::kMaxCount;
    int maxColWidth = 1 << 30;  // the largest width either way (a hidden column is negative)
    std::size_t maxCellBytes = std::size_t(-1);
    long long maxCellCount = (long long)GridModel::kMaxCount * GridModel::kMaxCount;
    std::size_t maxStreamBytes = std::size_t(-1);
};

std::string SaveGridToStream(const GridModel& grid);

// Loads text into grid, which the caller has reset beforehand. Accepts a stream as written
// above, also one whose last line lacks its line feed (or its whole line end). An empty text
// changes nothing; an empty first line sets no counts. A cell line whose column or row field is
// empty or lacks its comma stops the load quietly, keeping what was loaded. Returns false, the
// table holding what was loaded so far, when a count, index or width is not a decimal integer
// of 32 bits, or a count, width or text is beyond limits. Cell lines naming a cell outside the
// counts change nothing. A text that holds 0x08 is unescaped and cut before its first CR.
bool LoadGridFromStream(GridModel& grid, std::string_view text, const GridStreamLimits& limits);
