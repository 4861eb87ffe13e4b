// The polling tick over a simulated match: snapshots, start and period marks, the end of a
// match recognised once, and the game that vanishes or cannot be read.
#include "app/main_window.h"
#include "app/main_module_state.h"
#include "platform/os/clock.h"
#include "platform/os/filesystem.h"
#include "platform/os/locale_texts.h"
#include "platform/os/program_error.h"
#include "tests/unit/app/game_fixture.h"

namespace {

using namespace gamesim;

class PollingTick : public GameFixture {
  protected:
    // The game runs from the start, at the opening face-off of a match.
    void StartMatch(Kind k) {
        RunGame(k);
        Set("home DET Detroit Red Wings\naway TOR Toronto Maple Leafs\nperiod 0\nclock 1200\n"
            "goals 0 0\nend 1\nrules 0102030405060708090A0B0C0D0E0F10\n"
            "settings 2122232425262728292A2B2C2D2E2F303132");
        if (k == Kind::Nhl2004) Set("end 0");
        StartAndShow();
    }
    const MainModuleState& s = MainState();
    const std::string kSnapshot =
        "\x01\x02\x03\x04\x05\x06\x07\x08\x09\x0A\x0B\x0C"
        "\x21\x22\x23\x24\x25\x26\x27\x28\x29\x2A\x2B\x2C\x2D\x2E\x2F\x30\x31\x32";
};

TEST_F(PollingTick, TeamsAndPeriodReachTheLabelsAndThePanels) {
    StartMatch(Kind::Nhl09);
    Set("period 255");
    Tick();
    EXPECT_EQ(s.HomeTeamName, "Detroit Red Wings");
    EXPECT_EQ(s.AwayTeamName, "Toronto Maple Leafs");
    EXPECT_EQ(s.HomeAbbr, "DET");
    EXPECT_EQ(s.AwayAbbr, "TOR");
    EXPECT_EQ(Form1->Label1.Caption, "Now in Game Period #:256");
    EXPECT_EQ(Form1->Label2.Caption, "Home Team:Detroit Red Wings");
    EXPECT_EQ(Form1->Label3.Caption, "Away Team:Toronto Maple Leafs");
    EXPECT_EQ(Form1->StatusBar1.Panels[0].Text, " " + s.DbVivPath);
    EXPECT_EQ(Form1->StatusBar1.Panels[1].Text, " NHL status: Active NHL09");
}

TEST_F(PollingTick, RulesSnapshotsAtPeriodStartsAndGoals) {
    StartMatch(Kind::Nhl09);
    const struct {
        const char* set;  // what the game shows at this tick
        size_t snapshots;  // RulesHistory's snapshots after the tick
    } ticks[] = {
        {"clock 1200", 0},                  // the first tick after a search is never armed
        {"clock 1200", 1},                  // first period's start
        {"clock 1200", 1},                  // once per period
        {"clock 1150", 1},
        {"goals 1 0", 2},                   // a goal
        {"clock 1100", 2},                  // unchanged score
        {"goals 0 0", 2},                   // back to 0:0 takes none
        {"goals 1 0", 2},                   // the last snapshot's score again
        {"period 1\nclock 1200", 3},        // second period's start
        {"period 1\nclock 1199", 3},
        {"goals 1 1", 4},
        {"period 2\nclock 1200\ngoals 2 1", 5},  // one snapshot for a start and a goal together
        {"period 3\nclock 1200", 5},        // overtime starts take none
        {"period 0\nclock 1200", 5},        // the first period was taken already
    };
    for (size_t i = 0; i < std::size(ticks); ++i) {
        Set(ticks[i].set);
        Tick();
        ASSERT_EQ(s.RulesHistory.size(), 30 * ticks[i].snapshots) << "tick " << i;
    }
    EXPECT_EQ(s.RulesHistory.substr(0, 30), kSnapshot);
    EXPECT_EQ(s.LastHomeGoals, "\x02");
    EXPECT_EQ(s.LastAwayGoals, "\x01");
}

TEST_F(PollingTick, StartMarksAndTheHttpStartAtTheFirstRunningClock) {
    StartMatch(Kind::Nhl09);
    MainState().HttpLive = true;
    for (int i = 0; i < 3; ++i) {
        Tick();
        EXPECT_TRUE(s.IrcStartPending);
        EXPECT_TRUE(s.HttpStartPending);
        EXPECT_EQ(s.PeriodAnnouncePending, (std::array<bool, 4>{true, true, true, true}));
        EXPECT_FALSE(s.HttpGameStarted);
    }
    clock.now = {2026, 12, 17, 20, 5, 9, 0};
    Set("clock 1199");
    // No report site is configured: the header's post fails, and the marks set before it stay.
    EXPECT_THROW(Tick(), ProgramError);
    EXPECT_FALSE(s.HttpStartPending);
    EXPECT_TRUE(s.HttpGameStarted);
    EXPECT_EQ(s.HttpStartTime, "17.12.26 20:05:09");
    EXPECT_TRUE(s.IrcStartPending);  // IRC is not logged in: its start stays due
}

// A user whose clock reads "20.05.09": the date keeps its points.
class PointTimeLocale : public LocaleTexts {
  public:
    std::string ShortDate(const LocalDateTime&) override { return {}; }
    std::string LongTime(const LocalDateTime&) override { return {}; }
    char TimeSeparator() override { return '.'; }
};

TEST_F(PollingTick, TheHttpStartTimeTakesTheUsersTimeSeparator) {
    PointTimeLocale points;
    ScopedService<LocaleTexts> locale(Os().locale, &points);
    StartMatch(Kind::Nhl09);
    MainState().HttpLive = true;
    Tick();
    clock.now = {2026, 3, 7, 6, 5, 9, 0};
    Set("clock 1199");
    EXPECT_THROW(Tick(), ProgramError);  // no report site is configured
    EXPECT_EQ(s.HttpStartTime, "07.03.26 06.05.09");
}

TEST_F(PollingTick, EachPeriodIsAnnouncedOnce) {
    StartMatch(Kind::Nhl09);
    Tick();
    const struct {
        const char* set;
        std::array<bool, 4> pending;
    } ticks[] = {
        {"clock 1100", {true, true, true, true}},
        {"period 1\nclock 1200", {false, true, true, true}},
        {"period 1\nclock 1100", {false, true, true, true}},
        {"period 2", {false, false, true, true}},
        {"period 4", {false, false, false, true}},
        {"period 255", {false, false, false, false}},
    };
    for (const auto& t : ticks) {
        Set(t.set);
        Tick();
        EXPECT_EQ(s.PeriodAnnouncePending, t.pending) << t.set;
    }
}

TEST_F(PollingTick, Nhl09MatchEndsOnceWhenItsEndByteFalls) {
    StartMatch(Kind::Nhl09);
    TickClock(1200, 3);
    Set("goals 3 2");
    TickClock(1190, 2);
    ASSERT_TRUE(s.GameArmed);
    ASSERT_FALSE(s.RulesHistory.empty());
    const LocalDateTime endMoment = clock.now;
    Set("end 0");
    Tick();
    EXPECT_FALSE(s.GameArmed);
    EXPECT_DOUBLE_EQ(s.EndTime, ToOleDate(endMoment));
    EXPECT_EQ(s.RulesHistory, "");
    EXPECT_EQ(s.LastHomeGoals, "-");
    EXPECT_EQ(s.PeriodStartSnapped, (std::array<bool, 3>{}));
    EXPECT_EQ(Form1->StatusBar1.Panels[3].Text, "IRC: disconnected");
    for (int i = 0; i < 5; ++i) {
        clock.Advance(1);
        Tick();
    }
    EXPECT_DOUBLE_EQ(s.EndTime, ToOleDate(endMoment));  // handled once, not again
    EXPECT_FALSE(s.GameArmed);
}

TEST_F(PollingTick, Nhl2004EndTests) {
    const struct {
        const char* set;
        bool ended;
    } cases[] = {
        {"period 2\nclock 0\ngoals 2 2", false},  // a tie after regulation goes on
        {"period 2\nclock 0\ngoals 3 2", true},
        {"period 2\nclock 10\ngoals 3 2", false},
        {"period 3\nclock 500\ngoals 2 3", true},  // first overtime goal
        {"period 7\nclock 500\ngoals 2 2", false},
        {"period 255\nclock 0\ngoals 4 3", true},  // the shootout decided it
        {"period 255\nclock 0\ngoals 3 3", false},
        {"period 1\nclock 500\ngoals 0 0\nend 1", true},  // the game says so
    };
    for (const auto& c : cases) {
        Stop();
        game.RemoveWindows();
        StartMatch(Kind::Nhl2004);
        Set("clock 1100");
        Tick();
        ASSERT_TRUE(s.GameArmed);
        Set(c.set);
        Tick();
        EXPECT_EQ(s.EndTime != 0.0, c.ended) << c.set;
        EXPECT_EQ(s.GameArmed, !c.ended) << c.set;
    }
}

TEST_F(PollingTick, GameClosedInMidMatchEndsNothing) {
    StartMatch(Kind::Nhl09);
    TickClock(1200, 3);
    Set("goals 1 0");
    Tick();
    CloseGame();
    Tick();
    EXPECT_FALSE(s.GameArmed);
    EXPECT_EQ(s.EndTime, 0.0);
    EXPECT_EQ(Form1->StatusBar1.Panels[1].Text, " NHL status: Not Active");
    EXPECT_EQ(game.openHandles(), 0u);
    // The game comes back with its match over: no end is handled for a match not seen armed.
    RunGame(Kind::Nhl09);
    Set("end 0");
    Tick();
    EXPECT_EQ(s.EndTime, 0.0);
}

TEST_F(PollingTick, GameAppearingLaterIsSearchedOnceAndFollowed) {
    Start();
    Form1->FormShow();
    const int queriesBefore = game.queries;
    Tick();
    EXPECT_EQ(game.queries, queriesBefore);  // no game, no search
    RunGame(Kind::Nhl09);
    Set("home NYR Rangers\nperiod 0\nclock 1200\nend 1");
    Tick();
    const int queriesAfterSearch = game.queries;
    EXPECT_GT(queriesAfterSearch, queriesBefore);
    EXPECT_TRUE(s.TweakAddrStale);
    EXPECT_EQ(s.HomeAbbr, "NYR");
    for (int i = 0; i < 5; ++i) Tick();
    EXPECT_EQ(game.queries, queriesAfterSearch);  // one search per appearance
    CloseGame();
    Tick();
    RunGame(Kind::Nhl09);
    Tick();
    EXPECT_GT(game.queries, queriesAfterSearch);
}

TEST_F(PollingTick, FailedReadMakesTheNextCheckSearchAgain) {
    StartMatch(Kind::Nhl09);
    const int queries = game.queries;
    Tick();
    EXPECT_EQ(game.queries, queries);
    game.refuseOpen = true;  // the window is there, but its process cannot be opened
    Tick();
    // The reads of that tick found no process, and the panel says so.
    EXPECT_EQ(Form1->StatusBar1.Panels[1].Text, " NHL status: Not Active");
    game.refuseOpen = false;
    Tick();
    EXPECT_GT(game.queries, queries);
}

TEST_F(PollingTick, TickDuringTheWarningOfASearchReturnsAtOnce) {
    StartMatch(Kind::Nhl09);
    CloseGame();
    Tick();
    // The game comes back with a pattern gone: the search warns, and the timer fires meanwhile.
    RunGame(Kind::Nhl09);
    game.image()[CodePlacements(Kind::Nhl09)[1].offset] = '\xCC';
    int nestedTicks = 0;
    int queriesInside = -1;
    dialogs.whileOpen = [&] {
        queriesInside = game.queries;
        ++nestedTicks;
        Tick();
        Tick();
    };
    Tick();
    EXPECT_EQ(nestedTicks, 1);
    EXPECT_EQ(game.queries, queriesInside);  // the ticks inside did not search or read
    EXPECT_FALSE(s.TickInProgress);
    EXPECT_EQ(Form1->StatusBar1.Panels[1].Text, " NHL status: Active NHL09");
    dialogs.whileOpen = nullptr;
}

TEST_F(PollingTick, ErrorInsideATickReleasesTheGuard) {
    StartMatch(Kind::Nhl09);
    // The HTTP report is on and no report site is configured: the header's post fails.
    MainState().HttpLive = true;
    Tick();
    Set("clock 1199");
    EXPECT_THROW(Tick(), ProgramError);
    EXPECT_FALSE(s.TickInProgress);
}

TEST_F(PollingTick, WhateverTheGameHoldsTheTickGoesOn) {
    // Addresses that lead nowhere (patterns absent) and memory of random bytes.
    RunGame(Kind::Nhl2004);
    for (size_t i = 0; i < 11; ++i) game.image()[CodePlacements(Kind::Nhl2004)[i].offset] = 0;
    StartAndShow();
    EXPECT_EQ(dialogs.shown.size(), 1u);
    unsigned seed = 7;
    for (int i = 0; i < 50; ++i) {
        for (size_t k = 0; k < kDataSize; k += 7) {
            seed = seed * 1103515245 + 12345;
            game.image()[kDataOffset + k] = char(seed >> 16);
        }
        Tick();
    }
    EXPECT_EQ(dialogs.shown.size(), 1u);
    EXPECT_EQ(game.openHandles(), 0u);
}

}  // namespace
