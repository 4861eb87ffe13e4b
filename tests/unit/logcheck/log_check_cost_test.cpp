// What one log check can cost: two logs, each within the reader's bounds, crafted so that the
// comparison would list as much as it can, read from their files and compared as "Check Logs"
// does. This test program counts every allocation it makes, so the peak is measured.
#include <gtest/gtest.h>

#include <chrono>

#include "gamelog/game_log_bounds.h"
#include "platform/os/filesystem.h"
#include "tests/fixtures/costly_log_pairs.h"
#include "tests/unit/logcheck/checker_on_disk.h"
#include "tests/unit/support/allocation_peak.h"

namespace {

constexpr long long kMiB = 1 << 20;

struct LogCheckCost : CheckerOnDisk {
    LogCheckCost() {
        desktop.programPath = dir / "Puckwarden.exe";
        CreateFolder(dir / "logs");
    }

    // Checks the pair from its files: the peak of memory in use, and the seconds it took.
    std::pair<long long, double> Check(const LogPair& pair) {
        // Under their own names after a backslash, so that both name checks pass.
        const std::string own = dir / ("logs\\" + pair.own.LogName);
        const std::string opponent = dir / ("logs\\" + pair.opponent.LogName);
        for (const auto& [path, log] : {std::pair{own, &pair.own}, {opponent, &pair.opponent}}) {
            const std::string file = AssembleGameLog(*log);
            EXPECT_LE(file.size(), kMaxLogFileBytes);
            EXPECT_TRUE(WriteWholeFile(path, file));
        }
        form.RzButtonEdit1.SetText(own);
        form.RzButtonEdit2.SetText(opponent);
        const auto start = std::chrono::steady_clock::now();
        const long long peak = AllocationPeakOf([&] { form.Button1Click(); });
        const std::chrono::duration<double> took = std::chrono::steady_clock::now() - start;
        return {peak, took.count()};
    }

    long long ListBytes() const {
        long long bytes = 0;
        for (const std::string& line : form.Checkmemo.Lines)
            bytes += (long long)line.size();
        return bytes;
    }
};

TEST_F(LogCheckCost, PairsAtTheReadersBoundsCostBoundedMemoryAndTime) {
    struct Case {
        const char* name;
        LogPair (*make)();
        int cols, rows;
    };
    const Case cases[] = {
        {"long titles", LongTitlesPair, 10, 2048},
        {"many differences", ManyDifferencesPair, 64, 512},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const auto [peak, seconds] = Check(c.make());
        RecordProperty(std::string(c.name) + " peak_bytes", std::to_string(peak));
        RecordProperty(std::string(c.name) + " seconds", std::to_string(seconds));
        std::printf("%s: peak %.1f MiB, %.2f s, %zu lines, %.1f MiB listed\n", c.name,
                    double(peak) / kMiB, seconds, form.Checkmemo.Lines.size(),
                    double(ListBytes()) / kMiB);
        EXPECT_EQ(dialogs.beeps, 0);

        // Every differing cell counted, the roster copies too; only the list is bounded.
        const std::vector<std::string>& lines = form.Checkmemo.Lines;
        ASSERT_GE(lines.size(), 2u);
        EXPECT_LE(lines.size(), kMaxListedLines + 64);
        EXPECT_LE(ListBytes(), (long long)kMaxListedBytes + kMiB);
        const int cheats = 5 * c.cols * (c.rows - 1) + 1;
        EXPECT_EQ(lines[lines.size() - 3], "Cheats: " + std::to_string(cheats));
        EXPECT_EQ(lines[lines.size() - 2],
                  "ERROR!!! Check incomplete: too many differences to list them all.");
        EXPECT_EQ(lines.back(), "HALT!!! ALARM CHEATS!!!!");

        // Both logs (some 37 MiB of file each, and what they hold) and the list; the
        // requirement for the whole program is 256 MB and 30 s.
        EXPECT_LT(peak, 160 * kMiB) << peak;
        EXPECT_LT(seconds, 30.0);
    }
}

}  // namespace
