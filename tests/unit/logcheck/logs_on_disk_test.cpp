// The whole check over log files written by the real log writer and read by the real reader:
// two players' logs of one match, a cheating copy, damaged and refused logs.
#include <gtest/gtest.h>

#include "platform/os/filesystem.h"
#include "tests/fixtures/match_logs.h"
#include "tests/unit/logcheck/checker_on_disk.h"

namespace {

// Suffix the checker puts after a field whose values agree in both logs; the tests compare whole
// memo lines with it appended.
const std::string kOk = "\xD0\x9E\xD0\x9A";

// Fixture with two specs for one match: Alice's keeps its defaults, while Bob's has another user,
// decimal separator, game folder, executable and save and end seconds. The clean-compare test
// proves that none of these counts as a change.
struct LogsOnDisk : CheckerOnDisk {
    MatchLogSpec alice, bob;

    LogsOnDisk() {
        CreateFolder(dir / "program");
        CreateFolder(dir / "alice");
        CreateFolder(dir / "bob");
        // The checker's own folder; the roster dumps 1.bin and 2.bin that the tests look for
        // appear in it.
        desktop.programPath = dir / "program\\Puckwarden.exe";
        // A distinct handle, so the refused-pairs test can tell that each message box is owned by
        // the form.
        form.Handle = 5;
        bob.user = "Bob";
        bob.decimalSeparator = ',';  // another regional setting on the other machine
        bob.gameFolder = "D:\\NHL09\\";
        bob.gameExe = "D:\\NHL09\\nhl2009.exe";
        bob.saved.second = 31;
        bob.ended.second = 29;
    }

    // Writes the log into the folder under its own name (or another) and picks it.
    std::string Write(EditModel& field, const std::string& folder, const GameLogContent& log,
                      const std::string& name = "") {
        // Without a name the log goes under the name it records itself. Passing another name makes
        // the file name and the recorded name differ, which the checker reports as a changed
        // filename.
        const std::string path = dir / (folder + "\\" + (name.empty() ? log.LogName : name));
        EXPECT_TRUE(WriteWholeFile(path, AssembleGameLog(log)));
        // The edit field's text is what links the file to the check.
        field.SetText(path);
        return path;
    }

    std::vector<std::string> Check() {
        // The memo is read right after the click, so the whole check has finished inside the
        // handler.
        form.Button1Click();
        return form.Checkmemo.Lines;
    }
};

bool Has(const std::vector<std::string>& lines, const std::string& line) {
    return std::find(lines.begin(), lines.end(), line) != lines.end();
}

TEST_F(LogsOnDisk, TwoPlayersLogsOfOneMatchCompareClean) {
    Write(form.RzButtonEdit1, "alice", MatchLogContent(alice));
    Write(form.RzButtonEdit2, "bob", MatchLogContent(bob));
    // The memo opens with the first field's log: its user, original name and two times sit at
    // indices 1, 2, 5 and 6.
    const auto lines = Check();
    ASSERT_FALSE(lines.empty());
    EXPECT_EQ(lines[1], "Log from user: Alice");
    EXPECT_EQ(lines[2], "Log origname: NHL09_Alice_DET-CHI_07_03_09__21_45_10.log");
    EXPECT_EQ(lines[5], "Log was created: 2009-03-07 21:45:10");
    EXPECT_EQ(lines[6], "Log was saved: 2009-03-07 21:45:08");
    EXPECT_TRUE(Has(lines, "Height, cm: " + kOk));  // 186.5 against 186,5
    EXPECT_TRUE(Has(lines, "Dumped OnFly Options: " + kOk));
    EXPECT_EQ(lines.back(), "NO CHEATS!");
    EXPECT_TRUE(dialogs.shown.empty());
    // No dump on a clean compare; the next test shows the dumps once a roster differs.
    EXPECT_FALSE(FileExists(dir / "program\\1.bin"));
}

TEST_F(LogsOnDisk, ACheatingCopyShowsEveryChange) {
    Write(form.RzButtonEdit1, "alice", MatchLogContent(alice));
    const GameLogContent cheat = CheatingCopy(bob);
    const std::string original = MatchLogContent(alice).Sections[kRosterDumpSection];
    // Saving the copy under a name other than its recorded one adds the filename cheat to the
    // cell, roster and rules changes.
    Write(form.RzButtonEdit2, "bob", cheat, "NHL09_Bob_DET-CHI_07_03_09__21_50_00.log");

    const auto lines = Check();
    EXPECT_EQ(lines[10], "CHEAT!!! Log name check: filename was changed!!!");
    const auto cheatLine = std::find_if(lines.begin(), lines.end(), [](const std::string& l) {
        // Only the prefix is fixed: the value between the first brackets is left open, while the
        // forged value must be 99.
        return l.starts_with("CHEAT!!! in column \"R7\" in row \"Player 3\" [");
    });
    ASSERT_NE(cheatLine, lines.end());
    EXPECT_TRUE(cheatLine->ends_with("] not equal [99]"));
    EXPECT_TRUE(Has(lines, "GLOBAL CHEAT!!! Roster was changed"));
    EXPECT_TRUE(Has(lines, "GLOBAL CHEAT!!! Rules were changed"));
    EXPECT_TRUE(Has(lines, "Cheats: 4"));
    EXPECT_EQ(lines.back(), "HALT!!! ALARM CHEATS!!!!");
    // The raw roster sections as they read back: one byte short of what was written.
    EXPECT_EQ(ReadWholeFile(dir / "program\\1.bin"), original.substr(0, original.size() - 1));
    // The second dump has the same length as the first but other bytes.
    const auto second = ReadWholeFile(dir / "program\\2.bin");
    ASSERT_TRUE(second);
    EXPECT_EQ(second->size(), original.size() - 1);
    EXPECT_NE(*second, original.substr(0, original.size() - 1));
}

TEST_F(LogsOnDisk, ARemovedSummaryRowIsAnError) {
    Write(form.RzButtonEdit1, "alice", MatchLogContent(alice));
    const GameLogContent shorter = WithoutLastSummaryRow(bob);
    Write(form.RzButtonEdit2, "bob", shorter);
    const auto lines = Check();
    EXPECT_TRUE(Has(lines, "ERROR in Summary record count."));
    EXPECT_TRUE(Has(lines, "Errors: 1"));
    EXPECT_TRUE(Has(lines, "Cheats: 0"));
    // A missing summary row is an error, not a cheat, and the memo ends on the cheat count with no
    // verdict line after it.
    EXPECT_EQ(lines.back(), "Cheats: 0");
}

TEST_F(LogsOnDisk, ALogBeyondTheReadersBoundsNeverEndsClean) {
    Write(form.RzButtonEdit1, "alice", MatchLogContent(alice));
    GameLogContent huge = MatchLogContent(bob);
    // A summary table that asks for more columns than any match has.
    huge.Sections[kSummarySection] = "100000,8\r\n";
    Write(form.RzButtonEdit2, "bob", huge);
    const auto lines = Check();
    ASSERT_FALSE(lines.empty());
    EXPECT_FALSE(Has(lines, "NO CHEATS!"));
    EXPECT_TRUE(Has(lines, "ERROR!!! Check incomplete: opponent log could not be read whole."));
}

TEST_F(LogsOnDisk, ALogShorterThanItsHeadSaysIsNotReadWhole) {
    const std::string whole = AssembleGameLog(MatchLogContent(bob));
    const struct {
        const char* what;
        size_t cut;  // stored bytes taken off the end
    } cases[] = {
        {"one word of the last section", 2},
        {"the memory sections and more", 400},
    };
    // A cut of 2 takes off part of the last section only, and a cut of 400 reaches back through
    // the memory sections; both must be refused the same way.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        Write(form.RzButtonEdit1, "alice", MatchLogContent(alice));
        // Written as raw bytes, not through Write, since a cut log is no longer a GameLogContent
        // to assemble.
        const std::string path = dir / ("bob\\" + MatchLogContent(bob).LogName);
        ASSERT_TRUE(WriteWholeFile(path, whole.substr(0, whole.size() - c.cut)));
        form.RzButtonEdit2.SetText(path);
        const auto lines = Check();
        ASSERT_FALSE(lines.empty());
        EXPECT_FALSE(Has(lines, "NO CHEATS!"));
        EXPECT_TRUE(Has(lines, "ERROR!!! Check incomplete: opponent log could not be read whole."));
        EXPECT_TRUE(dialogs.shown.empty());
    }
}

// Each case alters one field of Bob's spec. A refused pair leaves the memo empty and shows exactly
// the listed boxes, each owned by the form.
TEST_F(LogsOnDisk, RefusedPairsShowTheirBoxOwnedByTheChecker) {
    struct Case {
        const char* name;
        std::function<void(MatchLogSpec&)> change;
        std::vector<std::string> boxes;
    };
    const std::vector<Case> cases = {
        {"old version",
         [](MatchLogSpec& s) { s.tag = 0; },
         {"Wrong or old version of fairshift log."}},
        {"other game",
         [](MatchLogSpec& s) { s.tag = kLogVersionTag04; },
         {"You can not check these logs, because logs from different versions of NHL game."}},
        {"other teams",
         [](MatchLogSpec& s) { s.away = "BOS"; },
         {"You can not check these logs, because teams name not equals."}},
    };
    for (const Case& c : cases) {
        MatchLogSpec changed = bob;
        c.change(changed);
        Write(form.RzButtonEdit1, "alice", MatchLogContent(alice));
        Write(form.RzButtonEdit2, "bob", MatchLogContent(changed));
        // Cleared each round, so boxes from the previous case are not counted again.
        dialogs.shown.clear();
        EXPECT_TRUE(Check().empty()) << c.name;
        std::vector<std::string> texts;
        for (const auto& box : dialogs.shown) {
            texts.push_back(box.text);
            EXPECT_EQ(box.owner, form.Handle) << c.name;
        }
        EXPECT_EQ(texts, c.boxes) << c.name;
    }
    // A file that is no log at all: the reader beeps, the check says nothing.
    Write(form.RzButtonEdit1, "alice", MatchLogContent(alice));
    // Overwrites the file the last case left in the second field, so the path exists but holds no
    // log.
    WriteWholeFile(form.RzButtonEdit2.Text(), "not a log");
    dialogs.shown.clear();
    EXPECT_TRUE(Check().empty());
}

}  // namespace
