// What a log from the opponent can cost: read as the main window's load reads it, then saved
// as every statistics file, as "Manual Stat Save" would. This test program counts every
// allocation it makes, so the peak of memory in use is measured, not guessed.
#include <gtest/gtest.h>

#include "gamelog/game_log_bounds.h"
#include "gamelog/game_log_reader.h"
#include "gamelog/statistics_files.h"
#include "platform/os/filesystem.h"
#include "platform/ui/grid_text_stream.h"
#include "tests/fixtures/game_log_fixture.h"
#include "tests/unit/support/allocation_peak.h"
#include "tests/unit/support/fake_dialogs.h"
#include "tests/unit/support/temp_dir.h"

namespace {

constexpr long long kMiB = 1 << 20;

// A table text as large as a section may be: cols x rows cells, each holding as many copies
// of fill as the stream's bound leaves room for.
std::string FullTable(int cols, int rows, std::size_t maxBytes, char fill) {
    std::string text = std::to_string(cols) + "," + std::to_string(rows) + "\r\n";
    const std::size_t cells = std::size_t(cols) * std::size_t(rows);
    const std::size_t perCell = (maxBytes - text.size()) / cells;
    for (int row = 0; row < rows; ++row) {
        for (int col = 0; col < cols; ++col) {
            const std::string head = std::to_string(col) + "," + std::to_string(row) + ",";
            text += head + std::string(perCell - head.size() - 2, fill) + "\r\n";
        }
    }
    return text;
}

// Tables as large as the old bounds let a log ask: 1,024 columns and 65,536 rows, with a cell
// in the far corner and a long text.
std::string OldBoundsTable() {
    return "1024,65536\r\n1023,65535,x\r\n0,1," + std::string(60000, '&') + "\r\n";
}

class LoadedLogCost : public ::testing::Test {
  protected:
    // Reads the log, then saves the three statistics tables in every format; the peak of
    // memory in use over both.
    long long LoadAndSave(const GameLogContent& content, LogReadResult& result) {
        const std::string path = dir / "crafted.log";
        EXPECT_TRUE(WriteWholeFile(path, AssembleGameLog(content)));
        CreateFolder(dir / "stat");
        return AllocationPeakOf([&] {
            GridModel roster, playerStat, teamStat, summary, rules;
            LogStreams streams;
            TLogHeader header;
            result = ReadGameLog(path, {&roster, &playerStat, &teamStat, &summary, &rules}, streams,
                                 header, nullptr, 0);
            SaveStatFiles(dir / "stat",
                          {{{&teamStat, "team"}, {&playerStat, "player"}, {&summary, "game"}}},
                          {true, true, true});
        });
    }
    std::uint64_t LargestStatFile() {
        std::uint64_t largest = 0;
        for (const std::string& name : ListFileNames(dir / "stat")) {
            largest = std::max(largest, FileSizeOf(dir / ("stat/" + name)).value_or(0));
        }
        return largest;
    }

    TempDir dir;
    FakeDialogs dialogs;
    ScopedService<Dialogs> dialogs_{Os().dialogs, &dialogs};
    GameLogContent log = MakeSampleLog(40, 3900);
};

TEST_F(LoadedLogCost, TablesAtTheOldBoundsAreRefusedAndCostNothingToSave) {
    for (std::size_t table : {kPlayerStatSection, kTeamStatSection, kSummarySection}) {
        log.Sections[table] = OldBoundsTable();
    }
    LogReadResult result;
    const long long peak = LoadAndSave(log, result);
    EXPECT_EQ(result.Outcome, LogReadOutcome::BadTable);
    EXPECT_EQ(result.FailedTable, int(kPlayerStatSection));
    EXPECT_EQ(dialogs.beeps, 1);
    EXPECT_EQ(ListFileNames(dir / "stat").size(), 9u);
    RecordProperty("peak_bytes", std::to_string(peak));
    EXPECT_LT(LargestStatFile(), 1024u);
    EXPECT_LT(peak, 4 * kMiB) << peak;
}

TEST_F(LoadedLogCost, TheLargestTablesALogMayHoldCostAFewMegabytes) {
    const GridStreamLimits& bounds = kLogTableLimits;
    const int rows = int(bounds.maxCellCount / bounds.maxColCount);
    // Texts that grow most in the files: "&" in HTML, a double quote in CSV.
    for (std::size_t table = 0; table < kLogTableCount; ++table) {
        log.Sections[table] = FullTable(bounds.maxColCount, rows, bounds.maxStreamBytes,
                                        table == kTeamStatSection ? '"' : '&');
        ASSERT_LE(log.Sections[table].size(), bounds.maxStreamBytes);
    }
    // And the largest roster copy the writer takes.
    log.Sections[kRosterDumpSection] = std::string(std::size_t(kMaxRosterDumpBytes), 'r');
    ASSERT_LE(AssembleGameLog(log).size(), kMaxLogFileBytes);

    LogReadResult result;
    const long long peak = LoadAndSave(log, result);
    ASSERT_TRUE(result.Ok());
    EXPECT_EQ(dialogs.beeps, 0);
    EXPECT_EQ(ListFileNames(dir / "stat").size(), 9u);
    RecordProperty("peak_bytes", std::to_string(peak));
    RecordProperty("largest_file_bytes", std::to_string(LargestStatFile()));
    EXPECT_LE(LargestStatFile(), std::uint64_t(5 * kMiB));
    // The file (some 37 MiB) and what it holds (half that) are in memory together once.
    EXPECT_LT(peak, 64 * kMiB) << peak;
}

}  // namespace
