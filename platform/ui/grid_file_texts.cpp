/*
 * Writes a table out as text for the statistics files: GridToCsv as comma-separated lines and
 * GridToHtml as a style block followed by a TABLE. Both walk every row and column of the counts
 * and read each cell through Cells, so an empty cell still yields a field or a TD. CsvField and
 * HtmlText each encode one cell.
 */
#include "platform/ui/grid_file_texts.h"

namespace {

std::string CsvField(const std::string& text) {
    std::string field;
    field.reserve(text.size() + 2);
    // Quotes are doubled first, so any enclosing below wraps the doubled form: a"b becomes a""b,
    // then "a""b".
    for (char c : text) {
        field += c;
        if (c == '"') field += '"';
    }
    // A line break inside a text is enclosed like a comma: a reader takes it as one field.
    const bool special = field.find_first_of(",\r\n") != std::string::npos;
    if (!special && field.find('"') != std::string::npos) field = '"' + field + '"';
    // Only an empty input is still empty at this point, and it becomes two quotes.
    if (field.empty()) field = "\"\"";
    if (special) {
        std::string joined;
        for (size_t i = 0; i < field.size(); ++i) {
            // Only a CR followed by an LF becomes 0x0B. A lone CR or LF stays as it is, inside the
            // quotes. Example: a, CR, LF, b gives a, 0x0B, b, enclosed in quotes.
            if (field[i] == '\r' && i + 1 < field.size() && field[i + 1] == '\n') {
                joined += '\x0B';
                ++i;
            } else {
                joined += field[i];
            }
        }
        field = '"' + joined + '"';
    }
    return field;
}

// Names can come from the opponent's game and the page may be published: no markup passes.
std::string HtmlText(const std::string& text) {
    // An empty text gives a non-breaking space, so the cell keeps its box.
    if (text.empty()) return "&nbsp;";
    std::string out;
    out.reserve(text.size());
    for (char c : text) {
        switch (c) {
            case '&': out += "&amp;"; break;
            case '<': out += "&lt;"; break;
            case '>': out += "&gt;"; break;
            default: out += c;
        }
    }
    return out;
}

// The two cell styles: the title row's and the body's.
constexpr const char* kTitleStyle =
    "background-color:#C0C0C0; color:#000000; font-family:Tahoma; font-size:8pt; "
    "font-weight:bold;";
constexpr const char* kCellStyle =
    "background-color:#FFFFFF; color:#000000; font-family:Tahoma; font-size:8pt;";

}  // namespace

std::string GridToCsv(const GridModel& grid) {
    std::string out;
    for (int row = 0; row < grid.RowCount(); ++row) {
        for (int col = 0; col < grid.ColCount(); ++col) {
            if (col > 0) out += ',';
            out += CsvField(grid.Cells(col, row));
        }
        out += "\r\n";
    }
    return out;
}

std::string GridToHtml(const GridModel& grid) {
    std::string out = "<style>\r\n";
    out += std::string(".c0 {") + kTitleStyle + "}\r\n";
    out += std::string(".c1 {") + kCellStyle + "}\r\n";
    out += "</style>\r\n";
    out += "<TABLE BORDER=\"1\" CELLSPACING=\"0\" CELLPADDING=\"0\"  WIDTH=\"100%\">\r\n";
    for (int row = 0; row < grid.RowCount(); ++row) {
        out += "<TR>\r\n";
        // Rows above FixedRows take the title class c0, centred; every other row takes c1,
        // left-aligned.
        const bool title = row < grid.FixedRows();
        for (int col = 0; col < grid.ColCount(); ++col) {
            out += title ? "<td class=\"c0\" align=\"center\" nowrap>"
                         : "<td class=\"c1\" align=\"left\" nowrap>";
            out += HtmlText(grid.Cells(col, row));
            out += "</td>\r\n";
        }
        out += "</TR>\r\n";
    }
    out += "</TABLE>\r\n";
    return out;
}
