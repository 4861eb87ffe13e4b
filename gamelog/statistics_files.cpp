/*
 * Chooses which statistics formats to write from three settings, and writes each chosen format of
 * the three tables through one table of formats, stopping at the first file that fails.
 */
#include "gamelog/statistics_files.h"

#include "gamelog/xls_writer.h"
#include "platform/os/filesystem.h"
#include "platform/os/program_error.h"
#include "platform/ui/grid_file_texts.h"

StatFormats ChooseStatFormats(int xlsSetting, int csvSetting, int htmlSetting) {
    const bool none = xlsSetting == 0 && csvSetting == 0 && htmlSetting == 0;
    // Only 1 selects a format: with settings 2, 0, 0 the all-zero case does not apply and nothing
    // is chosen, so SaveStatFiles writes no file and returns an empty text.
    return {xlsSetting == 1, csvSetting == 1 || none, htmlSetting == 1};
}

std::string SaveStatFiles(const std::string& folder, const std::array<StatFile, 3>& files,
                          const StatFormats& formats) {
    struct Format {
        bool chosen;
        const char* extension;
        const char* suffix;
        const char* error;
        bool (*save)(const GridModel&, const std::string& path);
    };
    // The entries' order fixes both the write order and the order of the returned suffixes; the
    // lambdas capture nothing, so they convert to the function pointer that save holds.
    const Format all[] = {
        {formats.Xls, ".xls", "-[.xls]", "Cannot create file ", SaveGridToXls},
        {formats.Csv, ".csv", "-[.csv]", "Cannot create file ",
         [](const GridModel& grid, const std::string& path) {
             return ReplaceFileWith(path, GridToCsv(grid));
         }},
        {formats.Html, ".html", "-[.html]", "Cannot Create file ",
         [](const GridModel& grid, const std::string& path) {
             return ReplaceFileWith(path, GridToHtml(grid));
         }},
    };
    std::string suffixes;
    for (const Format& format : all) {
        if (!format.chosen) continue;
        suffixes += format.suffix;
        for (const StatFile& file : files) {
            const std::string path = folder + "\\" + file.Stem + format.extension;
            if (!format.save(*file.Grid, path)) {
                throw ProgramError(format.error + path);
            }
        }
    }
    return suffixes;
}
