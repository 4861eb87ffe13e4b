// The simulated game's shipped matches played through the polling tick, one tick per step.
#include "app/main_window.h"
#include "app/main_module_state.h"
#include "platform/os/filesystem.h"
#include "tests/unit/app/game_fixture.h"
#include "tools/gamesim/data_area.h"
#include "tools/gamesim/match_script.h"

namespace {

using namespace gamesim;

class ShippedMatch : public GameFixture {
  protected:
    // Plays the script from its first step; stops after step `until` (the last when -1).
    // Returns the RulesHistory length seen before each step's tick, by step.
    std::vector<size_t> Play(const std::string& name, Kind k, int until = -1) {
        const auto text = ReadWholeFile(std::string(PW_SCRIPTS_DIR) + "/" + name);
        EXPECT_TRUE(text) << name;
        std::string error;
        EXPECT_TRUE(ParseMatchScript(text.value_or(""), script_, error)) << error;
        RunGame(k);
        ApplyStep(script_, 0, k, Area());
        StartAndShow();
        std::vector<size_t> history;
        const std::uint32_t last = until < 0 ? script_.lastStep : std::uint32_t(until);
        for (std::uint32_t step = 0; step <= last; ++step) {
            ApplyStep(script_, step, k, Area());
            if (QuitsAt(script_, step)) CloseGame();
            history.push_back(MainState().RulesHistory.size());
            Tick();
            clock.Advance(1);
        }
        return history;
    }
    std::span<unsigned char> Area() {
        return {reinterpret_cast<unsigned char*>(game.image().data()) + kDataOffset, kDataSize};
    }
    MatchScript script_;
};

TEST_F(ShippedMatch, Nhl09FullMatchKeepsEightSnapshotsAndEndsOnce) {
    const std::vector<size_t> history = Play("nhl09_full_match.txt", Kind::Nhl09);
    // Three period starts and five goals, each one snapshot, before the end byte falls.
    EXPECT_EQ(history.back(), 8u * 30);
    EXPECT_NE(MainState().EndTime, 0.0);
    EXPECT_EQ(MainState().RulesHistory, "");
    EXPECT_FALSE(MainState().GameArmed);
    const double end = MainState().EndTime;
    for (int i = 0; i < 3; ++i) {
        clock.Advance(1);
        Tick();
    }
    EXPECT_EQ(MainState().EndTime, end);
    EXPECT_EQ(Form1->Label1.Caption, "Now in Game Period #:3");
}

TEST_F(ShippedMatch, Nhl2004TieAfterTheThirdGoesOnAndOvertimeDecides) {
    Play("nhl2004_overtime.txt", Kind::Nhl2004, 29);
    EXPECT_EQ(MainState().EndTime, 0.0);  // the tie at the end of the third did not end it
    EXPECT_TRUE(MainState().GameArmed);
    ApplyStep(script_, 30, kind, Area());
    Tick();
    EXPECT_NE(MainState().EndTime, 0.0);
    EXPECT_EQ(MainState().HomeAbbr, "COL");
}

TEST_F(ShippedMatch, Nhl2004TieAfterTheThirdIsNoEnd) {
    Play("nhl2004_tie_after_third.txt", Kind::Nhl2004);
    for (int i = 0; i < 3; ++i) Tick();
    EXPECT_EQ(MainState().EndTime, 0.0);
    EXPECT_TRUE(MainState().GameArmed);
}

TEST_F(ShippedMatch, GameClosedInMidMatchWritesAndEndsNothing) {
    Play("nhl09_closed_mid_match.txt", Kind::Nhl09);
    EXPECT_EQ(MainState().EndTime, 0.0);
    EXPECT_FALSE(MainState().GameArmed);
    EXPECT_EQ(Form1->StatusBar1.Panels[1].Text, " NHL status: Not Active");
}

}  // namespace
