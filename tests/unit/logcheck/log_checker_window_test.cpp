// The log checker window over a reader that hands out logs the test prepared: the refusals and
// their order, the list, the diagnostic files, the clipboard and re-entry.
#include "gamelog/log_checker_window.h"

#include <gtest/gtest.h>

#include <map>

#include "platform/os/filesystem.h"
#include "tests/unit/support/fake_clipboard.h"
#include "tests/unit/support/fake_desktop.h"
#include "tests/unit/support/fake_dialogs.h"
#include "tests/unit/support/fake_file_dialogs.h"
#include "tests/unit/support/temp_dir.h"

namespace {

// What the reader gives for one path.
struct PreparedLog {
    // The header copied into the caller's header when headRead is set; otherwise the caller's
    // header is left as it was passed in.
    TLogHeader header;
    // One grid per table, copied in order into the five grids the window passes to ReadLog.
    std::array<GridModel, 5> tables;
    // The four raw sections, handed back unchanged so that the window's dump comparison and its
    // .bin files can be tested.
    std::array<std::string, 4> raw;
    bool headRead = true;  // false: the header stays as passed
    // Returned by ReadLog; false stands for a log that was read only in part, which must end the
    // list with an incomplete-check line.
    bool whole = true;
    // When set, ReadLog shows the version box itself through Os().dialogs, so the box appears
    // while the read is still running; the refusal order and re-entry tests depend on that timing.
    bool versionWarning = false;
};

// Serves logs by exact path from logs and records every requested path in reads, in call order, so
// tests can count reads and check their order.
class PreparedReader : public CheckLogReader {
  public:
    // logs.at throws std::out_of_range for a path that was never prepared, so a read of an
    // unexpected path fails the test instead of returning an empty log.
    bool ReadLog(WindowRef owner, const std::string& path, const std::array<GridModel*, 5>& tables,
                 std::array<std::string, 4>& raw, TLogHeader& header) override {
        reads.push_back(path);
        const PreparedLog& log = logs.at(path);
        for (int t = 0; t < 5; ++t)
            *tables[t] = log.tables[t];
        // Shown before the header is copied. A FakeDialogs whileOpen callback therefore runs while
        // this read is still in progress.
        if (log.versionWarning) {
            Os().dialogs->ShowBox(owner, "Wrong or old version of fairshift log.", "Warning!",
                                  MessageIcon::Warning);
        }
        // With headRead false the window gets back its own untouched header; the "unreadable own
        // log" case expects no box and an empty list after both reads.
        if (log.headRead) header = log.header;
        raw = log.raw;
        return log.whole;
    }

    std::map<std::string, PreparedLog> logs;
    std::vector<std::string> reads;
};

// Builds a log that passes every refusal: tag kLogVersionTag09, teams DET and CHI, the same tables
// and raw sections. The per-side user and file name keep the same-user warning from firing.
PreparedLog MatchLog(const std::string& user, const std::string& fileName) {
    PreparedLog log;
    log.header.LogVersionTag = kLogVersionTag09;
    log.header.LogName = fileName;
    log.header.GameExePath = "C:\\NHL\\nhl2009.exe";
    log.header.GameFolder = "C:\\NHL\\";
    log.header.UserName = user;
    log.header.HomeAbbr = "DET";
    log.header.AwayAbbr = "CHI";
    for (GridModel& grid : log.tables) {
        grid.SetColCount(2);
        grid.SetCells(0, 0, "Name");
        grid.SetCells(1, 0, "Value");
        grid.SetCells(0, 1, "Row");
        grid.SetCells(1, 1, "1");
    }
    // Identical on both sides, so a clean check writes no .bin files and shows no GLOBAL CHEAT
    // lines.
    log.raw = {"roster", "rules", "settings", "history"};
    return log;
}

// The four ScopedService members install the fakes into Os() for the fixture's lifetime. Members
// are built in declaration order, so languages and reader must come before form, which takes
// references to both.
struct CheckerFixture : ::testing::Test {
    TempDir dir;
    FakeDialogs dialogs;
    FakeFileDialogs fileDialogs;
    FakeDesktop desktop;
    FakeClipboard clipboard;
    ScopedService<Dialogs> useDialogs{Os().dialogs, &dialogs};
    ScopedService<FileDialogs> useFileDialogs{Os().fileDialogs, &fileDialogs};
    ScopedService<Desktop> useDesktop{Os().desktop, &desktop};
    ScopedService<Clipboard> useClipboard{Os().clipboard, &clipboard};
    LanguageManager languages;
    PreparedReader reader;
    TForm3 form{languages, reader};
    std::string ownPath, opponentPath;

    // The log files must exist on disk because the window checks existence before it reads; their
    // contents are never used, since PreparedReader serves logs by path. programPath puts the
    // program in its own folder, where the .bin dumps land.
    CheckerFixture() {
        CreateFolder(dir / "program");
        CreateFolder(dir / "logs");
        desktop.programPath = dir / "program\\Puckwarden.exe";
        ownPath = dir / "logs\\own.log";
        opponentPath = dir / "logs\\opp.log";
        WriteWholeFile(ownPath, "x");
        WriteWholeFile(opponentPath, "y");
        reader.logs[ownPath] = MatchLog("Alice", "own.log");
        reader.logs[opponentPath] = MatchLog("Bob", "opp.log");
        // A distinct handle, so box owners and the clipboard owner can be matched against the
        // form.
        form.Handle = 77;
        form.RzButtonEdit1.SetText(ownPath);
        form.RzButtonEdit2.SetText(opponentPath);
    }

    std::vector<std::string> BoxTexts() const {
        std::vector<std::string> texts;
        for (const auto& box : dialogs.shown)
            texts.push_back(box.text);
        return texts;
    }
};

// A single fixture serves every case, so each pass restores both logs, both fields, the list and
// the records before arranging its own change.
TEST_F(CheckerFixture, RefusalsInTheirOrderLeaveTheListEmpty) {
    struct Case {
        const char* name;
        std::function<void(CheckerFixture&)> arrange;
        std::vector<std::string> boxes;  // the checker's own boxes, the reader's included
        // Zero for refusals made before any read (paths and sameness), two for refusals made after
        // both logs are read.
        size_t reads;
    };
    const std::string missing = dir / "logs\\missing.log";
    const std::vector<Case> cases = {
        {"both empty",
         [](CheckerFixture& f) {
             // With both fields empty the message carries an empty path, giving the double space;
             // only one box appears, so checking stops at the first bad path.
             f.form.RzButtonEdit1.SetText("");
             f.form.RzButtonEdit2.SetText("");
         },
         {"File  not exist."},
         0},
        {"own missing",
         [&](CheckerFixture& f) { f.form.RzButtonEdit1.SetText(missing); },
         {"File " + missing + " not exist."},
         0},
        {"opponent missing",
         [&](CheckerFixture& f) { f.form.RzButtonEdit2.SetText(missing); },
         {"File " + missing + " not exist."},
         0},
        {"a folder",
         [&](CheckerFixture& f) { f.form.RzButtonEdit2.SetText(f.dir / "logs"); },
         {"File " + (dir / "logs") + " not exist."},
         0},
        {"same path",
         [](CheckerFixture& f) { f.form.RzButtonEdit2.SetText(f.form.RzButtonEdit1.Text()); },
         {"Select different files of log."},
         0},
        {"unreadable own log",
         [](CheckerFixture& f) { f.reader.logs[f.ownPath].headRead = false; },
         {},
         2},
        {"unknown version",
         [](CheckerFixture& f) {
             // Tag 0 and the reader's own warning. The case expects exactly that one box, so the
             // checker adds no version box of its own and then refuses silently.
             PreparedLog& log = f.reader.logs[f.opponentPath];
             log.header.LogVersionTag = 0;
             log.versionWarning = true;
         },
         {"Wrong or old version of fairshift log."},
         2},
        {"versions differ",
         [](CheckerFixture& f) { f.reader.logs[f.opponentPath].header.LogVersionTag = 2104; },
         {"You can not check these logs, because logs from different versions of NHL game."},
         2},
        {"home team differs in case",
         [](CheckerFixture& f) { f.reader.logs[f.opponentPath].header.HomeAbbr = "Det"; },
         {"You can not check these logs, because teams name not equals."},
         2},
        {"away team differs",
         [](CheckerFixture& f) { f.reader.logs[f.opponentPath].header.AwayAbbr = "CHX"; },
         {"You can not check these logs, because teams name not equals."},
         2},
    };
    // Restoring before each case keeps earlier arrangements from leaking into later ones.
    for (const Case& c : cases) {
        CheckerFixture& f = *this;
        f.reader.logs[ownPath] = MatchLog("Alice", "own.log");
        f.reader.logs[opponentPath] = MatchLog("Bob", "opp.log");
        form.RzButtonEdit1.SetText(ownPath);
        form.RzButtonEdit2.SetText(opponentPath);
        // A stale line proves that a refusal clears the previous result rather than leaving it on
        // screen.
        form.Checkmemo.Lines = {"from the last check"};
        dialogs.shown.clear();
        reader.reads.clear();
        c.arrange(f);
        form.Button1Click();
        EXPECT_EQ(BoxTexts(), c.boxes) << c.name;
        EXPECT_TRUE(form.Checkmemo.Lines.empty()) << c.name;
        EXPECT_EQ(reader.reads.size(), c.reads) << c.name;
        // Every box, whether the checker's or the reader's, must be owned by the form and use the
        // warning caption and icon.
        for (const auto& box : dialogs.shown) {
            EXPECT_EQ(box.owner, form.Handle) << c.name;
            EXPECT_EQ(box.caption, "Warning!") << c.name;
            EXPECT_EQ(box.icon, MessageIcon::Warning) << c.name;
        }
    }
}

// The own log alone would be refused for its version, yet both paths are read, own first, before
// any comparison of the two.
TEST_F(CheckerFixture, BothLogsAreReadBeforeAnyTest) {
    reader.logs[ownPath].header.LogVersionTag = 0;
    form.Button1Click();
    EXPECT_EQ(reader.reads, (std::vector<std::string>{ownPath, opponentPath}));
}

TEST_F(CheckerFixture, CheckFillsTheListAndKeepsItUntilTheNext) {
    form.Button1Click();
    ASSERT_FALSE(form.Checkmemo.Lines.empty());
    EXPECT_EQ(form.Checkmemo.Lines[1], "Log from user: Alice");
    EXPECT_EQ(form.Checkmemo.Lines.back(), "NO CHEATS!");
    EXPECT_TRUE(dialogs.shown.empty());
    // Colours by line.
    const auto& lines = form.Checkmemo.Lines;
    // The window colours each line exactly as ResultLineColour does.
    for (size_t i = 0; i < lines.size(); ++i)
        EXPECT_EQ(form.CheckmemoDrawItem(int(i)), ResultLineColour(lines[i])) << lines[i];
    // The closing "NO CHEATS!" line is drawn red.
    EXPECT_EQ(form.CheckmemoDrawItem(int(lines.size()) - 1), (RgbColour{255, 0, 0}));
    // Indexes outside the list, below or past its end, draw with no colour.
    EXPECT_EQ(form.CheckmemoDrawItem(-1), std::nullopt);
    EXPECT_EQ(form.CheckmemoDrawItem(int(lines.size())), std::nullopt);
}

TEST_F(CheckerFixture, ALogNotReadWholeNeverEndsClean) {
    // Only the opponent log is partial; the list is still filled, but it closes with the
    // incomplete line instead of a verdict.
    reader.logs[opponentPath].whole = false;
    form.Button1Click();
    ASSERT_FALSE(form.Checkmemo.Lines.empty());
    EXPECT_EQ(form.Checkmemo.Lines.back(),
              "ERROR!!! Check incomplete: opponent log could not be read whole.");
}

TEST_F(CheckerFixture, DifferentRosterDumpsGoBesideTheProgram) {
    // The embedded NUL checks that the dump is written with its full length, not cut at the zero
    // byte. The rules dump also changes, but only roster dumps are written.
    reader.logs[opponentPath].raw[kRosterDump] = std::string("ros\0ter", 7);
    reader.logs[opponentPath].raw[kRulesDump] = "changed";
    form.Button1Click();
    // Own dump to 1.bin and opponent dump to 2.bin, in the folder of programPath.
    EXPECT_EQ(ReadWholeFile(dir / "program\\1.bin"), "roster");
    EXPECT_EQ(ReadWholeFile(dir / "program\\2.bin"), std::string("ros\0ter", 7));
    EXPECT_EQ(form.Checkmemo.Lines.back(), "HALT!!! ALARM CHEATS!!!!");

    // Equal roster dumps write nothing; the old files stay.
    DeleteFileAt(dir / "program\\1.bin");
    // With equal roster dumps nothing is written, so the deleted 1.bin stays gone.
    reader.logs[opponentPath].raw[kRosterDump] = "roster";
    form.Button1Click();
    EXPECT_FALSE(FileExists(dir / "program\\1.bin"));
}

// Each line, the last one included, is followed by CR LF, so three lines give three CR LF pairs
// and an empty line adds just the pair.
TEST_F(CheckerFixture, CopyGivesEveryLineWithCrLf) {
    form.Button2Click();
    EXPECT_EQ(clipboard.text, "");  // an empty list copies an empty text
    // Text is copied as bytes, unchanged.
    form.Checkmemo.Lines = {"a", "Dumped Rules: \xD0\x9E\xD0\x9A", ""};
    form.Button2Click();
    EXPECT_EQ(clipboard.text, "a\r\nDumped Rules: \xD0\x9E\xD0\x9A\r\n\r\n");
    EXPECT_EQ(clipboard.lastOwner, form.Handle);
    clipboard.refuse = true;  // refused: nothing happens, no message
    form.Button2Click();
    EXPECT_TRUE(dialogs.shown.empty());
}

// The own log's version box opens during the first read, and whileOpen clicks again from inside
// it. inner equal to 1 shows the nested click ran; reads staying at 2 shows it read nothing.
TEST_F(CheckerFixture, ASecondCheckWhileOneRunsDoesNothing) {
    PreparedLog& log = reader.logs[ownPath];
    log.header.LogVersionTag = 0;
    log.versionWarning = true;
    int inner = 0;
    dialogs.whileOpen = [&] {
        ++inner;
        form.Button1Click();  // the user clicks again while the reader's box is open
    };
    form.Button1Click();
    EXPECT_EQ(inner, 1);
    EXPECT_EQ(reader.reads.size(), 2u);
    // Once over, the next click checks again, also after a check that ended in an error.
    dialogs.whileOpen = [] { throw std::runtime_error("out of memory"); };
    EXPECT_THROW(form.Button1Click(), std::runtime_error);
    dialogs.whileOpen = nullptr;
    reader.logs[ownPath] = MatchLog("Alice", "own.log");
    form.Button1Click();
    EXPECT_EQ(form.Checkmemo.Lines.back(), "NO CHEATS!");
}

// The field takes the dialog's answer. The next dialog, even one for the other field, starts at
// the last chosen file.
TEST_F(CheckerFixture, BrowseSetsTheFieldAndStartsAtTheLastChosenFile) {
    fileDialogs.fileAnswer = "C:\\a\\first.log";
    form.RzButtonEdit2ButtonClick();
    EXPECT_EQ(form.RzButtonEdit2.Text(), "C:\\a\\first.log");
    fileDialogs.fileAnswer = std::nullopt;  // cancelled: the field stays
    form.RzButtonEdit1ButtonClick();
    EXPECT_EQ(form.RzButtonEdit1.Text(), ownPath);
    ASSERT_EQ(fileDialogs.fileAsked.size(), 2u);
    // The second dialog, opened from the first field after the choice made in the second.
    const FileDialogOptions& asked = fileDialogs.fileAsked[1];
    EXPECT_EQ(asked.initialPath, "C:\\a\\first.log");
    EXPECT_EQ(asked.filter, "*.log|*.log");
    EXPECT_EQ(asked.defaultExt, "log");
    EXPECT_TRUE(asked.mustExist);
}

}  // namespace
