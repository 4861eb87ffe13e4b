// The statistics pass on the main window's model beside the simulated game: the four grids
// filled from the game's memory, by the toolbar button and by the tick while reporting live.
#include "app/main_module_state.h"
#include "app/main_window.h"
#include "matchdata/game_summary.h"
#include "tests/fixtures/match_grid_cells.h"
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
    // The full NHL 09 match played through the tick to its last step; its end runs the pass.
    void PlayFullMatch() {
        RunGame(Kind::Nhl09);
        LoadScript(std::string(PW_SCRIPTS_DIR) + "/nhl09_full_match.txt");
        SetStep(0);
        StartAndShow();
        for (std::uint32_t step = 0; step <= script.lastStep; ++step)
            PlayStep(step);
    }
    const GridModel& Grid(const std::string& name) {
        if (name == "RulesGrid") return Form1->RulesGrid;
        if (name == "StatGrid") return Form1->StatGrid;
        if (name == "PlayerStat") return Form1->PlayerStat;
        return Form1->SummaryGrid;
    }
    // Every cell of the four grids and the game state panel.
    std::vector<std::string> Everything() {
        std::vector<std::string> all = {Form1->StatusBar1.Panels[1].Text};
        for (const char* name : {"RulesGrid", "StatGrid", "PlayerStat", "SummaryGrid"}) {
            const GridModel& g = Grid(name);
            all.push_back(std::to_string(g.ColCount()) + "x" + std::to_string(g.RowCount()));
            for (int c = 0; c < g.ColCount(); ++c) {
                for (int r = 0; r < g.RowCount(); ++r)
                    all.push_back(g.Cells(c, r));
            }
        }
        return all;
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

TEST_F(StatisticsPass, TheFullMatchFillsTheGridsAtItsEnd) {
    PlayFullMatch();
    for (const GridCell& cell : FullMatchCells09()) {
        EXPECT_EQ(Grid(cell.grid).Cells(cell.col, cell.row), cell.text)
            << cell.grid << " " << cell.col << "," << cell.row;
    }
    EXPECT_EQ(Form1->SummaryGrid.RowCount(), kFullMatchSummaryRows09);
    EXPECT_EQ(game.openHandles(), 0u);
}

// The block reads leave every cell and the panel as the one-value-a-read way, in fewer reads,
// and read nothing outside the blocks the pass asks for.
TEST_F(StatisticsPass, BlocksGiveTheSameCellsInFewReads) {
    PlayFullMatch();
    const MainModuleState& st = MainState();
    const TGameAddresses& a = st.GameAddresses;

    int reads = game.reads, opens = game.opens;
    Form1->readstatValueByValue();
    const std::vector<std::string> eachValue = Everything();
    EXPECT_GT(game.reads - reads, 400);
    EXPECT_GT(game.opens - opens, 400);

    Form1->SummaryGrid.Clear();
    Form1->StatusBar1.Panels[1].Text = "";
    reads = game.reads;
    opens = game.opens;
    const std::size_t logged = game.readLog.size();
    Form1->readstat();
    EXPECT_EQ(Everything(), eachValue);
    EXPECT_LE(game.reads - reads, 10);
    EXPECT_EQ(game.opens - opens, 2);  // the rules' own, and the pass's
    EXPECT_EQ(game.openHandles(), 0u);

    struct Range {
        std::uint64_t from, bytes;
    };
    const std::uint64_t names =
        std::uint32_t(a.AddrHomeTeamName) + std::uint32_t(st.PlayerNameOffset);
    const std::uint64_t nameBytes = 19u * std::uint32_t(st.PlayerNameStride) + 32;
    const Range asked[] = {
        {std::uint32_t(a.Rulesaddr), 16},
        {std::uint32_t(a.settingssaddr), 18},
        {std::uint32_t(a.homegoal) - 2u, 62},
        {std::uint32_t(a.awaygoal) - 2u, 62},
        {names, nameBytes},
        {names + std::uint32_t(st.TeamRecordSize), nameBytes},
        {std::uint32_t(a.AddrPlayerStat), 40u * std::uint32_t(st.PlayerStatRecordSize)},
        {std::uint32_t(a.AddrSummary), 8u * kMaxSummaryEvents},
    };
    for (std::size_t i = logged; i < game.readLog.size(); ++i) {
        const auto& read = game.readLog[i];
        const bool inside = std::any_of(std::begin(asked), std::end(asked), [&](const Range& r) {
            return read.address >= r.from && read.address + read.count <= r.from + r.bytes;
        });
        EXPECT_TRUE(inside) << std::hex << read.address << " " << std::dec << read.count;
    }
}

// A summary record that cannot be read whole ends the walk; the rows before it stay, and the
// one-value-a-read way ends at the same record.
TEST_F(StatisticsPass, AReadFailingInMidListEndsTheSummary) {
    PlayFullMatch();
    game.HideTail(TargetAddress(Kind::Nhl09, Target::Summary) - kImageBase + 8 * 3 + 4);
    game.shortReads = true;
    Form1->readstat();
    const std::vector<std::string> inBlocks = Everything();
    ASSERT_EQ(Form1->SummaryGrid.RowCount(), 4);  // records 0 to 2
    EXPECT_EQ(Form1->SummaryGrid.Cells(2, 3), "PPG (1:1)");
    EXPECT_EQ(Form1->StatusBar1.Panels[1].Text, " NHL status: Active NHL09");
    Form1->readstatValueByValue();
    EXPECT_EQ(Everything(), inBlocks);
}
