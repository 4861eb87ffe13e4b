// The statistics pass on the main window's model beside the simulated game: the four grids
// filled from the game's memory, by the toolbar button and by the tick while reporting live.
#include "app/main_module_state.h"
#include "app/main_window.h"
#include "tests/unit/app/game_fixture.h"

namespace {

using namespace gamesim;

class StatisticsPass : public GameFixture {
  protected:
    void StartMatch(Kind k) {
        RunGame(k);
        Set("home DET Detroit Red Wings\naway TOR Toronto Maple Leafs\nperiod 0\nclock 1000\n"
            "goals 1 0\nend 1\nrules C34100000004\nsettings 4A21");
        if (k == Kind::Nhl2004) Set("end 0");
        StartAndShow();
        Tick();
    }
    void Poke(Target target, std::uint32_t plus, const std::string& bytes) {
        game.image().replace(TargetAddress(kind, target) + plus - kImageBase, bytes.size(), bytes);
    }
};

TEST_F(StatisticsPass, TheToolbarButtonFillsTheFourGrids) {
    StartMatch(Kind::Nhl09);
    Poke(Target::HomeTeamRecord, 212, std::string("Nicklas\0\0\0\0\0\0\0\0\0Lidstrom", 24));
    Poke(Target::Summary, 0, std::string("\x0F\x00\x00\x20\x00\x00\xFF\xFF", 8));
    ASSERT_TRUE(Form1->RzToolButton4.Enabled);
    Form1->RzToolButton4.OnClick();

    EXPECT_EQ(Form1->RulesGrid.ColCount(), 31);
    EXPECT_EQ(Form1->RulesGrid.Cells(0, 1), "Difficult");
    EXPECT_EQ(Form1->RulesGrid.Cells(5, 1), "2");
    EXPECT_EQ(Form1->StatGrid.Cells(1, 1), "DET");
    EXPECT_EQ(Form1->StatGrid.Cells(2, 1), "1");
    EXPECT_EQ(Form1->StatGrid.Cells(16, 2), "0/0");
    EXPECT_EQ(Form1->PlayerStat.RowCount(), 41);
    EXPECT_EQ(Form1->PlayerStat.Cells(0, 1), "Lidstrom Nicklas");
    EXPECT_EQ(Form1->PlayerStat.Cells(1, 40), "TOR");
    ASSERT_EQ(Form1->SummaryGrid.RowCount(), 2);
    EXPECT_EQ(Form1->SummaryGrid.Cells(2, 1), "GOAL (1:0)");
    EXPECT_EQ(Form1->SummaryGrid.Cells(4, 1), "Lidstrom Nicklas");
    EXPECT_EQ(Form1->StatusBar1.Panels[1].Text, " NHL status: Active NHL09");
    EXPECT_EQ(game.openHandles(), 0u);

    // The copies hold the summary as the pass found it.
    Form1->RzToolButton4.OnClick();
    EXPECT_EQ(Form1->SummaryGridForIRC.Cells(2, 1), "GOAL (1:0)");
    EXPECT_EQ(Form1->SummaryGridForHTTP.Cells(4, 1), "Lidstrom Nicklas");
}

TEST_F(StatisticsPass, NhlTwoThousandFourLayout) {
    StartMatch(Kind::Nhl2004);
    Poke(Target::HomeTeamRecord, 1704 + 164 + 76 * 18,
         std::string("Ed\0\0\0\0\0\0\0\0\0\0\0\0\0\0Belfour", 23));
    Poke(Target::PlayerStats, 20 * 38 + 2, std::string("\x1F\x00", 2));
    Poke(Target::Rules, 4, std::string("\x35\x00\x00\x00\x17", 5));
    Form1->RzToolButton4.OnClick();
    EXPECT_EQ(Form1->RulesGrid.ColCount(), 33);
    EXPECT_EQ(Form1->RulesGrid.Cells(31, 1), "-2");
    EXPECT_EQ(Form1->PlayerStat.Cells(0, 39), "Belfour Ed");
    EXPECT_EQ(Form1->PlayerStat.Cells(2, 39), "Goalie");
    EXPECT_EQ(Form1->PlayerStat.Cells(10, 39), "31");
}

// A game that cannot be opened: the values show the reader's spaces, the game state panel says
// so, the rules are left undecoded and the summary is its titles.
TEST_F(StatisticsPass, UnopenedGameShowsSpacesAndSetsThePanel) {
    StartMatch(Kind::Nhl09);
    game.refuseOpen = true;
    Form1->readstat();
    EXPECT_EQ(Form1->StatusBar1.Panels[1].Text, " NHL status: Not Active");
    EXPECT_EQ(Form1->StatGrid.Cells(2, 1), "32");
    EXPECT_EQ(Form1->PlayerStat.Cells(0, 1), std::string(33, ' '));
    EXPECT_EQ(Form1->RulesGrid.Cells(0, 1), "");
    EXPECT_EQ(Form1->SummaryGrid.RowCount(), 2);
    EXPECT_EQ(Form1->SummaryGrid.Cells(0, 1), "");
}

}  // namespace
