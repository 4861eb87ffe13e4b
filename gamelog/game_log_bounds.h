#pragma once
// What a game log may ask of a reader. A log comes from the opponent, so its sizes are not
// trusted. A match gives tables of at most 33 columns, a summary of at most 1,024 events (some
// 200 KB of table text at the most), a roster copy of some kilobytes and a history of a few
// dozen snapshots; the bounds are several times that, and a log beyond any of them cannot be
// read. They also bound what a loaded log costs later: a statistics file of a table within
// them is a few megabytes at the most, whatever its cells hold.

#include <cstddef>
#include <cstdint>

#include "platform/ui/grid_text_stream.h"

// The writer's bound on the roster copy: a longer span between the two addresses it is taken
// from means a wrong address, and the copy is written empty.
constexpr std::int64_t kMaxRosterDumpBytes = std::int64_t(1) << 20;

// Each table section: 64 columns, 2,048 rows, 32,768 cells, 512 KiB of text; widths in pixels
// either way, and one cell's text.
constexpr GridStreamLimits kLogTableLimits{64, 2048, 100000, 65535, 32768, std::size_t(512) << 10};

// The largest log the writer can produce within those bounds, and some room.
constexpr std::size_t kMaxLogFileBytes = std::size_t(8) << 20;

// The OLE Automation dates a log may carry: 1 January 100 to 31 December 9999.
constexpr double kEarliestLogDate = -657434.0;
constexpr double kLatestLogDate = 2958466.0;

bool LogDateInBounds(double date);
