#pragma once
// What a game log may ask of a reader. A log comes from the opponent, so its sizes are not
// trusted. A match gives tables of at most 33 columns, a summary of at most 1,024 events (some
// 200 KB of table text at the most) and a history of a few dozen snapshots; the table bounds
// are several times that. The roster copy is the game's memory between two addresses, a span
// not known in advance, so the log's size leaves room for the largest copy the writer takes. A
// log beyond any bound cannot be read. The bounds also bound what a loaded log costs later: a
// statistics file of a table within them is a few megabytes at the most, whatever its cells
// hold.

#include <cstddef>
#include <cstdint>

#include "platform/ui/grid_text_stream.h"

// The writer's bound on the roster copy: far above any span the game's two addresses could
// plausibly have, so that a longer one means a wrong address, and the copy is written empty.
constexpr std::int64_t kMaxRosterDumpBytes = std::int64_t(16) << 20;

// Each table section: 64 columns, 2,048 rows, 32,768 cells, 512 KiB of text; widths in pixels
// either way, and one cell's text.
constexpr GridStreamLimits kLogTableLimits{64, 2048, 100000, 65535, 32768, std::size_t(512) << 10};

// The largest log the writer can produce, and some room: every byte after the header takes two
// in the file, so the largest roster copy and five tables at their bound are 37 MiB of it.
constexpr std::size_t kMaxLogFileBytes = std::size_t(40) << 20;

// The OLE Automation dates a log may carry: 1 January 100 to 31 December 9999.
constexpr double kEarliestLogDate = -657434.0;
constexpr double kLatestLogDate = 2958466.0;

bool LogDateInBounds(double date);
