#pragma once
// The summary change test of the live reports: the statistics pass copies the summary before
// it rebuilds it, and a report counts the summary as changed when its copy no longer compares
// equal.

#include "platform/ui/grid_model.h"

// Makes destination a copy of source: every cell emptied, then the source's row and column
// counts and the text of every cell. Widths and the fixed row are not copied.
void importGridToGrid(GridModel& destination, const GridModel& source);

// True when the texts of all cells, joined column by column (each column from row 0 down) with
// no separator, are equal byte for byte. The counts are not compared on their own, so tables
// whose joined texts agree count as equal even when they are shaped differently.
bool compareGridToGrid(const GridModel& a, const GridModel& b);
