// The main window's game log: written once at the end of a simulated match, loaded back through
// the load button, named in the mail link; and what a failed write or a load leaves behind.
#include "app/main_module_state.h"
#include "app/main_window.h"
#include "gamelog/game_log_bounds.h"
#include "gamelog/game_log_decoder.h"
#include "gamelog/game_log_reader.h"
#include "gamelog/log_file_names.h"
#include "gamelog/mail_link.h"
#include "platform/os/clock.h"
#include "platform/os/filesystem.h"
#include "platform/os/program_error.h"
#include "platform/ui/grid_text_stream.h"
#include "tests/fixtures/game_log_fixture.h"
#include "tests/unit/app/game_fixture.h"

namespace {

using namespace gamesim;

class GameLogSteps : public GameFixture {
  protected:
    // A match already in progress: the rules and settings hold distinct bytes so their dumps can
    // be recognised, and the user name goes into the log's file name.
    void StartMatch() {
        RunGame(Kind::Nhl09);
        Set("home DET Detroit Red Wings\naway TOR Toronto Maple Leafs\nperiod 0\nclock 1200\n"
            "goals 0 0\nend 1\nrules 0102030405060708090A0B0C0D0E0F10\n"
            "settings 2122232425262728292A2B2C2D2E2F303132");
        SetWindowsUser("Player");
        StartAndShow();
    }
    // Plays the first seconds of a match with one goal, then ends it.
    void PlayAndEnd() {
        Tick();  // the first tick after the search takes no snapshot
        // Three ticks counting down from 1200, then a goal, then two ticks from 1190; end 0 is
        // only set here, so the caller's next tick ends the match.
        TickClock(1200, 3);
        Set("goals 1 0");
        TickClock(1190, 2);
        Set("end 0");
    }
    std::vector<std::string> Logs() {
        std::vector<std::string> names = ListFileNames(s.LogPath);
        // Only .log files count, and they are sorted so that back() is the greatest name.
        std::erase_if(names, [](const std::string& name) { return !name.ends_with(".log"); });
        std::sort(names.begin(), names.end());
        return names;
    }
    DecodedGameLog Decode(const std::string& name) {
        DecodedGameLog log;
        const auto bytes = ReadWholeFile(s.LogPath + "/" + name);
        EXPECT_TRUE(bytes) << name;
        // The read and the decoding are both checked here, so each test only has to look at the
        // sections.
        EXPECT_EQ(DecodeGameLog(bytes.value_or(""), log), LogDecodeOutcome::Decoded);
        return log;
    }
    std::string WriteSampleLog(const std::string& path, std::int32_t tag = kLogVersionTag09) {
        // The tag is written into the sample log's header; the test that passes 0 gets the version
        // warning when the log is loaded.
        GameLogContent log = MakeSampleLog(4, 50);
        log.LogVersionTag = tag;
        EXPECT_TRUE(WriteWholeFile(path, AssembleGameLog(log)));
        return path;
    }

    const MainModuleState& s = MainState();
};

TEST_F(GameLogSteps, TheEndOfAMatchWritesOneLogOfItsTablesMemoryAndSnapshots) {
    StartMatch();
    PlayAndEnd();
    const LocalDateTime endMoment = clock.now;
    // This tick ends the match and writes the log, stamped with the clock time taken before it;
    // the three ticks after it write nothing more.
    Tick();
    const std::string name = "NHL09_Player_DET-TOR_" + FileNameTime(endMoment) + ".log";
    ASSERT_EQ(Logs(), std::vector<std::string>{name});
    for (int i = 0; i < 3; ++i)
        Tick();
    EXPECT_EQ(Logs().size(), 1u);

    EXPECT_EQ(Form1->Label11.Caption, "Log: " + name);
    EXPECT_EQ(Form1->StatusBar1.Panels[2].Text, " " + name);
    EXPECT_TRUE(Form1->RzToolButton1.Enabled);

    const DecodedGameLog log = Decode(name);
    EXPECT_EQ(log.Header.LogVersionTag, 2109);
    EXPECT_EQ(log.Header.UserName, "Player");
    EXPECT_EQ(log.Header.HomeAbbr, "DET");
    EXPECT_EQ(log.Header.AwayAbbr, "TOR");
    EXPECT_EQ(log.Header.LogName, name);
    EXPECT_EQ(log.Header.EndTime, ToOleDate(endMoment));
    EXPECT_EQ(log.Header.SavedTime, ToOleDate(endMoment));
    // Two snapshots (the first period's start and the goal) of 30 bytes, one byte dropped.
    const std::string snapshot =
        "\x01\x02\x03\x04\x05\x06\x07\x08\x09\x0A\x0B\x0C"
        "\x21\x22\x23\x24\x25\x26\x27\x28\x29\x2A\x2B\x2C\x2D\x2E\x2F\x30\x31\x32";
    // The history joins the two 30-byte snapshots and drops its last byte, so 60 bytes become 59.
    // The rules dump is the first 11 of its 12 bytes, and the settings dump is 17 of its 18.
    EXPECT_EQ(log.Sections[kRulesHistorySection], (snapshot + snapshot).substr(0, 59));
    EXPECT_EQ(log.Sections[kRulesDumpSection], snapshot.substr(0, 11));
    EXPECT_EQ(log.Sections[kSettingsDumpSection], snapshot.substr(12, 17));
    // From the home team's record up to the settings block, less the dropped byte.
    const std::uint32_t rosterBytes =
        std::uint32_t(s.GameAddresses.settingssaddr - s.GameAddresses.AddrHomeTeamName - 1);
    ASSERT_GT(rosterBytes, 2u * 1932u);
    // The dump drops one more byte, so it holds rosterBytes - 1 bytes from the home team record
    // onwards.
    EXPECT_EQ(log.Sections[kRosterDumpSection], At(Target::HomeTeamRecord, 0, rosterBytes - 1));
    std::string tables = SaveGridToStream(Form1->RulesGrid);
    // The rules section is the rules grid's stream without its last character.
    EXPECT_EQ(log.Sections[kRulesSection], tables.substr(0, tables.size() - 1));
}

TEST_F(GameLogSteps, ALogBeforeAnyGameIsNamedWithoutAKindAndReadsBackAfterTheWarning) {
    SetWindowsUser("Player");
    Start();
    // With no game started, SaveLog still writes a log, with the kind and both teams empty in its
    // name.
    Form1->SaveLog();
    const std::string name = "_Player_-_" + FileNameTime(clock.now) + ".log";
    ASSERT_EQ(Logs(), std::vector<std::string>{name});
    const DecodedGameLog log = Decode(name);
    EXPECT_EQ(log.Header.LogVersionTag, 0);
    EXPECT_EQ(log.Header.EndTime, 0.0);
    // Nothing could be read: the dumps keep their lengths in spaces.
    EXPECT_EQ(log.Sections[kRulesDumpSection], std::string(11, ' '));
    EXPECT_EQ(log.Sections[kSettingsDumpSection], std::string(17, ' '));
    EXPECT_EQ(log.Sections[kRosterDumpSection], "");

    LogStreams streams;
    TLogHeader header;
    GridModel t[5];
    // Reading it back succeeds but shows the version warning once, because its tag is 0.
    const LogReadResult read = Form1->EnCoding(Form1, s.LogPath + "\\" + name, t[0], t[1], t[2],
                                               t[3], t[4], streams, header);
    EXPECT_TRUE(read.Ok());
    ASSERT_EQ(dialogs.shown.size(), 1u);
    EXPECT_EQ(dialogs.shown[0].text, "Wrong or old version of fairshift log.");
    EXPECT_EQ(streams.RulesDump, std::string(11, ' '));
    EXPECT_EQ(Form1->Label11.Caption, "Log from Player: " + name);
}

TEST_F(GameLogSteps, TheRosterCopyIsEmptyWhenItsAddressesAreOutOfOrderOrTooFarApart) {
    StartMatch();
    // Each case gives the home team and settings addresses, and readBack is the size of the roster
    // dump. Equal or adjacent addresses give nothing, and a gap of 3 gives one byte, since 3 - 1 -
    // 1 = 1. Reversed or overflowing pairs give nothing, as does a span beyond
    // kMaxRosterDumpBytes.
    const struct {
        std::int32_t home, settings;
        size_t readBack;
    } cases[] = {
        {0x1402000, 0x1402000, 0},
        {0x1402000, 0x1402001, 0},
        {0x1402000, 0x1402003, 1},
        {0x7FFFFFFF, std::numeric_limits<std::int32_t>::min(), 0},
        {std::numeric_limits<std::int32_t>::min(), 0x7FFFFFFF, 0},
        {0x400000, std::int32_t(0x400000 + kMaxRosterDumpBytes + 2), 0},
    };
    for (const auto& c : cases) {
        MainState().GameAddresses.AddrHomeTeamName = c.home;
        MainState().GameAddresses.settingssaddr = c.settings;
        // Moving the clock one second before each save gives each log a file name of its own.
        clock.Advance(1);
        Form1->SaveLog();
        const DecodedGameLog log = Decode(Logs().back());
        EXPECT_EQ(log.Sections[kRosterDumpSection].size(), c.readBack)
            << c.home << " " << c.settings;
    }
}

TEST_F(GameLogSteps, TheLargestLogAMatchGivesLoadsBackWhole) {
    StartMatch();
    // Names of the full 16 bytes in every slot, and the longest summary: 1,024 goals, each
    // with two assistants.
    std::string lines = "name home 1 ABCDEFGHIJKLMNOP QRSTUVWXYZABCDEF";
    for (const char* team : {"home", "away"}) {
        for (int slot = 1; slot <= 20; ++slot) {
            lines += std::string("\nname ") + team + " " + std::to_string(slot) +
                     " ABCDEFGHIJKLMNOP QRSTUVWXYZABCDEF";
        }
    }
    for (int i = 0; i < 1024; ++i)
        lines += "\nevent " + std::to_string(i) + " 0A00002000010203";
    Set(lines);
    PlayAndEnd();
    Tick();
    ASSERT_EQ(Logs().size(), 1u);

    GridModel roster, playerStat, teamStat, summary, rules;
    LogStreams streams;
    TLogHeader header;
    // The library reader is called directly rather than through the window, and its summary is
    // compared with the window's own grid.
    const LogReadResult result = ReadGameLog(s.LogPath + "/" + Logs()[0],
                                             {&roster, &playerStat, &teamStat, &summary, &rules},
                                             streams, header, nullptr, 0);
    EXPECT_TRUE(result.Ok());
    // CutShort stays false: no part of the largest log is lost on load.
    EXPECT_FALSE(result.CutShort);
    EXPECT_EQ(summary.RowCount(), 1025);
    EXPECT_EQ(summary.Cells(2, 1024), "GOAL (1024:0)");
    EXPECT_EQ(SaveGridToStream(summary), SaveGridToStream(Form1->SummaryGrid));
}

TEST_F(GameLogSteps, NotesThatCannotBeWrittenStopNothing) {
    // Folders where the three notes would go: the current folder takes none of them.
    for (const char* note : {"NHL_Folder.txt", "addr.txt", "exhibition.txt"}) {
        ASSERT_TRUE(CreateFolder(dir / note)) << note;
    }
    // At start: the game check in the main window's creation, the search in its showing.
    ASSERT_NO_THROW(StartMatch());
    EXPECT_TRUE(dialogs.shown.empty());
    // The search still found the rules address even though addr.txt could not be written.
    EXPECT_NE(s.GameAddresses.Rulesaddr, 0);
    // A search inside a tick, when the game comes back.
    CloseGame();
    ASSERT_NO_THROW(Tick());
    RunGame(Kind::Nhl09);
    Set("home DET Detroit Red Wings\naway TOR Toronto Maple Leafs\nperiod 0\nclock 1200\n"
        "goals 0 0\nend 1");
    ASSERT_NO_THROW(Tick());
    EXPECT_EQ(Form1->StatusBar1.Panels[1].Text, " NHL status: Active NHL09");
    // The ticks of a match and its end, with the roster check.
    ASSERT_NO_THROW(PlayAndEnd());
    const LocalDateTime endMoment = clock.now;
    ASSERT_NO_THROW(Tick());
    EXPECT_EQ(Logs(),
              std::vector<std::string>{"NHL09_Player_DET-TOR_" + FileNameTime(endMoment) + ".log"});
    // The roster check ran, and the log was written after it.
    EXPECT_EQ(s.GameFolder, s.GameInstallDir);
    EXPECT_NE(s.ExhSavePath.find("exhibition"), std::string::npos);
    EXPECT_FALSE(s.GameArmed);
    EXPECT_TRUE(dialogs.shown.empty());
    for (const char* note : {"NHL_Folder.txt", "addr.txt", "exhibition.txt"}) {
        EXPECT_TRUE(DirectoryExists(dir / note)) << note;
    }
}

TEST_F(GameLogSteps, AFailedWriteRaisesItsErrorsLeavesNoFileAndStillEndsTheMatch) {
    StartMatch();
    // An earlier log name is put in the panel and the log folder does not exist, so every file
    // written at the match end fails.
    Form1->StatusBar1.Panels[2].Text = " earlier.log";
    MainState().LogPath = dir / "gone";
    PlayAndEnd();
    const LocalDateTime endMoment = clock.now;
    try {
        Tick();
        // The end-of-match tick must throw, and reaching this line fails the test.
        FAIL() << "no error";
    } catch (const ProgramErrors& errors) {
        // The statistics files were tried after the log, into the same missing folder.
        const std::string name = "NHL09_Player_DET-TOR_" + FileNameTime(endMoment) + ".log";
        ASSERT_EQ(errors.Texts().size(), 2u);
        EXPECT_EQ(errors.Texts()[0], "Cannot create file " + dir / "gone" + "\\" + name);
        EXPECT_TRUE(errors.Texts()[1].starts_with("Cannot create file " + dir / "gone" + "\\"));
        // The label names the log even though its write failed.
        EXPECT_EQ(Form1->Label11.Caption, "Log: " + name);
    }
    // The panel keeps the earlier name, and the match state is reset as after a good end, with no
    // tick left running and no folder created.
    EXPECT_EQ(Form1->StatusBar1.Panels[2].Text, " earlier.log");
    EXPECT_FALSE(s.GameArmed);
    EXPECT_EQ(s.RulesHistory, "");
    EXPECT_EQ(s.LastHomeGoals, "-");
    EXPECT_EQ(s.PeriodStartSnapped, (std::array<bool, 3>{}));
    EXPECT_FALSE(s.TickInProgress);
    EXPECT_FALSE(DirectoryExists(dir / "gone"));
}

TEST_F(GameLogSteps, TheLoadButtonShowsALogAndTheMailButtonNamesIt) {
    StartMatch();
    CreateFolder(dir / "My Logs");
    // The space in both the folder and the file name exercises the mail link's encoding.
    fileDialogs.fileAnswer = WriteSampleLog(dir / "My Logs/a b.log");
    Form1->RzToolButton2.OnClick();
    ASSERT_EQ(fileDialogs.fileAsked.size(), 1u);
    EXPECT_EQ(fileDialogs.fileAsked[0].filter, "*.log|*.log");
    EXPECT_EQ(fileDialogs.fileAsked[0].defaultExt, "log");
    EXPECT_TRUE(fileDialogs.fileAsked[0].mustExist);
    EXPECT_EQ(Form1->Label11.Caption, "Log from Player: a b.log");
    EXPECT_EQ(Form1->PlayerGrid.ColCount(), 31);
    EXPECT_EQ(Form1->PlayerGrid.ColWidths(3), -1);
    EXPECT_EQ(Form1->SummaryGrid.Cells(0, 1), "Name, 1");
    EXPECT_EQ(Form1->StatusBar1.Panels[2].Text, " " + *fileDialogs.fileAnswer);
    EXPECT_TRUE(Form1->RzToolButton1.Enabled);
    EXPECT_EQ(dialogs.beeps, 0);

    Form1->RzToolButton1.OnClick();
    ASSERT_EQ(dialogs.shown.size(), 1u);
    EXPECT_EQ(dialogs.shown[0].text,
              "Attach file to e-mail manually:\r\n " + dir / "My Logs/a b.log");
    EXPECT_EQ(dialogs.shown[0].caption, "Information!");
    ASSERT_EQ(desktop.mailLinks.size(), 1u);
    // The link percent-encodes the whole path, slashes included, after the fixed subject and body
    // text.
    EXPECT_EQ(desktop.mailLinks[0],
              "MailTo:?subject=NHL09%20Fairshift%20Online%20Game%20Log&body=Attach%20it:%20%20" +
                  PercentEncode(dir / "My Logs/a b.log"));
    EXPECT_NE(desktop.mailLinks[0].find("My%20Logs%2Fa%20b.log"), std::string::npos);
}

TEST_F(GameLogSteps, ALoadThatFailsOrIsCancelledLeavesThePanelAndTheMailButton) {
    Start();
    Form1->StatusBar1.Panels[2].Text = " earlier.log";
    Form1->RzToolButton2.OnClick();  // cancelled
    EXPECT_EQ(Form1->PlayerGrid.ColCount(), 1);
    EXPECT_EQ(dialogs.beeps, 0);

    // Two grids are given content first, so the failed load can be seen to reset all five.
    Form1->PlayerGrid.SetColCount(31);
    Form1->SummaryGrid.SetCells(0, 1, "kept?");
    fileDialogs.fileAnswer = dir / "missing.log";
    Form1->RzToolButton2.OnClick();
    // A missing file beeps once and shows no box, and every grid is cleared to one column and two
    // empty rows.
    EXPECT_EQ(dialogs.beeps, 1);
    EXPECT_TRUE(dialogs.shown.empty());
    for (const GridModel* t : {&Form1->PlayerGrid, &Form1->PlayerStat, &Form1->StatGrid,
                               &Form1->SummaryGrid, &Form1->RulesGrid}) {
        EXPECT_EQ(t->ColCount(), 1);
        EXPECT_EQ(t->RowCount(), 2);
        EXPECT_EQ(t->Cells(0, 1), "");
    }
    EXPECT_EQ(Form1->Label11.Caption, "Log:");
    EXPECT_EQ(Form1->StatusBar1.Panels[2].Text, " earlier.log");
    EXPECT_FALSE(Form1->RzToolButton1.Enabled);

    // Mail with no game kind: the box, and no mail program.
    Form1->RzToolButton1Click();
    EXPECT_EQ(dialogs.shown.size(), 1u);
    EXPECT_TRUE(desktop.mailLinks.empty());
}

TEST_F(GameLogSteps, NoTickRunsWhileALoadShowsItsWarning) {
    StartMatch();
    PlayAndEnd();  // the next tick ends the match
    fileDialogs.fileAnswer = WriteSampleLog(dir / "old.log", 0);
    int ticksTried = 0;
    // Each time the warning box is open a tick is tried; that tick must not run the match end
    // while the load is waiting.
    dialogs.whileOpen = [&] {
        ++ticksTried;
        Tick();
    };
    Form1->RzToolButton2Click();
    // The box opened once, and the tick tried while it was open did nothing: no log, still armed,
    // no tick in progress. The first tick after the load ends the match.
    EXPECT_EQ(ticksTried, 1);
    EXPECT_TRUE(Logs().empty());
    EXPECT_TRUE(s.GameArmed);
    EXPECT_FALSE(s.TickInProgress);
    Tick();
    EXPECT_EQ(Logs().size(), 1u);
}

}  // namespace
