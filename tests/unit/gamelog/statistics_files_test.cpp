// The formats the settings choose, the files written for them, and a write that fails.
#include <gtest/gtest.h>

#include <algorithm>

#include "gamelog/statistics_files.h"
#include "platform/os/filesystem.h"
#include "platform/os/program_error.h"
#include "tests/fixtures/game_log_fixture.h"
#include "tests/unit/support/temp_dir.h"

namespace {

// A format counts as chosen only when its setting is exactly 1, and CSV is the default only when
// all three are 0, so a 2 or -1 anywhere just leaves that format out, as {2,0,1} giving HTML alone
// shows.
TEST(StatisticsFiles, TheSettingsChooseTheFormats) {
    const struct {
        int xls, csv, html;
        bool wantXls, wantCsv, wantHtml;
    } cases[] = {
        {0, 0, 0, false, true, false},  // nothing chosen (or no keys): CSV
        {1, 0, 0, true, false, false},
        {0, 0, 1, false, false, true},
        {1, 1, 1, true, true, true},
        {2, 0, 0, false, false, false},  // not 1 and not all 0: nothing
        {0, -1, 0, false, false, false},
        {2, 0, 1, false, false, true},
    };
    for (const auto& c : cases) {
        const StatFormats f = ChooseStatFormats(c.xls, c.csv, c.html);
        // Each message prints the three settings so a failing row can be told apart.
        EXPECT_EQ(f.Xls, c.wantXls) << c.xls << c.csv << c.html;
        EXPECT_EQ(f.Csv, c.wantCsv) << c.xls << c.csv << c.html;
        EXPECT_EQ(f.Html, c.wantHtml) << c.xls << c.csv << c.html;
    }
}

class StatisticsFilesWrite : public ::testing::Test {
  protected:
    // Sorted so the comparison does not depend on the order the listing returns.
    std::vector<std::string> Files(const std::string& folder) {
        std::vector<std::string> names = ListFileNames(folder);
        std::sort(names.begin(), names.end());
        return names;
    }
    TempDir dir;
    SampleTables t = MakeSampleTables(3);
    // The three sample tables are saved under the stems team, player and game.
    std::array<StatFile, 3> files{{{&t.teamStat, "team"}, {&t.playerStat, "player"},
                                   {&t.summary, "game"}}};
};

TEST_F(StatisticsFilesWrite, WritesEachChosenFormatOfEachTable) {
    // The returned text names each chosen format once, in xls, csv, html order, not once per file.
    EXPECT_EQ(SaveStatFiles(dir.path(), files, {true, true, true}), "-[.xls]-[.csv]-[.html]");
    EXPECT_EQ(Files(dir.path()),
              (std::vector<std::string>{"game.csv", "game.html", "game.xls", "player.csv",
                                        "player.html", "player.xls", "team.csv", "team.html",
                                        "team.xls"}));
    // With nothing chosen nothing is written: the folder none is never created, yet no error is
    // raised, unlike the missing folder below.
    EXPECT_EQ(SaveStatFiles(dir / "none", files, {false, false, false}), "");
}

TEST_F(StatisticsFilesWrite, AFileThatCannotBeWrittenStopsTheSaveWithItsError) {
    const struct {
        StatFormats formats;
        const char* error;
    } cases[] = {
        {{true, false, false}, "Cannot create file "},
        {{false, true, false}, "Cannot create file "},
        {{false, false, true}, "Cannot Create file "},
    };
    for (const auto& c : cases) {
        const std::string folder = dir / "missing";
        try {
            SaveStatFiles(folder, files, c.formats);
            ADD_FAILURE() << "no error";
        } catch (const ProgramError& error) {
            // The first 19 characters are the message before the path; the HTML message differs
            // from the others only in its capital C.
            EXPECT_EQ(std::string(error.what()).substr(0, 19), c.error);
            // The team table comes first in files, so the file named in the error is team's.
            EXPECT_NE(std::string(error.what()).find(folder + "\\team."), std::string::npos);
        }
    }
    // An existing file whose place cannot be taken stays as it was, and nothing half-written
    // stands beside it.
    ASSERT_TRUE(CreateFolder(dir / "team.csv"));
    // A folder named team.csv stands where the CSV file would go, so the save must throw.
    EXPECT_THROW(SaveStatFiles(dir.path(), files, {false, true, false}), ProgramError);
    // No file is listed at all, so the save stopped at team and wrote neither player nor game.
    EXPECT_EQ(Files(dir.path()), std::vector<std::string>{});
}

}  // namespace
