// The cost of writing and of reading a full match's game log: the five tables saved as text,
// the file assembled and written whole; the file read, decoded and the tables loaded.
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <vector>

#include "gamelog/game_log_reader.h"
#include "platform/os/filesystem.h"
#include "platform/ui/grid_text_stream.h"
#include "tests/fixtures/game_log_fixture.h"
#include "tests/unit/support/temp_dir.h"

namespace {

using Clock = std::chrono::steady_clock;

template <typename Work>
double MedianMs(int runs, Work work) {
    std::vector<double> times;
    for (int i = 0; i < runs; ++i) {
        const auto start = Clock::now();
        work();
        times.push_back(std::chrono::duration<double, std::milli>(Clock::now() - start).count());
    }
    std::sort(times.begin(), times.end());
    return times[times.size() / 2];
}

}  // namespace

int main() {
    TempDir dir;
    const std::string path = dir / "match.log";
    // Two full rosters, the player table of 40 slots, a summary of a busy match, both teams'
    // records and a snapshot at every period start and goal.
    const SampleTables tables = MakeSampleTables(50);
    GameLogContent log = MakeSampleLog(50, 2 * 1932 + 200);
    std::size_t bytes = 0;

    const double writeMs = MedianMs(51, [&] {
        const GridModel* grids[] = {&tables.roster, &tables.playerStat, &tables.teamStat,
                                    &tables.summary, &tables.rules};
        for (std::size_t i = 0; i < kLogTableCount; ++i) log.Sections[i] = SaveGridToStream(*grids[i]);
        const std::string file = AssembleGameLog(log);
        bytes = file.size();
        if (!ReplaceFileWith(path, file)) std::abort();
    });
    GridModel roster, playerStat, teamStat, summary, rules;
    const double readMs = MedianMs(51, [&] {
        LogStreams streams;
        TLogHeader header;
        const LogReadResult result = ReadGameLog(
            path, {&roster, &playerStat, &teamStat, &summary, &rules}, streams, header, nullptr, 0);
        if (!result.Ok()) std::abort();
    });
    std::printf("bench_game_log: a full match's log of %zu bytes, median of 51 runs\n", bytes);
    std::printf("game log: write %.2f ms, read %.2f ms\n", writeMs, readMs);
    return 0;
}
