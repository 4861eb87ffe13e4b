// The statistics files as the main window saves them: the formats of the settings, one time
// naming every file, the labels, the manual button's confirmation, and the end of a match.
#include <algorithm>

#include "app/main_module_state.h"
#include "app/main_window.h"
#include "app/settings_keys.h"
#include "gamelog/log_file_names.h"
#include "platform/os/filesystem.h"
#include "platform/os/program_error.h"
#include "tests/unit/app/game_fixture.h"
#include "tests/unit/support/xlrd_reader.h"

namespace {

using namespace gamesim;

// StartWith stores only the formats it is given, starts the program with a known user and teams,
// and fills small grids so that saved file names and contents are predictable.
class StatisticsSteps : public GameFixture {
  protected:
    // A null format leaves its setting unstored so the program's default applies; the grids are
    // sized here because SaveStat writes them as they stand.
    void StartWith(const char* xls, const char* csv, const char* html) {
        if (xls) SetOption(settings::kStatSaveFormat1, xls);
        if (csv) SetOption(settings::kStatSaveFormat2, csv);
        if (html) SetOption(settings::kStatSaveFormat3, html);
        SetWindowsUser("Player");
        Start();
        MainState().GameKind = "NHL09";
        MainState().HomeAbbr = "DET";
        MainState().AwayAbbr = "CHI";
        Form1->StatGrid.SetColCount(17);
        Form1->StatGrid.SetRowCount(3);
        Form1->StatGrid.SetCells(0, 0, "Team");
        Form1->StatGrid.SetCells(0, 1, "DET");
        Form1->SummaryGrid.SetColCount(6);
        Form1->SummaryGrid.SetCells(5, 1, "Goal, PP");
    }
    std::vector<std::string> Files() {
        std::vector<std::string> names = ListFileNames(MainState().LogPath);
        std::sort(names.begin(), names.end());
        return names;
    }
    // Stem rebuilds a saved file's name from game kind, user, teams, table kind and the fake
    // clock's time, so it matches only while clock.now is the time SaveStat used.
    std::string Stem(const char* kind) const {
        return "NHL09_Player__DET-CHI_" + std::string(kind) + "__" + FileNameTime(clock.now);
    }
};

// Unset or all-zero settings save only .csv, "1" turns each format on, and "2" for the first with
// the others at "0" saves nothing; each of the three tables gets one file per format, and the
// labels list suffixes in xls, csv, html order.
TEST_F(StatisticsSteps, TheSettingsChooseTheFilesAndTheLabelsNameThem) {
    const struct {
        const char *xls, *csv, *html;
        std::vector<std::string> extensions;
        std::string suffixes;
    } cases[] = {
        {nullptr, nullptr, nullptr, {".csv"}, "-[.csv]"},
        {"0", "0", "0", {".csv"}, "-[.csv]"},
        {"1", "1", "1", {".csv", ".html", ".xls"}, "-[.xls]-[.csv]-[.html]"},
        {"0", "0", "1", {".html"}, "-[.html]"},
        {"1", "0", "0", {".xls"}, "-[.xls]"},
        {"2", "0", "0", {}, ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.suffixes);
        Stop();
        // Emptying the settings file drops the previous case's formats, since StartWith writes
        // only the options it is given.
        WriteWholeFile(ini, "");
        StartWith(c.xls, c.csv, c.html);
        clock.Advance(1);
        Form1->SaveStat();
        std::vector<std::string> expected;
        for (const char* kind : {"gamestat", "playerstat", "teamstat"}) {
            for (const std::string& ext : c.extensions) expected.push_back(Stem(kind) + ext);
        }
        std::sort(expected.begin(), expected.end());
        EXPECT_EQ(Files(), expected);
        const bool any = !c.extensions.empty();
        EXPECT_EQ(Form1->Label4.Caption, "Team: " + (any ? Stem("teamstat") + c.suffixes : ""));
        EXPECT_EQ(Form1->Label7.Caption,
                  "Player: " + (any ? Stem("playerstat") + c.suffixes : ""));
        EXPECT_EQ(Form1->Label8.Caption, "Summary: " + (any ? Stem("gamestat") + c.suffixes : ""));
        // Deleting the files leaves the next case's Files seeing only its own.
        for (const std::string& name : Files()) DeleteFileAt(MainState().LogPath + "/" + name);
    }
}

// The xls files read back through xlrd as their grids, the csv quotes every cell and ends rows
// with CRLF so the comma in "Goal, PP" stays inside one cell, and the html holds the team cell.
TEST_F(StatisticsSteps, EveryFileHoldsItsTable) {
    StartWith("1", "1", "1");
    Form1->SaveStat();
    const std::string folder = MainState().LogPath + "/";
    ExpectXlrdReadsGrid(folder + Stem("teamstat") + ".xls", Form1->StatGrid);
    ExpectXlrdReadsGrid(folder + Stem("playerstat") + ".xls", Form1->PlayerStat);
    ExpectXlrdReadsGrid(folder + Stem("gamestat") + ".xls", Form1->SummaryGrid);
    EXPECT_EQ(ReadWholeFile(folder + Stem("gamestat") + ".csv"),
              "\"\",\"\",\"\",\"\",\"\",\"\"\r\n\"\",\"\",\"\",\"\",\"\",\"Goal, PP\"\r\n");
    EXPECT_NE(ReadWholeFile(folder + Stem("teamstat") + ".html").value_or("").find(">DET</td>"),
              std::string::npos);
}

// The manual button confirms once after a good save; when the log folder is gone,
// RzToolButton3Click throws ProgramError before any dialog and leaves the label as it was.
TEST_F(StatisticsSteps, TheManualSaveConfirmsOnlyWhatWasSaved) {
    StartWith(nullptr, nullptr, nullptr);
    Form1->RzToolButton3.OnClick();
    ASSERT_EQ(dialogs.shown.size(), 1u);
    EXPECT_EQ(dialogs.shown[0].text, "Stat was succesfully saved!");
    EXPECT_EQ(Files().size(), 3u);

    const std::string labelBefore = Form1->Label4.Caption;
    MainState().LogPath = dir / "gone";
    clock.Advance(1);
    EXPECT_THROW(Form1->RzToolButton3Click(), ProgramError);
    EXPECT_EQ(dialogs.shown.size(), 1u);
    EXPECT_EQ(Form1->Label4.Caption, labelBefore);
}

// Once the game's end value goes from 1 to 0, a tick writes the match log and three csv tables,
// and the following tick adds no further files.
TEST_F(StatisticsSteps, TheEndOfAMatchWritesTheLogAndTheStatisticsOnce) {
    RunGame(Kind::Nhl09);
    Set("home DET Detroit\naway CHI Chicago\nperiod 0\nclock 1200\ngoals 0 0\nend 1");
    SetWindowsUser("Player");
    StartAndShow();
    Tick();
    Tick();
    Set("end 0");
    Tick();
    Tick();
    const std::vector<std::string> files = Files();
    ASSERT_EQ(files.size(), 4u);
    EXPECT_EQ(std::count_if(files.begin(), files.end(),
                            [](const std::string& f) { return f.ends_with(".csv"); }),
              3);
    EXPECT_EQ(std::count_if(files.begin(), files.end(),
                            [](const std::string& f) { return f.ends_with(".log"); }),
              1);
}

}  // namespace
