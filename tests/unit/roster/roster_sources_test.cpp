// The roster sources over fixture databases: which source wins, the team id rules per game,
// the order of opens, closes and deletions, and what a failure leaves behind.
#include <gtest/gtest.h>

#include <algorithm>

#include "matchdata/game_libraries.h"
#include "matchdata/roster_sources.h"
#include "platform/os/filesystem.h"
#include "tests/fixtures/game_database.h"
#include "tests/unit/support/linked_libraries.h"
#include "tests/unit/support/temp_dir.h"

namespace {

using gamedb::Game;

// Every open and close the reading makes, with whether each copy still existed at the time.
struct CallLog {
    std::vector<std::string> calls;
    int failOpen = 0;  // the open (counted from 1) that fails; 0: none
    std::string base, save;
};
CallLog* g_log = nullptr;
decltype(&TDBOpen) g_open = nullptr;
decltype(&TDBClose) g_close = nullptr;

std::string Which(const std::string& path) {
    return path == g_log->base ? "base" : path == g_log->save ? "save" : "other:" + path;
}

int32_t TDB_CALL LoggedOpen(const char* path) {
    const int n = int(std::count_if(g_log->calls.begin(), g_log->calls.end(),
                                    [](const std::string& c) { return c.rfind("open", 0) == 0; }));
    std::string entry = "open " + Which(path);
    entry += FileExists(g_log->base) ? " [base" : " [";
    entry += FileExists(g_log->save) ? " save]" : "]";
    g_log->calls.push_back(entry);
    return n + 1 == g_log->failOpen ? -1 : g_open(path);
}

TdbBool TDB_CALL LoggedClose(int32_t handle) {
    g_log->calls.push_back("close");
    return g_close(handle);
}

class RosterSources : public ::testing::Test {
  protected:
    void SetUp() override {
        BindLinkedLibraries();
        libraries = Libraries();
    }
    void WriteBoth(Game game) {
        ASSERT_TRUE(tdbfixture::WriteFile(base, gamedb::Build(gamedb::SimulatedBase(game))));
        ASSERT_TRUE(tdbfixture::WriteFile(save, gamedb::Build(gamedb::SimulatedSave(game))));
    }
    std::optional<std::vector<TRosterEntry>> Read(const RosterMatch& match) {
        return ReadRosterSources(libraries, base, save, match);
    }
    const TRosterEntry* Find(const std::vector<TRosterEntry>& entries, const std::string& lnme) {
        const auto e = std::find_if(entries.begin(), entries.end(),
                                    [&](const TRosterEntry& x) { return x.LNME == lnme; });
        return e == entries.end() ? nullptr : &*e;
    }
    // Logs the calls through the library and fails the given open.
    void Log(int failOpen = 0) {
        log.failOpen = failOpen;
        log.base = base;
        log.save = save;
        g_log = &log;
        g_open = Libraries().TDBOpen;
        g_close = Libraries().TDBClose;
        libraries.TDBOpen = &LoggedOpen;
        libraries.TDBClose = &LoggedClose;
    }

    TempDir dir;
    std::string base = dir / "nhl2009PC.tdb";
    std::string save = dir / "exhibition.exh";
    GameLibraries libraries;
    CallLog log;
    const RosterMatch nhl09{"NHL09", 161, "DET", "TOR"};
    const RosterMatch nhl2004{"NHL2004", 93, "DET", "TOR"};
};

TEST_F(RosterSources, Nhl09SaveOverridesTheBase) {
    WriteBoth(Game::Nhl09);
    const auto entries = Read(nhl09);
    ASSERT_TRUE(entries);
    // The base roster's records in their order (TOR's players were written first), then the
    // player only the save has.
    std::vector<std::string> names;
    for (const TRosterEntry& e : *entries)
        names.push_back(e.LNME + " " + e.FNME);
    EXPECT_EQ(names, (std::vector<std::string>{"TOSKALA VESA", "STAJAN MATT", "PONIKAROVSKY ALEXEI",
                                               "BLAKE JASON", "ANTROPOV NIK", "OSGOOD CHRIS",
                                               "HOSSA MARIAN", "ZETTERBERG HENRIK", "DATSYUK PAVEL",
                                               "LIDSTROM NICKLAS", "HAGMAN NIKLAS"}));
    const TRosterEntry* zetterberg = Find(*entries, "ZETTERBERG");
    ASSERT_TRUE(zetterberg);
    EXPECT_EQ(zetterberg->TeamAbbr, "DET");  // traded away in the save: the base's side stays
    EXPECT_EQ(zetterberg->TeamId, 19);
    const TRosterEntry* hagman = Find(*entries, "HAGMAN");
    ASSERT_TRUE(hagman);
    EXPECT_EQ(hagman->TeamAbbr, "TOR");
    EXPECT_EQ(hagman->TeamId, 25);
    EXPECT_EQ(hagman->PlayerIndex, 900);
    EXPECT_EQ(hagman->IdText, "1900");
    EXPECT_EQ(hagman->Position, "Player");
    EXPECT_EQ(Find(*entries, "OSGOOD")->Position, "Goalie");  // in both tables of the base
    const TRosterEntry* ponikarovsky = Find(*entries, "PONIKAROVSKY");
    EXPECT_EQ(ponikarovsky->Position, "Goalie");  // made a goalie by the save
    EXPECT_EQ(ponikarovsky->PenaltyResistance, "-");
    EXPECT_EQ(ponikarovsky->ShotPass, "-");
    const TRosterEntry* lidstrom = Find(*entries, "LIDSTROM");
    EXPECT_EQ(lidstrom->Ratings[0], "90");  // the save's 40
    EXPECT_EQ(lidstrom->Ratings[16], "82");
    EXPECT_EQ(lidstrom->HEIG, 20);  // the save's body
    EXPECT_EQ(lidstrom->WEIG, 50);
    EXPECT_EQ(lidstrom->FNME, "NICKLAS");
    EXPECT_EQ(lidstrom->PlayerId, 1000);
    EXPECT_FALSE(FileExists(base));
    EXPECT_FALSE(FileExists(save));
}

TEST_F(RosterSources, Nhl2004SaveChangesRatingsButNeverBodies) {
    WriteBoth(Game::Nhl2004);
    const auto entries = Read(nhl2004);
    ASSERT_TRUE(entries);
    ASSERT_EQ(entries->size(), 11u);
    const TRosterEntry* lidstrom = Find(*entries, "LIDSTROM");
    ASSERT_TRUE(lidstrom);  // the save's CPBT renames him; it is never read
    EXPECT_EQ(lidstrom->Ratings[0], "90");
    EXPECT_NE(lidstrom->HEIG, 20);
    EXPECT_EQ(lidstrom->TeamId, 45);  // STEA's own INDX
    EXPECT_EQ(Find(*entries, "PONIKAROVSKY")->Position, "Goalie");
    // The save's own player has no name: only the save's body table would give him one.
    const TRosterEntry& hagman = entries->back();
    EXPECT_EQ(hagman.PlayerIndex, 900);
    EXPECT_EQ(hagman.TeamId, 55);
    EXPECT_EQ(hagman.LNME, "");
    EXPECT_EQ(hagman.HEIG, 0);
}

TEST_F(RosterSources, TeamIdRulesPerGame) {
    // One database read as both games: NHL 09 takes TEAM.INDX and either abbreviation,
    // NHL 2004 STEA.INDX and ABBR alone.
    gamedb::Database db;
    db.teams = {{300, 7, "HOM", "xx", "home"}, {40, 300, "aa", "AWY", "away"}};
    db.roster = {{44, 1}, {7, 2}, {300 - 256, 3}, {40, 4}, {300, 5}};
    const struct {
        RosterMatch match;
        std::vector<std::int32_t> indexes;  // the roster records taken
        std::int32_t home, away;
    } cases[] = {
        {{"NHL09", 161, "HOM", "AWY"}, {1, 2, 3}, 7, 44},
        {{"NHL2004", 93, "HOM", "AWY"}, {4}, 0, 40},
        {{"NHL2004", 93, "xx", "AWY"}, {1, 3, 4}, 44, 40},
        {{"NHL09", 161, "HOM", "HOM"}, {2}, 7, 7},
        {{"NHL09", 161, "", "nobody"}, {}, 0, 0},
    };
    for (const auto& c : cases) {
        ASSERT_TRUE(tdbfixture::WriteFile(base, gamedb::Build(db)));
        ASSERT_TRUE(tdbfixture::WriteFile(save, gamedb::Build(gamedb::Database{})));
        const auto entries = Read(c.match);
        ASSERT_TRUE(entries) << c.match.gameKind << c.match.homeAbbr;
        std::vector<std::int32_t> indexes;
        for (const TRosterEntry& e : *entries) {
            indexes.push_back(e.PlayerIndex);
            // Home and away with one id: every player is on the home side.
            EXPECT_EQ(e.TeamId, e.TeamAbbr == c.match.homeAbbr ? c.home : c.away);
        }
        std::sort(indexes.begin(), indexes.end());
        EXPECT_EQ(indexes, c.indexes) << c.match.gameKind << " " << c.match.homeAbbr;
        if (c.match.homeAbbr == c.match.awayAbbr) {
            for (const TRosterEntry& e : *entries)
                EXPECT_EQ(e.TeamAbbr, "HOM");
        }
    }
}

TEST_F(RosterSources, MissingFieldsAndUnnamedPlayers) {
    gamedb::Database db;
    db.teams = {{1, 10, "HOM", "HOM", "home"}, {2, 20, "AWY", "AWY", "away"}};
    db.roster = {{10, 1}, {10, 2}, {20, 3}};
    db.play = {{1, 77}, {2, 78}};  // player 3 has no PLAY record: id 0
    gamedb::Skater tough;
    tough.indx = 77;
    tough.pena = 20;
    tough.aggr = 30;
    tough.odbi = -3;
    gamedb::Skater zero;  // INDX 0: taken by the player no PLAY record names
    zero.pena = 5;
    db.skaters = {tough, zero};
    db.bodies = {
        {0, "nobody", "zero", 1, 2}, {77, "Same", "name", 3, 4}, {78, "same", "Name", 5, 6}};
    tdbfixture::DatabaseDef def = gamedb::Build(db);
    // The skater table without its ACCE field, and no goalie table at all.
    gamedb::RemoveField(def, "SPAI", "ACCE");
    std::erase_if(def.tables, [](const tdbfixture::TableDef& t) { return t.name == "SGAI"; });
    ASSERT_TRUE(tdbfixture::WriteFile(base, def));
    ASSERT_TRUE(tdbfixture::WriteFile(save, gamedb::Build(gamedb::Database{})));
    const auto entries = Read({"NHL09", 161, "HOM", "AWY"});
    ASSERT_TRUE(entries);
    ASSERT_EQ(entries->size(), 3u);
    const TRosterEntry& p1 = (*entries)[0];
    EXPECT_EQ(p1.PenaltyResistance, "79");
    EXPECT_EQ(p1.Aggressiveness, "80");
    EXPECT_EQ(p1.DefenseOffense, "-3");
    EXPECT_EQ(p1.Ratings[4], "50");  // ACCE missing
    EXPECT_EQ(p1.LNME + " " + p1.FNME, "SAME NAME");
    EXPECT_EQ((*entries)[1].LNME + " " + (*entries)[1].FNME, "SAME NAME");
    const TRosterEntry& p3 = (*entries)[2];
    EXPECT_EQ(p3.PlayerId, 0);
    EXPECT_EQ(p3.IdText, "0");
    EXPECT_EQ(p3.PenaltyResistance, "94");
    EXPECT_EQ(p3.LNME, "NOBODY");
    EXPECT_EQ(p3.TeamAbbr, "AWY");
}

TEST_F(RosterSources, SkatersWithoutTheTailFieldsShowTheirDefaults) {
    gamedb::Database db;
    db.teams = {{1, 10, "HOM", "HOM", "home"}};
    db.roster = {{10, 1}};
    db.play = {{1, 5}};
    db.skaters = {{5, {}, 0, 0, 0, 0, 0}};
    tdbfixture::DatabaseDef def = gamedb::Build(db);
    for (const char* f :
         {"SPEE", "PASS", "ENDU", "AGIL", "ACCE", "SPOW", "WPOW", "WACC", "SACC", "CHKG", "DEKG",
          "BALA", "PUCK", "FACE", "HERO", "TOUG", "POTE", "PENA", "AGGR", "ODBI", "PCBI", "SPBI"}) {
        gamedb::RemoveField(def, "SPAI", f);  // INDX alone
    }
    ASSERT_TRUE(tdbfixture::WriteFile(base, def));
    ASSERT_TRUE(tdbfixture::WriteFile(save, gamedb::Build(gamedb::Database{})));
    const auto entries = Read({"NHL09", 161, "HOM", "AWY"});
    ASSERT_TRUE(entries);
    const TRosterEntry& e = entries->at(0);
    for (const std::string& r : e.Ratings)
        EXPECT_EQ(r, "50");
    EXPECT_EQ(e.PenaltyResistance, "99");
    EXPECT_EQ(e.Aggressiveness, "50");
    EXPECT_EQ(e.DefenseOffense, "0");
    EXPECT_EQ(e.PassCarry, "0");
    EXPECT_EQ(e.ShotPass, "0");
    EXPECT_EQ(e.LNME, "");  // no body record
}

TEST_F(RosterSources, OpensClosesAndDeletesInTheirOrder) {
    WriteBoth(Game::Nhl09);
    Log();
    ASSERT_TRUE(Read(nhl09));
    EXPECT_EQ(log.calls,
              (std::vector<std::string>{"open base [base save]", "close",  // team ids
                                        "open base [base save]", "close",  // rosters
                                        "open save [base save]", "close", "open base [base save]",
                                        "close",  // ratings and bodies
                                        "open save [ save]", "close"}));
}

TEST_F(RosterSources, AFailureLeavesTheCopiesNotYetDeleted) {
    const struct {
        int failOpen;
        bool baseStays, saveStays;
    } cases[] = {
        {1, true, true}, {2, true, true}, {3, true, true}, {4, true, true}, {5, false, true}};
    for (const auto& c : cases) {
        WriteBoth(Game::Nhl09);
        Log(c.failOpen);
        EXPECT_FALSE(Read(nhl09)) << c.failOpen;
        EXPECT_EQ(FileExists(base), c.baseStays) << c.failOpen;
        EXPECT_EQ(FileExists(save), c.saveStays) << c.failOpen;
        EXPECT_EQ(std::count(log.calls.begin(), log.calls.end(), "close"), c.failOpen - 1);
        log.calls.clear();
    }
}

TEST_F(RosterSources, AMissingSaveFailsAtTheSecondPhase) {
    WriteBoth(Game::Nhl09);
    DeleteFileAt(save);
    Log();
    EXPECT_FALSE(Read(nhl09));
    EXPECT_EQ(log.calls.size(), 5u);  // base, close, base, close, save
    EXPECT_TRUE(FileExists(base));
    EXPECT_FALSE(ReadRosterSources(libraries, base, "", nhl09));
}

}  // namespace
