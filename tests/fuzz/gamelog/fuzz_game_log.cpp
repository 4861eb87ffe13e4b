// A game log comes from the opponent. Any bytes must decode without a crash, and no table may
// grow past the bounds a log is held to. The first byte chooses: odd, the rest is one table's
// text; even, the rest is a whole log (whose tables are loaded as the reader loads them).
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "gamelog/game_log_bounds.h"
#include "gamelog/game_log_decoder.h"
#include "platform/ui/grid_text_stream.h"

namespace {

void LoadTable(std::string_view text) {
    GridModel grid;
    LoadGridFromStream(grid, text, kLogTableLimits);
    if (grid.ColCount() > kLogTableLimits.maxColCount ||
        grid.RowCount() > kLogTableLimits.maxRowCount) {
        __builtin_trap();
    }
    for (int col = 0; col < grid.ColCount(); ++col) {
        const int width = grid.ColWidths(col);
        if (width > kLogTableLimits.maxColWidth || width < -kLogTableLimits.maxColWidth) {
            __builtin_trap();
        }
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (size == 0) return 0;
    const std::string_view rest(reinterpret_cast<const char*>(data) + 1, size - 1);
    if (data[0] & 1) {
        LoadTable(rest);
        return 0;
    }
    DecodedGameLog log;
    if (DecodeGameLog(rest, log) != LogDecodeOutcome::Decoded) return 0;
    std::size_t total = 0;
    for (const std::string& section : log.Sections) total += section.size();
    if (total * 2 + kLogSectionsStart > rest.size()) __builtin_trap();
    for (std::size_t i = 0; i < kLogTableCount; ++i) LoadTable(log.Sections[i]);
    return 0;
}
