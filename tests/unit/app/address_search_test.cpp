// The address search over the simulated game's image, "addr.txt" and the warning box.
#include "app/main_window.h"
#include "app/main_module_state.h"
#include "app/program_forms.h"
#include "app/search_form.h"
#include "platform/os/filesystem.h"
#include "tests/fixtures/address_note.h"
#include "tests/unit/app/game_fixture.h"
#include "tools/gamesim/game_kinds.h"

namespace {

using namespace gamesim;
using AddressSearch = GameFixture;

TEST_F(AddressSearch, FindsEveryAddressOfBothGames) {
    // Each pass stops the program and clears the windows first, so the second kind is found by a
    // fresh start rather than left over from the first.
    for (const Kind k : {Kind::Nhl09, Kind::Nhl2004}) {
        Stop();
        game.RemoveWindows();
        RunGame(k);
        StartAndShow();  // the game runs at start: one search behind the "Please wait" window
        const TGameAddresses& a = MainState().GameAddresses;
        const std::uint32_t settingsOffset = FormatOf(k).settingsOffset;
        EXPECT_EQ(std::uint32_t(a.Rulesaddr), TargetAddress(k, Target::Rules));
        EXPECT_EQ(std::uint32_t(a.settingssaddr), TargetAddress(k, Target::Rules) - settingsOffset);
        EXPECT_EQ(std::uint32_t(a.homegoal), TargetAddress(k, Target::HomeGoals));
        // The away values are checked as fixed distances from the home goal address, not against
        // targets of their own.
        EXPECT_EQ(a.awaygoal, a.homegoal + 92);
        EXPECT_EQ(a.TeamStatAddr[0][0], a.homegoal - 2);  // shots
        EXPECT_EQ(a.TeamStatAddr[1][0], a.homegoal + 90);
        EXPECT_EQ(a.TeamStatAddr[1][14], a.awaygoal + 59);
        const std::string exhWord = k == Kind::Nhl09 ? "exhibition" : "NHL 2004 Exh";
        EXPECT_EQ(MainState().ExhName, exhWord + ".exh");
        EXPECT_EQ(Read("addr.txt"), ExpectedAddressNote(k));
        EXPECT_TRUE(dialogs.shown.empty());
        EXPECT_EQ(Form1->StatusBar1.Panels[1].Text,
                  k == Kind::Nhl09 ? " NHL status: Active NHL09" : " NHL status: Active NHL2004");
    }
}

TEST_F(AddressSearch, GameRunningAtStartIsSearchedOnceBehindThePleaseWaitWindow) {
    RunGame(Kind::Nhl09);
    StartAndShow();
    // afterStart counts the game memory queries made by the one search the start ran.
    const int afterStart = game.queries;
    FormModel* wait = SearchForm;
    const std::vector<FakeFormHost::Request> expected = {
        {"Show", wait}, {"Repaint", wait}, {"Close", wait}};
    std::vector<FakeFormHost::Request> seen;
    for (const auto& r : host.requests) {
        if (r.form == wait) seen.push_back(r);
    }
    EXPECT_EQ(seen, expected);
    // A search by hand costs the same number of queries again, which shows the start ran exactly
    // one search; the ticks that follow add none.
    Form1->findaddresses();
    EXPECT_EQ(game.queries, 2 * afterStart);  // what the start cost is one search
    for (int i = 0; i < 3; ++i) Tick();
    EXPECT_EQ(game.queries, 2 * afterStart);
}

// Overwrites the first bytes of one planted pattern, so that it is found nowhere.
void Spoil(FakeGameProcess& game, Kind kind, size_t pattern) {
    // Changing one byte at the placement's offset is enough to stop that pattern from matching.
    const Placement p = CodePlacements(kind)[pattern];
    game.image()[p.offset] = '\xCC';
}

TEST_F(AddressSearch, MissingPatternsAndTheWarning) {
    const struct {
        size_t pattern;  // in search order, from 0
        bool warned;
    } cases[] = {{1, true}, {8, false}, {3, false}, {0, false}, {10, true}, {5, true}};
    for (const auto& c : cases) {
        Stop();
        dialogs.shown.clear();
        game.RemoveWindows();
        RunGame(Kind::Nhl09);
        Spoil(game, Kind::Nhl09, c.pattern);
        StartAndShow();
        EXPECT_EQ(dialogs.shown.size(), c.warned ? 1u : 0u) << c.pattern;
        if (c.warned) {
            EXPECT_EQ(dialogs.shown[0].text, "Pattern not found or invalid address");
            EXPECT_EQ(dialogs.shown[0].caption, "Error");
            EXPECT_EQ(dialogs.shown[0].icon, MessageIcon::None);
        }
    }
    // Pattern 2 not found: the rules address is 0 and the settings address below it.
    EXPECT_EQ(MainState().GameAddresses.AddrHomeTeamName, 0);  // the last case spoiled it
    Stop();
    game.RemoveWindows();
    RunGame(Kind::Nhl2004);
    // With both 1 and 0 spoiled the rules address stays 0, and the settings address is still
    // derived from it: 0 minus this kind's settings offset of 156 gives -156, and that value is
    // written to addr.txt.
    Spoil(game, Kind::Nhl2004, 1);
    Spoil(game, Kind::Nhl2004, 0);
    StartAndShow();
    EXPECT_EQ(MainState().GameAddresses.Rulesaddr, 0);
    EXPECT_EQ(MainState().GameAddresses.settingssaddr, -156);
    // With pattern 0 spoiled, the exhibition name is the game's word with no suffix.
    EXPECT_EQ(MainState().ExhName, "NHL 2004 Exh");
    EXPECT_NE(Read("addr.txt").find("settingssaddr=-156\r\n"), std::string::npos);
}

TEST_F(AddressSearch, WithoutItsNoteTheSearchStillFindsAndWarns) {
    // A folder named addr.txt makes the note impossible to write; the search must still fill the
    // addresses and show its one warning, and the folder must stay.
    ASSERT_TRUE(CreateFolder(dir / "addr.txt"));  // the current folder takes no note
    RunGame(Kind::Nhl2004);
    Spoil(game, Kind::Nhl2004, 1);
    StartAndShow();
    EXPECT_EQ(MainState().GameAddresses.Rulesaddr, 0);
    EXPECT_GT(MainState().GameAddresses.AddrSummary, 0);
    ASSERT_EQ(dialogs.shown.size(), 1u);
    EXPECT_EQ(dialogs.shown[0].text, "Pattern not found or invalid address");
    EXPECT_TRUE(DirectoryExists(dir / "addr.txt"));
}

TEST_F(AddressSearch, UnreadableGameWarnsOncePerSearchNotPerTick) {
    RunGame(Kind::Nhl09);
    game.HideTail(0);  // nothing of the image can be read
    StartAndShow();
    // The failed search warns once at start; the five ticks after it must not search and warn
    // again, and no process handle may stay open.
    EXPECT_EQ(dialogs.shown.size(), 1u);
    for (int i = 0; i < 5; ++i) Tick();
    EXPECT_EQ(dialogs.shown.size(), 1u);
    EXPECT_EQ(game.openHandles(), 0u);
}

TEST_F(AddressSearch, SearchInMidMatchStartsTheMatchRecordsAfresh) {
    RunGame(Kind::Nhl09);
    StartAndShow();
    MainModuleState& s = MainState();
    // Every per-match record is given a non-default value, so the next search can be seen to reset
    // each one.
    s.RulesHistory = std::string(60, 'r');
    s.PeriodStartSnapped = {true, true, false};
    s.PeriodAnnouncePending = {true, true, true, true};
    s.IrcStartPending = s.HttpStartPending = s.IrcBannerSent = s.HttpGameStarted = true;
    s.LastHomeGoals = "\x01";
    Form1->findaddresses();
    EXPECT_EQ(s.RulesHistory, "");
    EXPECT_EQ(s.PeriodStartSnapped, (std::array<bool, 3>{}));
    EXPECT_EQ(s.PeriodAnnouncePending, (std::array<bool, 4>{}));
    EXPECT_FALSE(s.IrcStartPending || s.HttpStartPending || s.IrcBannerSent || s.HttpGameStarted);
    // Both last-goal values reset to "-", including the away value, which was never set here.
    EXPECT_EQ(s.LastHomeGoals, "-");
    EXPECT_EQ(s.LastAwayGoals, "-");
}

}  // namespace
