// The program's start, the main window's showing and its toolbar, on fake outside services.
#include "app/main_window.h"
#include "app/settings_window.h"
#include "app/help_support.h"
#include "app/main_module_state.h"
#include "app/search_form.h"
#include "app/settings_keys.h"
#include "gameaccess/base64.h"
#include "platform/os/filesystem.h"
#include "tests/unit/app/program_fixture.h"

namespace {

using ProgramStart = ProgramFixture;

// With no settings stored, Start derives every path from the fixture's temporary folder, creates
// the Temp and Logs folders, leaves the text settings empty and builds the main window in its idle
// state; the checks below pin each of those defaults, so a change to any of them shows up here.
TEST_F(ProgramStart, EmptySettingsGiveTheStartState) {
    Start();
    const MainModuleState& state = MainState();
    // The settings file sits in the program folder as Puckwarden.ini; ProgramDir ends with a slash
    // and TempDir with a backslash, and the expectations hold each separator exactly as Start
    // builds it.
    EXPECT_EQ(state.IniFileName, dir / "Puckwarden.ini");
    EXPECT_EQ(state.ProgramDir, dir.path() + "/");
    EXPECT_EQ(state.TempDir, dir.path() + "/Temp\\");
    EXPECT_TRUE(DirectoryExists(dir / "Temp"));
    EXPECT_EQ(state.LogPath, dir.path() + "/Logs");
    EXPECT_TRUE(DirectoryExists(dir / "Logs"));
    EXPECT_EQ(state.UserName, "");
    EXPECT_EQ(state.IRCNick, "");
    EXPECT_EQ(state.HTTPPass, "");
    EXPECT_EQ(state.ExeName09, "");
    EXPECT_EQ(state.ReportHost, "");
    // TweakAddrStale starts true, while the game, IRC and HTTP flags all start false.
    EXPECT_TRUE(state.TweakAddrStale);
    EXPECT_FALSE(state.GameArmed);
    EXPECT_FALSE(state.IrcLive);
    EXPECT_FALSE(state.HttpLive);
    // A nonzero handle shows Start took the single-instance mutex; the second-instance test below
    // covers a mutex that is already held.
    EXPECT_NE(state.InstanceMutex, 0u);

    // Panel 1 holds the game status and panel 3 the IRC status; the widths array lists all four
    // panels in order, so adding a panel means extending both the array and the loop bound of 4.
    EXPECT_EQ(Form1->StatusBar1.Panels[1].Text, " NHL status: Not Active");
    EXPECT_EQ(Form1->StatusBar1.Panels[3].Text, "IRC: disconnected");
    const int widths[] = {200, 170, 300, 50};
    for (int i = 0; i < 4; ++i)
        EXPECT_EQ(Form1->StatusBar1.Panels[size_t(i)].Width, widths[i]);
    // These are the starting image indexes of the IRC and HTTP buttons, so a change to the image
    // list's order changes them.
    EXPECT_EQ(Form1->IRCBotton.ImageIndex, 54);
    EXPECT_EQ(Form1->HTTPButton.ImageIndex, 58);
    // Only buttons 2 and 5 start enabled; the tick test at the end of this file shows button 4
    // being turned off again while no game is active.
    EXPECT_FALSE(Form1->RzToolButton1.Enabled);
    EXPECT_TRUE(Form1->RzToolButton2.Enabled);
    EXPECT_FALSE(Form1->RzToolButton3.Enabled);
    EXPECT_FALSE(Form1->RzToolButton4.Enabled);
    EXPECT_TRUE(Form1->RzToolButton5.Enabled);
    EXPECT_EQ(Form1->Label1.Caption, Form1->Label1.Hint);
    EXPECT_FALSE(Form1->GroupGameInfo.Visible);
    // Timer1 fires every 1000 ms and IRCLiveTimer every 10000 ms, and both are already running
    // after Start.
    EXPECT_TRUE(Form1->Timer1.Enabled);
    EXPECT_EQ(Form1->Timer1.Interval, 1000);
    EXPECT_TRUE(Form1->IRCLiveTimer.Enabled);
    EXPECT_EQ(Form1->IRCLiveTimer.Interval, 10000);
    // Each of the five grids starts with one column and two rows, the first of them fixed, so
    // every grid has one data row before any statistics arrive.
    for (const GridModel* grid : {&Form1->PlayerGrid, &Form1->PlayerStat, &Form1->StatGrid,
                                  &Form1->SummaryGrid, &Form1->RulesGrid}) {
        EXPECT_EQ(grid->ColCount(), 1);
        EXPECT_EQ(grid->RowCount(), 2);
        EXPECT_EQ(grid->FixedRows(), 1);
    }
}

// UserName is taken from the Windows user in the fake registry and falls back to the IRC nick only
// when that value is missing or all blanks; a name with blanks around it is kept untrimmed.
TEST_F(ProgramStart, UserNameFallsBackToTheNickOnlyWhenBlank) {
    const struct {
        const char* windowsUser;  // nullptr: no registry value
        const char* nick;
        const char* userName;
    } cases[] = {
        {"Alice", "Ace", "Alice"},
        {nullptr, "Ace", "Ace"},
        {"   ", "Ace", "Ace"},
        {"\t", "Ace", "Ace"},
        {" Bob ", "Ace", " Bob "},  // blanks around a name stay
        {"", "", ""},
    };
    // Each case stops the program and replaces the registry, so a user set by an earlier case
    // cannot leak into the next.
    for (const auto& c : cases) {
        Stop();
        registry = FakeRegistry{};
        if (c.windowsUser) SetWindowsUser(c.windowsUser);
        SetOption(settings::kIRCNick, c.nick);
        Start();
        // The failure message names the case, printing "none" for the case with no registry value.
        EXPECT_EQ(MainState().UserName, c.userName) << (c.windowsUser ? c.windowsUser : "none");
    }
}

// Settings are copied into the state unchanged when the folder and executable they name exist; the
// password is the one value that differs from what was stored, and no Logs folder is made because
// the stored log folder is used instead.
TEST_F(ProgramStart, SettingsAreReadAsStoredAndPathsMustExist) {
    // The folder and the executable are created before Start, since paths that do not exist fall
    // back, as the next test shows.
    ASSERT_TRUE(CreateFolder(dir / "Stats"));
    ASSERT_TRUE(WriteWholeFile(dir / "nhl2009.exe", "MZ"));
    SetOption(settings::kLogPath, dir / "Stats");
    SetOption(settings::kIRCServer, "irc.example.org");
    SetOption(settings::kIRCChannel, "#league");
    SetOption(settings::kHTTPChannel, "cup");
    SetOption(settings::kIRCNick, "Ace");
    SetOption(settings::kHTTPPass, "c2VjcmV0");
    SetOption(settings::kExeName09, dir / "nhl2009.exe");
    SetOption(settings::kReportHost, "https://reports.example.org");
    Start();
    const MainModuleState& state = MainState();
    EXPECT_EQ(state.LogPath, dir / "Stats");
    EXPECT_EQ(state.IRCServer, "irc.example.org");
    EXPECT_EQ(state.IRCChannel, "#league");
    EXPECT_EQ(state.HTTPChannel, "cup");
    EXPECT_EQ(state.IRCNick, "Ace");
    // The stored password comes back decoded rather than as written.
    EXPECT_EQ(state.HTTPPass, "secret");
    EXPECT_EQ(state.ExeName09, dir / "nhl2009.exe");
    EXPECT_EQ(state.ReportHost, "https://reports.example.org");
    // The default Logs folder is created only when it is the one in use.
    EXPECT_FALSE(DirectoryExists(dir / "Logs"));
}

// A log folder that does not exist falls back to dir/Logs, which is then created; an empty or
// missing executable is looked up in the install folder registered for a running game window and
// stays empty when that folder lacks the executable.
TEST_F(ProgramStart, MissingFolderAndExecutableFallBack) {
    const struct {
        std::string logPath;
        std::string exeName;
        std::string installDir;  // where the running game's registry entry says it is
        std::string expectedLogPath;
        std::string expectedExe;
    } cases[] = {
        {dir / "gone", dir / "gone.exe", "", dir.path() + "/Logs", ""},
        {"", "", dir.path() + "/Game\\", dir.path() + "/Logs", dir.path() + "/Game\\nhl2009.exe"},
        {"", "", dir.path() + "/Nowhere\\", dir.path() + "/Logs", ""},
    };
    // The Game folder is laid out with db/db.viv and nhl2009.exe, where the second case finds its
    // executable; the third case's Nowhere folder is never created.
    ASSERT_TRUE(CreateFolder(dir / "Game"));
    ASSERT_TRUE(CreateFolder(dir / "Game/db"));
    ASSERT_TRUE(WriteWholeFile(dir / "Game/db/db.viv", ""));
    ASSERT_TRUE(WriteWholeFile(dir / "Game/nhl2009.exe", "MZ"));
    for (const auto& c : cases) {
        Stop();
        SetOption(settings::kLogPath, c.logPath);
        SetOption(settings::kExeName09, c.exeName);
        // Windows left from the previous case are removed, and the window and registry entry are
        // then added together, so each case has both or neither.
        game.RemoveWindows();
        if (!c.installDir.empty()) {
            game.AddWindow("WINCLASS1", "NHL\xAE 09");
            registry.Set(RegRoot::LocalMachine, "SOFTWARE\\EA SPORTS\\NHL 09", "Install Dir",
                         c.installDir);
        }
        Start();
        EXPECT_EQ(MainState().LogPath, c.expectedLogPath) << c.logPath;
        EXPECT_EQ(MainState().ExeName09, c.expectedExe) << c.exeName;
        // Whichever log folder wins, Start leaves it existing.
        EXPECT_TRUE(DirectoryExists(MainState().LogPath));
    }
}

// When the instance mutex is already held, StartProgram returns null without making any window,
// asking the host for anything, or creating the Logs or Temp folders.
TEST_F(ProgramStart, SecondInstanceEndsWithoutWindows) {
    desktop.heldMutexes.insert("NHL09_Puckwarden");
    EXPECT_EQ(StartProgram(), nullptr);
    EXPECT_EQ(Form1, nullptr);
    EXPECT_EQ(Form4, nullptr);
    EXPECT_TRUE(host.requests.empty());
    EXPECT_FALSE(FileExists(dir / "Logs"));
    EXPECT_FALSE(DirectoryExists(dir / "Temp"));
}

// Start makes the main, search and settings windows but asks the host to show none of them.
TEST_F(ProgramStart, WindowsAreMadeButOnlyTheMainWindowIsShownByItsView) {
    Start();
    EXPECT_NE(Form1, nullptr);
    EXPECT_NE(SearchForm, nullptr);
    EXPECT_NE(Form4, nullptr);
    // The search window holds the caption "Please wait" until an address search is started.
    EXPECT_EQ(SearchForm->Caption, "Please wait");
    EXPECT_TRUE(host.requests.empty());
    // With no game running the first showing starts no address search behind "Please wait".
    Form1->FormShow();
    EXPECT_TRUE(host.requests.empty());
    EXPECT_FALSE(SearchForm->Visible);
}

// On the first showing, an empty language setting picks Russian when a Russian keyboard layout can
// be loaded and English otherwise; a stored language is used as named, and an unknown one leaves
// the language already in force.
TEST_F(ProgramStart, LanguageOfTheFirstShowing) {
    const struct {
        const char* setting;
        bool russianLayout;
        const char* language;
    } cases[] =
        {
            {"", true, "Russian"},         {"", false, "English"},
            {"Russian", false, "Russian"}, {"English", true, "English"},
            {"Klingon", true, "English"},  // no such file: the language in force stays
        };
    for (const auto& c : cases) {
        Stop();
        // Language files are shipped again after each Stop, so every case sees both files.
        ShipLanguageFiles();
        desktop.loadableLayouts.clear();
        // The layout set is cleared first so only the cases that ask for it can load the Russian
        // layout.
        if (c.russianLayout) desktop.loadableLayouts.insert("00000419");
        SetOption(settings::kLanguage, c.setting);
        StartAndShow();
        EXPECT_EQ(Form1->bsPolyglotManager1.CurrentLanguage(), c.language) << c.setting;
        const bool russian = std::string(c.language) == "Russian";
        // The captions of all three windows change together, so the chosen language reaches the
        // settings and search windows as well as the main one.
        EXPECT_EQ(Form1->GroupRoster.Caption, russian ? "Составы:" : "Roster info:");
        EXPECT_EQ(Form4->Caption, russian ? "Настройки" : "Settings");
        EXPECT_EQ(SearchForm->Label1.Caption,
                  russian ? "Поиск адресов..." : "Searching addresses...");
        EXPECT_EQ(Form4->cbLanguages.Items, (std::vector<std::string>{"English", "Russian"}));
    }
}

// FillLanguages rebuilds the list from the .lng files in the program folder, sorted, and selects
// the language in force: with Deutsch, English and Russian, Russian is index 2.
TEST_F(ProgramStart, FillLanguagesSelectsTheLanguageInForce) {
    ShipLanguageFiles();
    ASSERT_TRUE(WriteWholeFile(dir / "Deutsch.lng", "[TForm1]\n"));
    Start();
    Form1->bsPolyglotManager1.SetCurrentLanguage("Russian");
    // The stale item shows that the list is replaced rather than appended to.
    Form4->cbLanguages.Items = {"stale"};
    Form1->FillLanguages();
    EXPECT_EQ(Form4->cbLanguages.Items,
              (std::vector<std::string>{"Deutsch", "English", "Russian"}));
    EXPECT_EQ(Form4->cbLanguages.ItemIndex, 2);
    EXPECT_EQ(Form1->bsPolyglotManager1.Folder(), dir.path());
}

TEST_F(ProgramStart, ToolbarOpensSettingsHelpAndCloses) {
    Start();
    Form1->BtnUtilities.OnClick();
    EXPECT_EQ(host.requests, (std::vector<FakeFormHost::Request>{{"ShowModal", Form4}}));
    // The settings field showing LogPath proves the settings window's FormShow ran during
    // ShowModal.
    EXPECT_EQ(Form4->RzButtonEdit1.Text(), MainState().LogPath);  // its FormShow ran

    host.requests.clear();
    Form1->RzToolButton6.OnClick();
    THelpSupport* help = Form1->HelpWindow();
    ASSERT_NE(help, nullptr);
    Form1->RzBitBtn1.OnClick();
    EXPECT_EQ(Form1->HelpWindow(), help);  // made once, then reused
    // While the help window is shown modally, the fake host clicks its Button1, which closes it,
    // so the last request is Close.
    host.whileModal["THelpSupport"] = [](FormModel& form) {
        static_cast<THelpSupport&>(form).Button1.OnClick();
    };
    Form1->RzToolButton6.OnClick();
    EXPECT_EQ(host.requests.back(), (FakeFormHost::Request{"Close", help}));
    // Since the clear, the help window has been shown three times: by two RzToolButton6 clicks and
    // one RzBitBtn1 click.
    EXPECT_EQ(std::count(host.requests.begin(), host.requests.end(),
                         FakeFormHost::Request{"ShowModal", help}),
              3);

    host.requests.clear();
    Form1->RzToolButton7.OnClick();
    EXPECT_EQ(host.requests, (std::vector<FakeFormHost::Request>{{"Close", Form1}}));
}

// A tick that finds TickInProgress set returns without touching the panel; a tick that runs with
// no game refreshes the status, disables button 4, cuts Label2 back to its prefix and clears the
// flag when done.
TEST_F(ProgramStart, TickThatFindsATickRunningReturnsAtOnce) {
    Start();
    Form1->StatusBar1.Panels[1].Text = "";
    MainState().TickInProgress = true;
    Form1->Timer1.OnTimer();
    EXPECT_EQ(Form1->StatusBar1.Panels[1].Text, "");
    MainState().TickInProgress = false;
    Form1->RzToolButton4.Enabled = true;
    Form1->Label2.Caption = "Home Team:Detroit";
    Form1->Timer1.OnTimer();
    EXPECT_EQ(Form1->StatusBar1.Panels[1].Text, " NHL status: Not Active");
    EXPECT_FALSE(Form1->RzToolButton4.Enabled);
    EXPECT_EQ(Form1->Label2.Caption, "Home Team:");
    EXPECT_FALSE(MainState().TickInProgress);
}

}  // namespace
