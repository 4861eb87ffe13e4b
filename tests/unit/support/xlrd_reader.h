#pragma once
// An outside reader of our spreadsheet files: python3-xlrd (Debian's package, run with the
// system's python3) reads an XLS file, and the test compares every cell with its table.

#include <string>

#include "platform/ui/grid_model.h"

// Adds a test failure unless xlrd reads the file as a sheet of the grid's counts whose every
// cell holds the grid's text.
void ExpectXlrdReadsGrid(const std::string& path, const GridModel& grid);
