#include "platform/ui/grid_text_stream.h"

#include <cstdint>
#include <limits>
#include <optional>

namespace {

constexpr char kCr = '\x0D';
constexpr char kLf = '\x0A';

std::string EscapeLineBreaks(const std::string& text) {
    if (text.find(kCr) == std::string::npos) return text;
    std::string escaped = text;
    for (char& c : escaped) {
        if (c == kCr) c = '\x09';
        else if (c == kLf) c = '\x08';
        else if (c == '\0') c = '\x01';
    }
    return escaped;
}

// A text that went through EscapeLineBreaks with a line feed in it. The tables are single-line:
// what follows the first line break is dropped.
std::string UnescapeLineBreaks(std::string_view text) {
    if (text.find('\x08') == std::string_view::npos) return std::string(text);
    std::string plain(text.substr(0, text.find('\x09')));
    for (char& c : plain) {
        if (c == '\x08') c = kLf;
        else if (c == '\x01') c = '\0';
    }
    return plain;
}

// An optional "-" and one or more decimal digits, within 32 bits; nothing else, no blanks.
std::optional<int> ParseDecimal(std::string_view field) {
    bool negative = false;
    if (!field.empty() && field[0] == '-') {
        negative = true;
        field.remove_prefix(1);
    }
    if (field.empty()) return std::nullopt;
    std::int64_t value = 0;
    for (char c : field) {
        if (c < '0' || c > '9') return std::nullopt;
        value = value * 10 + (c - '0');
        if (value > std::int64_t(std::numeric_limits<int>::max()) + 1) return std::nullopt;
    }
    if (negative) value = -value;
    if (value > std::numeric_limits<int>::max()) return std::nullopt;
    return int(value);
}

// The two integers of "<a>,<b>": the field before the first comma and all that follows it.
std::optional<std::pair<int, int>> ParsePair(std::string_view line) {
    const size_t comma = line.find(',');
    if (comma == std::string_view::npos) return std::nullopt;
    const auto a = ParseDecimal(line.substr(0, comma));
    const auto b = ParseDecimal(line.substr(comma + 1));
    if (!a || !b) return std::nullopt;
    return std::pair{*a, *b};
}

// Splits a text into lines: each ends at a CR, and the one byte after the CR is skipped
// whatever it is; at the end of the text a line also ends without one.
class LineReader {
  public:
    explicit LineReader(std::string_view text) : text_(text) {}
    bool AtEnd() const { return pos_ >= text_.size(); }
    std::string_view Next() {
        const size_t cr = text_.find(kCr, pos_);
        const size_t end = cr == std::string_view::npos ? text_.size() : cr;
        const std::string_view line = text_.substr(pos_, end - pos_);
        pos_ = cr == std::string_view::npos ? text_.size() : cr + 2;
        return line;
    }

  private:
    std::string_view text_;
    size_t pos_ = 0;
};

}  // namespace

std::string SaveGridToStream(const GridModel& grid) {
    const int cols = grid.ColCount();
    const int rows = grid.RowCount();
    std::string out = std::to_string(cols) + "," + std::to_string(rows) + "\r\n";
    for (int col = 0; col < cols; ++col) {
        out += "cw " + std::to_string(col) + "," + std::to_string(grid.ColWidths(col)) + "\r\n";
    }
    // Only the cells that hold text get a line, and the model keeps them row by row: its walk
    // gives them in stream order without looking up every empty cell of the counts.
    grid.ForEachFilledCell([&](int col, int row, const std::string& text) {
        out += std::to_string(col) + "," + std::to_string(row) + ",";
        out += EscapeLineBreaks(text);
        out += "\r\n";
    });
    return out;
}

bool LoadGridFromStream(GridModel& grid, std::string_view text, const GridStreamLimits& limits) {
    if (text.empty()) return true;
    if (text.size() > limits.maxStreamBytes) return false;
    LineReader lines(text);
    const std::string_view first = lines.Next();
    if (!first.empty()) {
        const auto counts = ParsePair(first);
        if (!counts) return false;
        const auto [cols, rows] = *counts;
        if (cols < 0 || cols > limits.maxColCount || rows < 0 || rows > limits.maxRowCount ||
            (long long)cols * rows > limits.maxCellCount) {
            return false;
        }
        grid.SetColCount(cols);
        grid.SetRowCount(rows);
    }
    while (!lines.AtEnd()) {
        const std::string_view line = lines.Next();
        if (line.substr(0, 2) == "cw") {
            const auto width = ParsePair(line.size() < 3 ? std::string_view() : line.substr(3));
            if (!width) return false;
            const auto [col, pixels] = *width;
            if (pixels > limits.maxColWidth || pixels < -limits.maxColWidth) return false;
            grid.SetColWidths(col, pixels);
            continue;
        }
        const size_t comma1 = line.find(',');
        if (comma1 == std::string_view::npos || comma1 == 0) return true;
        const size_t comma2 = line.find(',', comma1 + 1);
        if (comma2 == std::string_view::npos || comma2 == comma1 + 1) return true;
        const auto col = ParseDecimal(line.substr(0, comma1));
        const auto row = ParseDecimal(line.substr(comma1 + 1, comma2 - comma1 - 1));
        if (!col || !row) return false;
        const std::string_view cell = line.substr(comma2 + 1);
        if (cell.size() > limits.maxCellBytes) return false;
        grid.SetCells(*col, *row, UnescapeLineBreaks(cell));
    }
    return true;
}
