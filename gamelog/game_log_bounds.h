#pragma once
// What a game log may ask of a reader. A log comes from the opponent, so its sizes are not
// trusted: the bounds are far above what a match produces (a few dozen rows of at most 33
// columns, a roster copy of some kilobytes), and a log beyond any of them cannot be read.

#include <cstddef>
#include <cstdint>

#include "platform/ui/grid_text_stream.h"

constexpr std::size_t kMaxLogFileBytes = std::size_t(64) << 20;

// The writer's bound on the roster copy: a longer span between the two addresses it is taken
// from means a wrong address, and the copy is written empty.
constexpr std::int64_t kMaxRosterDumpBytes = std::int64_t(16) << 20;

// Each table section: counts, widths in pixels either way, and one cell's text.
constexpr GridStreamLimits kLogTableLimits{1024, 65536, 100000, 65535};

// The OLE Automation dates a log may carry: 1 January 100 to 31 December 9999.
constexpr double kEarliestLogDate = -657434.0;
constexpr double kLatestLogDate = 2958466.0;

bool LogDateInBounds(double date);
