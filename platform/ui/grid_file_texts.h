#pragma once
// A table saved as a CSV file and as an HTML file, as the program's statistics files hold it.
// Texts stay 8-bit (the ANSI code page), as the cells hold them.

#include <string>

#include "platform/ui/grid_model.h"

// One line per row, from the title row, cells separated by "," and lines ended by CR LF. A
// cell's text has each double quote doubled; a text with a quote but no comma or line break is
// enclosed in quotes; an empty text is written as two quotes; a text with a comma or a line
// break has each CR LF pair replaced by the byte 0x0B and is enclosed in quotes.
std::string GridToCsv(const GridModel& grid);

// A style block with one class per cell style (the title row's and the others'), then a TABLE
// element (BORDER 1, CELLSPACING 0, CELLPADDING 0, WIDTH 100%) with one TR per row and one TD
// per cell, whose class names its style. Texts have &, < and > escaped; an empty cell holds
// "&nbsp;". Lines end with CR LF; there is no enclosing HTML element.
std::string GridToHtml(const GridModel& grid);
