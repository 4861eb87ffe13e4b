// The online match setup window inside the program: what it shows, how its choices are saved
// and answer one another, and what Set writes into the simulated game.
#include "matchsetup/match_setup_window.h"
#include "app/main_module_state.h"
#include "app/main_window.h"
#include "app/program_forms.h"
#include "app/search_form.h"
#include "app/settings_keys.h"
#include "app/settings_window.h"
#include "gameaccess/game_access.h"
#include "gameaccess/ini_file.h"
#include "platform/os/filesystem.h"
#include "tests/unit/app/game_fixture.h"
#include "tests/unit/support/fake_message_pump.h"
#include "tests/unit/support/fake_program_launcher.h"
#include "tests/unit/support/fake_window_front.h"
#include "tests/unit/support/linked_libraries.h"
#include "tools/gamesim/data_area.h"
#include "tools/gamesim/game_kinds.h"

namespace {

using namespace gamesim;

constexpr char kOpponents[] =
    "ace , 10.0.0.7, det\r\n"
    "x,bob,10.0.0.8,TOR\r\n"
    "two,fields\r\n"
    "carl,,10.0.0.9,zzz\r\n"
    "dave,10.0.0.8,nyr\r\n";

class MatchSetup : public GameFixture {
  protected:
    // Record i lists as identifier 161 - i: the list position of a record is not its index.
    // Team numbers lie above 255 from record 40 on, so only their low byte fits the game.
    void FillTeams() {
        TTeamTable& table = MainState().TeamTable;
        for (std::size_t i = 0; i < table.size(); ++i) {
            table[i].ListId = std::int32_t(161 - i);
            table[i].TeamNumber = std::int32_t(i * 7);
            table[i].ABBR = "T" + std::to_string(i);
            table[i].FNME = "Team " + std::to_string(i);
        }
        table[0].AABB = "DET";
        table[1].ABBR = "TOR";
        table[2].ABBR = "NYR";
    }
    int PositionOfRecord(std::size_t record) const { return 161 - int(record); }

    void WriteList(const std::string& text) { ASSERT_TRUE(WriteWholeFile(dir / "IP.cfg", text)); }
    std::string Option(const char* key) const {
        return IniReadString(ini, settings::kSection, key);
    }

    MatchSetup() { BindLinkedLibraries(); }

    // The window opened from "Start Game", with the user's actions while it is open.
    void Open(std::function<void(TTweakForm1&)> user = nullptr) {
        host.whileModal["TTweakForm1"] = [user](FormModel& form) {
            if (user) user(static_cast<TTweakForm1&>(form));
        };
        Form1->StartGame.OnClick();
    }
    void Choose(ComboListModel& list, int position) {
        list.ItemIndex = position;
        list.OnChange();
    }

    // The two blocks Set writes into, filled with marker bytes first.
    void MarkBlocks() {
        MarkWrittenAreas(std::span<unsigned char>(
            reinterpret_cast<unsigned char*>(game.image().data()) + kDataOffset, kDataSize));
    }
    std::string IpBlock() { return At(Target::IpAddress, 0, 32); }
    std::string TeamBlock() { return At(Target::DefaultTeams, 0, 8); }

    FakeProgramLauncher launcher;
    FakeMessagePump pump;
    FakeWindowFront front;

  private:
    ScopedService<ProgramLauncher> launcher_{Os().launcher, &launcher};
    ScopedService<MessagePump> pump_{Os().pump, &pump};
    ScopedService<WindowFront> front_{Os().front, &front};
};

std::string Marked(const std::string& text, std::size_t zeros, std::size_t markers) {
    return text + std::string(zeros, '\0') + std::string(markers, '\xEE');
}

TEST_F(MatchSetup, ShowsTheTeamsTheOpponentsAndTheSavedChoices) {
    FillTeams();
    WriteList(kOpponents);
    SetOption(settings::kOpponentNickName, "BOB");
    SetOption(settings::kMyTeam, "5");
    SetOption(settings::kOpponentTeam, "162");  // past the list: no selection
    Start();
    Open([&](TTweakForm1& form) {
        ASSERT_EQ(form.MyTeamComboBox.Items.size(), 162u);
        EXPECT_EQ(form.MyTeamComboBox.Items.front(), "Team 161");  // identifier 0
        EXPECT_EQ(form.MyTeamComboBox.Items.back(), "Team 0");     // identifier 161
        EXPECT_EQ(form.OpponentTeamComboBox.Items, form.MyTeamComboBox.Items);
        EXPECT_EQ(form.OpponentNickName.Items,
                  (std::vector<std::string>{"ACE ", "BOB", "CARL", "DAVE"}));
        EXPECT_EQ(form.OpponentNickName.Text(), "BOB");
        EXPECT_EQ(form.MyTeamComboBox.ItemIndex, 5);
        EXPECT_EQ(form.OpponentTeamComboBox.ItemIndex, -1);
        EXPECT_EQ(form.IPEdit1.Text(), "");
        EXPECT_EQ(form.Caption, "NHL08 Warmup Kit");
    });
    EXPECT_EQ(Option(settings::kMyTeam), "5");  // selections at showing save nothing
    EXPECT_EQ(Option(settings::kOpponentTeam), "162");
}

TEST_F(MatchSetup, ShowingSelectsTheSavedNickAndTheOpponentOfTheSavedAddress) {
    FillTeams();
    const struct {
        const char* list;
        const char* savedNick;
        const char* savedAddress;
        int nick;          // selected position of the nick list
        int opponentTeam;  // selected position of the opponent's team list
    } cases[] = {
        // The later of two equal nicks wins; a nick ending in a blank is found although the
        // settings file gives it back without the blank.
        {"bob,1.1.1.1,x\r\nbob,2.2.2.2,x\r\n", "BOB", nullptr, 1, 0},
        {"ace ,1.1.1.1,x\r\n", "ACE ", nullptr, 0, 0},
        // The saved address selects its opponent, and that opponent's team is selected.
        {kOpponents, "ACE", "10.0.0.8", 1, PositionOfRecord(1)},
        {kOpponents, nullptr, " 10.0.0.9 ", 2, 0},  // team zzz matches nothing: kept
        {kOpponents, "DAVE", "10.9.9.9", -1, 0},    // an unknown address: no opponent
        {"", "ACE", "10.0.0.7", -1, 0},
    };
    for (const auto& c : cases) {
        Stop();
        DeleteFileAt(ini);
        WriteList(c.list);
        if (c.savedNick) SetOption(settings::kOpponentNickName, c.savedNick);
        if (c.savedAddress) SetOption(settings::kOpponentIP, c.savedAddress);
        Start();
        FillTeams();
        Open([&](TTweakForm1& form) {
            EXPECT_EQ(form.OpponentNickName.ItemIndex, c.nick) << c.list << c.savedAddress;
            EXPECT_EQ(form.OpponentTeamComboBox.ItemIndex, c.opponentTeam) << c.list;
        });
    }
}

TEST_F(MatchSetup, NoListFileLeavesTheNickListEmpty) {
    Start();
    Open([](TTweakForm1& form) {
        EXPECT_TRUE(form.OpponentNickName.Items.empty());
        // A table never refreshed: every record is identifier 0 with no name.
        EXPECT_EQ(form.MyTeamComboBox.Items, std::vector<std::string>{""});
    });
}

TEST_F(MatchSetup, EveryChoiceIsSavedAtOnceAndNickAndAddressAnswerEachOther) {
    FillTeams();
    WriteList(kOpponents);
    Start();
    Open([&](TTweakForm1& form) {
        Choose(form.MyTeamComboBox, 3);
        EXPECT_EQ(Option(settings::kMyTeam), "3");

        // A nick fills in the address and selects the opponent's team by its record.
        Choose(form.OpponentNickName, 0);
        EXPECT_EQ(Option(settings::kOpponentNickName), "ACE");
        EXPECT_EQ(form.IPEdit1.Text(), "10.0.0.7");
        EXPECT_EQ(Option(settings::kOpponentIP), "10.0.0.7");
        EXPECT_EQ(form.OpponentTeamComboBox.ItemIndex, PositionOfRecord(0));
        EXPECT_EQ(Option(settings::kOpponentTeam), std::to_string(PositionOfRecord(0)));

        // A team text that matches no team leaves the opponent's team as it was.
        Choose(form.OpponentNickName, 2);
        EXPECT_EQ(form.IPEdit1.Text(), "10.0.0.9");
        EXPECT_EQ(form.OpponentTeamComboBox.ItemIndex, PositionOfRecord(0));

        // The nick whose address another nick shares first: that one is selected.
        Choose(form.OpponentNickName, 3);
        EXPECT_EQ(form.IPEdit1.Text(), "10.0.0.8");
        EXPECT_EQ(form.OpponentNickName.Text(), "BOB");
        EXPECT_EQ(Option(settings::kOpponentNickName), "BOB");
        EXPECT_EQ(form.OpponentTeamComboBox.ItemIndex, PositionOfRecord(2));  // dave's NYR last

        // Typing: saved as typed, compared without the blanks around it.
        form.IPEdit1.SetText("  10.0.0.7 ");
        EXPECT_EQ(Option(settings::kOpponentIP), "10.0.0.7");  // the file trims what it gives
        EXPECT_EQ(form.OpponentNickName.Text(), "ACE ");
        EXPECT_EQ(form.IPEdit1.Text(), "10.0.0.7");
        form.IPEdit1.SetText("10.0.0.77");
        EXPECT_EQ(form.OpponentNickName.ItemIndex, -1);
        EXPECT_EQ(Option(settings::kOpponentNickName), "ACE");

        Choose(form.OpponentTeamComboBox, 7);
        EXPECT_EQ(Option(settings::kOpponentTeam), "7");
    });
}

// Set with the game running, NHL 09 and NHL 2004 alike.
TEST_F(MatchSetup, SetWithTheGameRunningSearchesOnceThenWritesAtOnce) {
    for (const Kind k : {Kind::Nhl09, Kind::Nhl2004}) {
        Stop();
        game.RemoveWindows();
        RunGame(k);
        StartAndShow();
        FillTeams();
        MarkBlocks();
        ASSERT_TRUE(MainState().TweakAddrStale);
        const auto set = [&](bool server) {
            Open([&](TTweakForm1& form) {
                Choose(form.MyTeamComboBox, PositionOfRecord(40));  // number 280: byte 0x18
                Choose(form.OpponentTeamComboBox, PositionOfRecord(3));
                form.IPEdit1.SetText(" 10.0.0.7 ");
                form.IamServer.SetChecked(server);
                form.SetBut.OnClick();
            });
        };
        set(true);
        EXPECT_FALSE(MainState().TweakAddrStale);
        EXPECT_EQ(TweakForm1->DefaultHomeTeamAddress, TargetAddress(k, Target::DefaultTeams));
        EXPECT_EQ(TweakForm1->DefaultAwayTeamAddress, TargetAddress(k, Target::DefaultTeams) + 4);
        EXPECT_EQ(IpBlock(), Marked("10.0.0.7", 7, 17));
        EXPECT_EQ(TeamBlock(), std::string("\x18\xEE\xEE\xEE\x15\xEE\xEE\xEE", 8));
        ASSERT_EQ(front.shown.size(), 1u);
        EXPECT_EQ(front.shown[0], FindGameWindow());
        EXPECT_EQ(launcher.started.size(), 0u);
        EXPECT_EQ(pump.turns, 0);
        FormModel* wait = SearchForm;
        std::vector<std::string> waitRequests;
        for (const auto& r : host.requests) {
            if (r.form == wait) waitRequests.push_back(r.what);
        }
        EXPECT_EQ(waitRequests.back(), "Close");

        // The second Set: no search (no snapshot is read), the teams the other way round.
        const int reads = game.reads;
        set(false);
        EXPECT_EQ(game.reads, reads);
        EXPECT_EQ(TeamBlock(), std::string("\x15\xEE\xEE\xEE\x18\xEE\xEE\xEE", 8));
        EXPECT_TRUE(dialogs.shown.empty());
        front.shown.clear();
    }
}

TEST_F(MatchSetup, SetWritesOnlyWhatIsChosenAndFits) {
    RunGame(Kind::Nhl09);
    StartAndShow();
    FillTeams();
    const struct {
        const char* address;
        int mine;
        int theirs;
        std::int32_t ipAddress;  // the main window's search result; 0: not found
        std::string ipBlock;
        std::string teamBlock;
        const char* message;
    } cases[] = {
        {"123.123.123.123", 0, 1, 1, Marked("123.123.123.123", 0, 17),
         std::string("\x60\xEE\xEE\xEE\x67\xEE\xEE\xEE", 8), nullptr},
        // Cut to 15 it would name another host: nothing is written there, and the user is told.
        {"123.123.123.1234", -1, 1, 1, Marked("", 0, 32),
         std::string("\x60\xEE\xEE\xEE\xEE\xEE\xEE\xEE", 8),
         "The opponent's IP is longer than 15 characters; it was not written into the game."},
        {"   ", 0, -1, 1, Marked("", 0, 32), std::string("\xEE\xEE\xEE\xEE\x67\xEE\xEE\xEE", 8),
         nullptr},
        {"10.0.0.7", -1, -1, 0, Marked("", 0, 32), Marked("", 0, 8), nullptr},
    };
    const std::int32_t found = MainState().GameAddresses.IpAdress;
    for (const auto& c : cases) {
        MarkBlocks();
        dialogs.shown.clear();
        MainState().GameAddresses.IpAdress = c.ipAddress ? found : 0;
        Open([&](TTweakForm1& form) {
            form.MyTeamComboBox.ItemIndex = c.mine;
            form.OpponentTeamComboBox.ItemIndex = c.theirs;
            form.IPEdit1.SetText(c.address);
            form.IamServer.SetChecked(false);  // the opponent's team is the home team
            form.SetBut.OnClick();
        });
        EXPECT_EQ(IpBlock(), c.ipBlock) << c.address;
        EXPECT_EQ(TeamBlock(), c.teamBlock) << c.address;
        ASSERT_EQ(dialogs.shown.size(), c.message ? 1u : 0u) << c.address;
        if (c.message) {
            EXPECT_EQ(dialogs.shown[0].text, c.message);
            EXPECT_EQ(dialogs.shown[0].icon, MessageIcon::None);
        }
    }
    // Position 0 shows record 161 (number 1127: byte 0x67), position 1 record 160 (1120: 0x60).
    EXPECT_EQ(MainState().TeamTable[161].TeamNumber, 0x467);
}

TEST_F(MatchSetup, WithoutAGameExecutableSetSendsTheUserToTheSettings) {
    ASSERT_TRUE(WriteWholeFile(dir / "Game/nhl2009.txt", "not a program"));
    for (const char* exe : {"", "Game/nhl2009.txt", "Game/missing.exe"}) {
        Stop();
        host.requests.clear();
        dialogs.shown.clear();
        Start();
        MainState().ExeName09 = *exe ? dir / exe : "";
        Open([](TTweakForm1& form) { form.SetBut.OnClick(); });
        ASSERT_EQ(dialogs.shown.size(), 1u) << exe;
        EXPECT_EQ(dialogs.shown[0].text, "Select NHLxxx.exe path.");
        EXPECT_EQ(dialogs.shown[0].icon, MessageIcon::None);
        EXPECT_EQ(host.requests.back(), (FakeFormHost::Request{"Show", Form4}));
        EXPECT_TRUE(launcher.started.empty());
        EXPECT_EQ(pump.turns, 0);
        EXPECT_TRUE(front.shown.empty());
    }
}

class GameStartedBySet : public MatchSetup {
  protected:
    void SetUp() override {
        ASSERT_TRUE(WriteWholeFile(exe, "MZ"));
        SetOption(settings::kExeName09, exe);
        StartAndShow();
        FillTeams();
        // The game's window shows a few seconds after its start; the main window's tick runs
        // once a second meanwhile and finds it.
        launcher.onStart = [this] { started = true; };
        pump.onTurn = [this](int turn) {
            if (started && turn == 35) {
                RunGame(Kind::Nhl09);
                MarkBlocks();
            }
            if (turn % 10 == 0) Tick();
        };
    }
    void Set() {
        Open([](TTweakForm1& form) {
            form.MyTeamComboBox.ItemIndex = PositionOf(5);
            form.OpponentTeamComboBox.ItemIndex = PositionOf(6);
            form.IPEdit1.SetText("10.0.0.7");
            form.IamServer.SetChecked(true);
            form.SetBut.OnClick();
        });
    }
    static int PositionOf(std::size_t record) { return 161 - int(record); }

    std::string exe = dir / "Game/nhl2009.exe";
    bool started = false;
};

TEST_F(GameStartedBySet, StartsTheGameWaitsAboutTenSecondsAndWrites) {
    Set();
    EXPECT_EQ(launcher.started, std::vector<std::string>{exe});
    EXPECT_EQ(pump.turns, 100);
    EXPECT_EQ(pump.waitedMs, 10000u);
    EXPECT_EQ(IpBlock(), Marked("10.0.0.7", 7, 17));
    EXPECT_EQ(TeamBlock(), std::string("\x23\xEE\xEE\xEE\x2A\xEE\xEE\xEE", 8));
    EXPECT_FALSE(MainState().TweakAddrStale);
    EXPECT_EQ(front.shown.size(), 1u);
}

TEST_F(GameStartedBySet, NothingIsWrittenWhenTheGameDoesNotComeOrTheProgramEnds) {
    const struct {
        bool startSucceeds;
        int quitAtTurn;
        bool windowComes;
        int turns;
    } cases[] = {
        {false, 0, true, 0},   // a failed start does not wait
        {true, 20, true, 20},  // the program is asked to end during the wait
        {true, 0, false, 100},
    };
    for (const auto& c : cases) {
        pump.turns = 0;
        pump.quitAtTurn = c.quitAtTurn;
        launcher.succeed = c.startSucceeds;
        started = false;
        if (!c.windowComes) launcher.onStart = nullptr;
        Set();
        EXPECT_EQ(pump.turns, c.turns);
        EXPECT_TRUE(game.writes.empty());
        EXPECT_TRUE(front.shown.empty());
        game.RemoveWindows();
        Tick();
    }
}

TEST_F(GameStartedBySet, WhileSetWaitsAnotherSetCancelOrStartGameReturnsAtOnce) {
    pump.onTurn = [this](int turn) {
        if (turn == 1) {
            TweakForm1->SetBut.OnClick();
            TweakForm1->Button4.OnClick();
            Form1->StartGame.OnClick();
        }
        if (turn == 35) RunGame(Kind::Nhl09);
        if (turn % 10 == 0) Tick();
    };
    Set();
    EXPECT_EQ(launcher.started.size(), 1u);
    EXPECT_EQ(std::count(host.requests.begin(), host.requests.end(),
                         FakeFormHost::Request{"ShowModal", TweakForm1}),
              1);
    EXPECT_EQ(pump.turns, 100);
    EXPECT_FALSE(TweakForm1->SetRunning());
    EXPECT_EQ(front.shown.size(), 1u);
}

TEST_F(MatchSetup, AnUnreadableGameKeepsNoOldAddressAndIsSearchedAgain) {
    RunGame(Kind::Nhl09);
    StartAndShow();
    FillTeams();
    Open([](TTweakForm1& form) { form.SetBut.OnClick(); });
    ASSERT_NE(TweakForm1->DefaultHomeTeamAddress, 0u);

    // The game comes back: the main window searches anew, and this time nothing can be read.
    MainState().TweakAddrStale = true;
    game.refuseOpen = true;
    game.writes.clear();
    Open([](TTweakForm1& form) { form.SetBut.OnClick(); });
    ASSERT_EQ(dialogs.shown.size(), 1u);
    EXPECT_EQ(dialogs.shown[0].text, "Can not read NHL memory!!!");
    EXPECT_EQ(dialogs.shown[0].caption, "Error");
    EXPECT_EQ(dialogs.shown[0].icon, MessageIcon::Warning);
    EXPECT_EQ(TweakForm1->DefaultHomeTeamAddress, 0u);
    EXPECT_EQ(TweakForm1->DefaultAwayTeamAddress, 0u);
    EXPECT_TRUE(MainState().TweakAddrStale);

    // Readable again, but the game's code is not there: nothing found, nothing said.
    game.refuseOpen = false;
    const std::size_t at = CodePlacements(kind).back().offset;
    game.image()[at] = '\xCC';
    dialogs.shown.clear();
    Open([](TTweakForm1& form) {
        form.IPEdit1.SetText("10.0.0.7");
        form.SetBut.OnClick();
    });
    EXPECT_TRUE(dialogs.shown.empty());
    EXPECT_EQ(TweakForm1->DefaultHomeTeamAddress, 0u);
    EXPECT_FALSE(MainState().TweakAddrStale);
    ASSERT_EQ(game.writes.size(), 1u);  // the address only
    EXPECT_EQ(game.writes[0].address, std::uint64_t(MainState().GameAddresses.IpAdress));
}

}  // namespace
