#pragma once
// The statistics files: the team, player and summary tables saved as XLS, CSV and HTML, each
// format chosen in the settings, into the log folder.

#include <array>
#include <string>

#include "platform/ui/grid_model.h"

struct StatFormats {
    bool Xls = false;
    bool Csv = false;
    bool Html = false;
};

// The formats the three settings choose: a value of 1 selects its format; all three 0 (a
// missing key gives 0) writes CSV; any other values select nothing more.
StatFormats ChooseStatFormats(int xlsSetting, int csvSetting, int htmlSetting);

// One table to save and the name (without folder and extension) its files get.
struct StatFile {
    const GridModel* Grid;
    std::string Stem;
};

// Writes every chosen format of the tables, format by format (XLS, CSV, HTML) and within a
// format in the given order, each file whole into folder (a temporary file moved into place).
// Returns the suffixes of the formats written ("-[.xls]-[.csv]"). Throws ProgramError at the
// first file that cannot be written ("Cannot create file <path>", for HTML "Cannot Create file
// <path>"); the files after it are not written.
std::string SaveStatFiles(const std::string& folder, const std::array<StatFile, 3>& files,
                          const StatFormats& formats);
