// The whole read of a log as the main window and the log checker run it: what each failure
// leaves filled, the version warning, the beep and the outcome.
#include <gtest/gtest.h>

#include "gamelog/game_log_reader.h"
#include "platform/os/dialogs.h"
#include "platform/os/filesystem.h"
#include "platform/ui/grid_text_stream.h"
#include "tests/fixtures/game_log_fixture.h"
#include "tests/unit/support/fake_dialogs.h"
#include "tests/unit/support/temp_dir.h"

namespace {

// One read's arguments in the state a caller passes them: tables with old contents, a header
// and a label that show whether the read reached them.
struct Reading {
    // Pre-fills each table with 7 columns, 9 rows and "old" at (3, 3), and marks the header and
    // the label, so a test can tell which parts a read reached.
    Reading() {
        for (GridModel* t : tables) {
            t->SetColCount(7);
            t->SetRowCount(9);
            t->SetCells(3, 3, "old");
        }
        header.UserName = "untouched";
        label.Caption = "Log:";
    }
    LogReadResult Read(const std::string& path, bool withLabel = true) {
        // 77 is the owner window passed for any message box, which the warning test checks;
        // without a label a null pointer is passed.
        return ReadGameLog(path, tables, streams, header, withLabel ? &label : nullptr, 77);
    }
    // A reset table has one column, two rows and empty cells in its first column; a table that
    // keeps its old contents fails this check.
    static bool IsReset(const GridModel& t) {
        return t.ColCount() == 1 && t.RowCount() == 2 && t.Cells(0, 0).empty() &&
               t.Cells(0, 1).empty();
    }

    FakeDialogs dialogs;
    // Installs the fake dialogs for the Reading's lifetime, after the fake is built; beeps and
    // shown boxes are recorded there.
    ScopedService<Dialogs> dialogs_{Os().dialogs, &dialogs};
    GridModel roster, playerStat, teamStat, summary, rules;
    // The tables are in read order (roster, player stats, team stats, summary, rules), and
    // FailedTable indexes this order.
    LogTables tables{&roster, &playerStat, &teamStat, &summary, &rules};
    LogStreams streams;
    TLogHeader header;
    LabelModel label;
};

class GameLogReader : public ::testing::Test {
  protected:
    // Every call writes the same file name, so a later Write replaces the file an earlier one
    // returned.
    std::string Write(const GameLogContent& content) {
        const std::string path = dir / "NHL09_Player_DET-CHI_07_03_09__21_45_10.log";
        EXPECT_TRUE(WriteWholeFile(path, AssembleGameLog(content)));
        return path;
    }

    TempDir dir;
    GameLogContent log = MakeSampleLog(5, 100);
};

// A good read shows no box and no beep, sets the label to the owner line with the file name, and
// loads each table to match the sample tables.
TEST_F(GameLogReader, AWholeLogFillsTablesStreamsHeaderAndTheOwnerLine) {
    Reading r;
    const LogReadResult result = r.Read(Write(log));
    EXPECT_TRUE(result.Ok());
    EXPECT_EQ(r.dialogs.beeps, 0);
    EXPECT_TRUE(r.dialogs.shown.empty());
    EXPECT_EQ(r.label.Caption, "Log from Player: NHL09_Player_DET-CHI_07_03_09__21_45_10.log");
    EXPECT_EQ(r.header.UserName, "Player");
    EXPECT_EQ(r.header.LogName, log.LogName);
    EXPECT_EQ(r.header.SavedTime, log.SavedTime);
    const SampleTables expected = MakeSampleTables(5);
    const GridModel* want[] = {&expected.roster, &expected.playerStat, &expected.teamStat,
                               &expected.summary, &expected.rules};
    for (size_t i = 0; i < kLogTableCount; ++i) {
        // Tables are compared through their saved stream text, which covers their sizes and every
        // cell.
        EXPECT_EQ(SaveGridToStream(*r.tables[i]), SaveGridToStream(*want[i])) << i;
    }
    // The stored roster dump lacks the section's last byte.
    EXPECT_EQ(r.streams.RosterDump, log.Sections[kRosterDumpSection].substr(0, 99));
    EXPECT_EQ(r.streams.RulesDump.size(), 11u);
    EXPECT_EQ(r.streams.SettingsDump.size(), 17u);
    EXPECT_EQ(r.streams.RulesHistory.size(), 89u);
}

// Tag 0 is unknown: one warning box appears, owned by window 77. The read still loads the tables
// and keeps the tag as it was read.
TEST_F(GameLogReader, AnUnknownTagIsWarnedAboutAndTheReadGoesOn) {
    log.LogVersionTag = 0;
    Reading r;
    const LogReadResult result = r.Read(Write(log));
    EXPECT_TRUE(result.Ok());
    ASSERT_EQ(r.dialogs.shown.size(), 1u);
    EXPECT_EQ(r.dialogs.shown[0].text, "Wrong or old version of fairshift log.");
    EXPECT_EQ(r.dialogs.shown[0].caption, "Warning!");
    EXPECT_EQ(r.dialogs.shown[0].icon, MessageIcon::Warning);
    EXPECT_EQ(r.dialogs.shown[0].owner, 77u);
    EXPECT_EQ(r.header.LogVersionTag, 0);
    EXPECT_EQ(r.roster.ColCount(), 31);
}

// Each case reads into a fresh Reading and expects exactly one beep; the expected fields show how
// far the read got before it failed.
TEST_F(GameLogReader, EachFailureBeepsOnceAndKeepsWhatWasDoneBeforeIt) {
    GameLogContent badTeamTable = log;
    badTeamTable.Sections[kTeamStatSection] = "17,3\r\ncw x,1\r\n";
    GameLogContent hugeSummary = log;
    hugeSummary.Sections[kSummarySection] = "6,70000\r\n";
    GameLogContent noLog = log;
    // Paired with the 2000-byte prefix below, an unknown tag shows that the version warning comes
    // before the length failure.
    noLog.LogVersionTag = 12345;
    const std::string missing = dir / "missing.log";
    const std::string tiny = dir / "tiny.log";
    // Two bytes hold no full tag, so no warning box appears before the too-short failure.
    WriteWholeFile(tiny, "ab");
    const std::string shortLog = dir / "short.log";
    // The prefix holds the tag but not the 2782-byte fixed part, so the tag is warned about and
    // the read then fails as too short.
    WriteWholeFile(shortLog, AssembleGameLog(noLog).substr(0, 2000));
    const std::string oddLog = dir / "odd.log";
    // The extra byte makes the length odd.
    WriteWholeFile(oddLog, AssembleGameLog(log) + "x");

    const struct {
        const char* what;
        std::string path;
        LogReadOutcome outcome;
        int failedTable;
        size_t boxes;
        bool headerFilled;
        int tablesLoaded;  // tables 0 .. tablesLoaded-1 hold the log's
    } cases[] = {
        {"missing", missing, LogReadOutcome::CannotOpen, -1, 0, false, 0},
        {"no tag", tiny, LogReadOutcome::TooShort, -1, 0, false, 0},
        {"too short", shortLog, LogReadOutcome::TooShort, -1, 1, false, 0},
        {"odd", oddLog, LogReadOutcome::OddLength, -1, 0, false, 0},
        {"bad team table", Write(badTeamTable), LogReadOutcome::BadTable, 2, 0, true, 2},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        Reading fresh;
        const LogReadResult result = fresh.Read(c.path);
        EXPECT_EQ(result.Outcome, c.outcome);
        EXPECT_EQ(result.FailedTable, c.failedTable);
        EXPECT_EQ(fresh.dialogs.beeps, 1);
        EXPECT_EQ(fresh.dialogs.shown.size(), c.boxes);
        EXPECT_EQ(fresh.header.UserName, c.headerFilled ? "Player" : "untouched");
        EXPECT_EQ(fresh.label.Caption, c.headerFilled ? "Log from Player: " +
                                                            ExtractFileName(c.path)
                                                      : "Log:");
        // When loaded, table 0 has 31 columns and table 1 has 13; one column means reset, so a
        // failure never leaves the old 7 columns in place.
        EXPECT_EQ(fresh.roster.ColCount(), c.tablesLoaded > 0 ? 31 : 1);
        EXPECT_EQ(fresh.playerStat.ColCount(), c.tablesLoaded > 1 ? 13 : 1);
        EXPECT_TRUE(fresh.IsReset(fresh.summary));
        EXPECT_TRUE(fresh.IsReset(fresh.rules));
        // In every case the streams stay empty.
        EXPECT_TRUE(fresh.streams.RulesDump.empty());
    }

    Reading r;
    const LogReadResult huge = r.Read(Write(hugeSummary));
    // The failure lands on table 3, the summary, which keeps its reset two rows.
    EXPECT_EQ(huge.Outcome, LogReadOutcome::BadTable);
    EXPECT_EQ(huge.FailedTable, 3);
    EXPECT_EQ(r.summary.RowCount(), 2);
}

TEST_F(GameLogReader, ALogCutShortReadsAsFarAsItGoesAndSaysSo) {
    const std::string whole = AssembleGameLog(log);
    const std::string path = dir / "cut.log";
    // Cut inside the summary: the later tables keep their reset state, the streams are empty.
    size_t summaryEnd = 2782;
    // The fixed part plus two file bytes per stored byte of each section up to the summary gives
    // the summary's end; cutting 40 bytes before it removes 20 stored bytes.
    for (size_t i = 0; i <= kSummarySection; ++i) summaryEnd += 2 * (log.Sections[i].size() - 1);
    WriteWholeFile(path, whole.substr(0, summaryEnd - 40));
    Reading r;
    const LogReadResult result = r.Read(path);
    // A cut-short log is not a failure: there is no beep, the header and earlier tables are
    // filled, and CutShort is set.
    EXPECT_TRUE(result.Ok());
    EXPECT_TRUE(result.CutShort);
    EXPECT_EQ(r.dialogs.beeps, 0);
    EXPECT_EQ(r.header.UserName, "Player");
    EXPECT_EQ(r.roster.ColCount(), 31);
    EXPECT_TRUE(r.IsReset(r.rules));
    EXPECT_TRUE(r.streams.RosterDump.empty());

    // The same sample written whole reads without CutShort.
    EXPECT_FALSE(Reading().Read(Write(log)).CutShort);
}

TEST_F(GameLogReader, WithoutAnOwnerLabelNothingButTheArgumentsChanges) {
    Reading r;
    r.Read(Write(log), false);
    // With no label passed, the caption keeps its old text while the header is still filled.
    EXPECT_EQ(r.label.Caption, "Log:");
    EXPECT_EQ(r.header.UserName, "Player");
}

}  // namespace
