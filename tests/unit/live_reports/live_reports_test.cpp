// The main window's live reports through a simulated match: the toolbar toggles, the IRC
// client's notifications and status texts, the banner, the lines of the tick, the keep-alive,
// the HTTP posts, and what a failed post or a dead server leaves behind.
#include <chrono>

#include "app/main_module_state.h"
#include "app/main_window.h"
#include "app/settings_keys.h"
#include "platform/os/program_error.h"
#include "tests/netpeers/free_port.h"
#include "tests/netpeers/http_recorder.h"
#include "tests/netpeers/irc_observer.h"
#include "tests/netpeers/scripted_irc_server.h"
#include "tests/unit/app/game_fixture.h"
#include "tests/unit/reporting/ngircd_process.h"

namespace {

using namespace gamesim;
using namespace std::chrono;
constexpr int kWait = 5000;
const std::string C = "\x03";

class LiveReports : public GameFixture {
  protected:
    // The game runs at the opening face-off; the settings name our servers.
    void StartProgram(std::uint16_t ircPort) {
        SetOption(settings::kIRCServer, "127.0.0.1");
        SetOption(settings::kIRCChannel, "#nhl");
        SetOption(settings::kIRCNick, "NHL09PKW");
        SetOption(settings::kHTTPChannel, "free");
        SetOption(settings::kHTTPPass, "c2VjcmV0");  // the older stored form of "secret"
        SetOption(settings::kReportHost, site.Address());
        SetWindowsUser("john smith");
        RunGame(Kind::Nhl09);
        Set("home DET Detroit Red Wings\naway TOR Toronto Maple Leafs\nperiod 0\nclock 1200\n"
            "goals 0 0\nend 1");
        StartAndShow();
        Form1->XiRCSock1.Port = ircPort;
        Form1->XiRCSock1.Times.firstPauseMs = 50;
        Form1->XiRCSock1.Times.longestPauseMs = 100;
    }
    // Hands the client's notifications to the window until done() or kWait passed.
    bool DeliverUntil(const std::function<bool()>& done, int timeoutMs = kWait) {
        const auto end = steady_clock::now() + milliseconds(timeoutMs);
        for (;;) {
            Form1->DeliverIrcNotifications();
            if (done()) return true;
            if (steady_clock::now() >= end) return false;
            Form1->XiRCSock1.WaitForNotifications(20);
        }
    }
    bool PanelShows(const std::string& text) {
        return DeliverUntil([&] { return Form1->StatusBar1.Panels[3].Text == text; });
    }
    bool ShowsOn(const ToolButtonModel& b) { return b.ImageIndex == b.DownIndex; }
    // The summary as the statistics pass leaves it: its titles, and an empty row or events.
    void SummaryTitles() {
        GridModel& grid = Form1->SummaryGrid;
        const char* titles[] = {"Period", "Time", "Goal/Penalty", "Team", "Player Name", "Note"};
        grid.SetColCount(6);
        grid.SetRowCount(2);
        for (int c = 0; c < 6; ++c)
            grid.SetCells(c, 0, titles[c]);
    }
    void FillSummaryRow(std::vector<std::string> cells) {
        GridModel& grid = Form1->SummaryGrid;
        if (grid.Cells(0, 0).empty()) SummaryTitles();
        grid.SetRowCount(grid.RowCount() + (grid.Cells(0, 1).empty() ? 0 : 1));
        for (int c = 0; c < 6; ++c)
            grid.SetCells(c, grid.RowCount() - 1, cells[std::size_t(c)]);
    }
    std::string PostedFragment(std::size_t index) {
        const std::string body = HttpRecorder::Body(site.Requests().at(index));
        std::string fragment;
        const std::string encoded = body.substr(8, body.find("&httpps=") - 8);
        for (std::size_t i = 0; i < encoded.size(); ++i) {
            if (encoded[i] == '+') {
                fragment += ' ';
            } else if (encoded[i] == '%') {
                fragment += char(std::stoi(encoded.substr(i + 1, 2), nullptr, 16));
                i += 2;
            } else {
                fragment += encoded[i];
            }
        }
        return fragment;
    }

    HttpRecorder site;
    const MainModuleState& s = MainState();
};

class LiveReportsNgircd : public LiveReports {
  protected:
    void SetUp() override {
        ASSERT_TRUE(server.Start(ircDir.path(), "#nhl"));
        ASSERT_TRUE(observer.Start("127.0.0.1", server.Port(), "watcher", "#nhl",
                                   NgircdProcess::kServerName, 10000));
        StartProgram(server.Port());
    }
    TempDir ircDir;
    NgircdProcess server;
    IrcObserver observer;
};

TEST_F(LiveReportsNgircd, WholeMatchWithBothReportsOn) {
    Form1->IRCBotton.OnClick();
    EXPECT_TRUE(s.IrcLive);
    EXPECT_TRUE(ShowsOn(Form1->IRCBotton));
    ASSERT_TRUE(PanelShows("IRC: joined"));
    Form1->HTTPButton.OnClick();
    EXPECT_TRUE(s.HttpLive);
    SummaryTitles();

    TickClock(1200, 2);  // the opening face-off arms the start reports
    TickClock(1199, 1);  // the clock runs: the start reports go out
    FillSummaryRow({"1", "05:12", "GOAL (1:0)", "DET", "Smith", "Unassisted"});
    Form1->SaytoIRCAboutNewEvent(Form1->SummaryGrid);
    Form1->SaytoHTTPAboutNewEvent(Form1->SummaryGrid);
    Form1->IRCLiveTimerTimer();
    Set("period 1\nclock 1200");
    Tick();
    Set("goals 1 0\nend 0");
    Tick();

    EXPECT_FALSE(s.IrcLive);
    EXPECT_FALSE(s.HttpLive);
    EXPECT_FALSE(ShowsOn(Form1->IRCBotton));
    EXPECT_FALSE(ShowsOn(Form1->HTTPButton));
    EXPECT_EQ(Form1->StatusBar1.Panels[3].Text, "IRC: disconnected");
    ASSERT_TRUE(observer.WaitForCommand("QUIT", kWait));
    EXPECT_NE(observer.Commands("QUIT").front().find("NHL09 PKW IRC connection closed."),
              std::string::npos);

    const std::string frame = "<<<< " + std::string(41, '*') + " >>>";
    std::vector<std::string> expected = {
        frame,
        C + "4<<<< ------ NHL09 PKW IRC Bot connected ------ >>>",
        "<<<< ------ NHL - Tools, Patches, Modes ------ >>>",
        frame,
        C + "9" + std::string(17, '*') + " NHL09 Game on " + std::string(18, '*'),
        C + "5DET vs TOR",
        "  Period  Time  Goal/Penalty  Team  Player Name  Note",
        "1st Period started",
        C + "4   1   05:12   GOAL (1:0)   DET   Smith   Unassisted",
        "",  // the keep-alive
        "2nd Period started",
        "Final score: DET[1] - [0]TOR",
        C + "9" + std::string(19, '*') + " Game over " + std::string(21, '*'),
    };
    EXPECT_EQ(observer.Messages(), expected);

    ASSERT_EQ(site.Requests().size(), 4u);
    const std::string request = site.Requests()[0];
    EXPECT_EQ(request.substr(0, request.find("\r\n")),
              "POST /files/reports/sethhtpreport.php?channel=free&match=%5BLiveDesk-john_smith%5D-"
              "DET_vs_TOR HTTP/1.0");
    EXPECT_NE(HttpRecorder::Body(request).find("&httpps=c2VjcmV0&"), std::string::npos);
    EXPECT_EQ(PostedFragment(0).substr(17),
              "<br><br>NHL Report Bot<br><br><font color=\"red\">NHL 09 Game on</font><br><br>DET "
              "vs TOR<br><table border=\"1\"><tr><td>Period</td><td>Time</td><td>Goal/Penalty</"
              "td><td>Team</td><td>Player Name</td><td>Note</td></tr><tr><td><font "
              "color=\"red\">1st Period started</font></td></tr>");
    EXPECT_EQ(PostedFragment(0).substr(0, 17), s.HttpStartTime);
    EXPECT_EQ(PostedFragment(1),
              "<tr><td>1</td><td>05:12</td><td>GOAL (1:0)</td><td>DET</td><td>Smith</td>"
              "<td>Unassisted</td></tr>");
    EXPECT_EQ(PostedFragment(2), "<tr><td><font color=\"red\">2nd Period started</font></td></tr>");
    EXPECT_EQ(PostedFragment(3),
              "</table><br>Final score: DET[1] - [0]TOR<br><br><font color=\"red\">Game "
              "over</font>");
}

TEST_F(LiveReportsNgircd, BannerOncePerSearchAndOffSendsTheQuit) {
    Form1->IRCBotton.OnClick();
    ASSERT_TRUE(PanelShows("IRC: joined"));
    ASSERT_TRUE(
        observer.WaitForMessage("<<<< ------ NHL - Tools, Patches, Modes ------ >>>", kWait));
    // Off and on again before the next search: no second banner.
    Form1->IRCBotton.OnClick();
    EXPECT_FALSE(s.IrcLive);
    EXPECT_EQ(Form1->StatusBar1.Panels[3].Text, "IRC: disconnected");
    ASSERT_TRUE(observer.WaitForCommand("QUIT", kWait));
    Form1->IRCBotton.OnClick();
    ASSERT_TRUE(PanelShows("IRC: joined"));
    // Another user joining only sets the panel.
    IrcObserver second;
    ASSERT_TRUE(second.Start("127.0.0.1", server.Port(), "second", "#nhl",
                             NgircdProcess::kServerName, kWait));
    Form1->StatusBar1.Panels[3].Text = "";
    ASSERT_TRUE(PanelShows("IRC: joined"));
    observer.Drain(200);
    EXPECT_EQ(observer.Messages().size(), 4u);

    // Closing the window quits too.
    Form1->FormClose();
    for (int i = 0; i < 50 && observer.Commands("QUIT").size() < 2; ++i)
        observer.Drain(100);
    EXPECT_EQ(observer.Commands("QUIT").size(), 2u);
}

TEST_F(LiveReports, KeepAliveAndEventLinesOnlyWhileOnAndLoggedIn) {
    std::vector<std::string> lines;
    ScriptedIrcServer irc([&](LineConnection& c, int) {
        WelcomeAfterRegistration(c, kWait);
        c.WaitFor("join ", kWait);
        c.Send(":NHL09PKW!~i@h JOIN :#nhl\r\n");
        c.WaitClosed(kWait);
        lines = c.Lines();
    });
    StartProgram(irc.Port());
    Form1->IRCLiveTimerTimer();  // off: nothing
    Form1->IRCBotton.OnClick();
    ASSERT_TRUE(PanelShows("IRC: joined"));
    Form1->IRCLiveTimerTimer();
    FillSummaryRow({"", "", "", "", "", ""});
    Form1->SaytoIRCAboutNewEvent(Form1->SummaryGrid);  // an empty row sends nothing
    FillSummaryRow({"2", "01:00", "PEN", "TOR", "Jones", "Hooking"});
    Form1->SaytoIRCAboutNewEvent(Form1->SummaryGrid);
    Form1->IRCBotton.OnClick();
    for (int i = 0; i < 250 && lines.empty(); ++i)
        std::this_thread::sleep_for(milliseconds(20));
    ASSERT_GE(lines.size(), 9u);
    EXPECT_EQ(std::vector<std::string>(lines.begin() + 3, lines.end()),
              (std::vector<std::string>{
                  "PRIVMSG #nhl :<<<< " + std::string(41, '*') + " >>>",
                  "PRIVMSG #nhl :" + C + "4<<<< ------ NHL09 PKW IRC Bot connected ------ >>>",
                  "PRIVMSG #nhl :<<<< ------ NHL - Tools, Patches, Modes ------ >>>",
                  "PRIVMSG #nhl :<<<< " + std::string(41, '*') + " >>>",
                  "PRIVMSG #nhl :",
                  "PRIVMSG #nhl :" + C + "12   2   01:00   PEN   TOR   Jones   Hooking",
                  "QUIT :NHL09 PKW IRC connection closed.",
              }));
    EXPECT_EQ(lines[2], "join #nhl");
}

TEST_F(LiveReports, DeadServerShowsErrorsAndSwitchingOffStopsTheAttempts) {
    const std::uint16_t closed = FreeLoopbackPort();
    StartProgram(closed);
    Form1->IRCBotton.OnClick();
    // Each failed attempt: a server error, then a disconnection.
    ASSERT_TRUE(Form1->XiRCSock1.WaitForNotifications(kWait));
    std::vector<IrcNotification> notes;
    for (int i = 0; i < 100 && notes.size() < 2; ++i) {
        Form1->XiRCSock1.WaitForNotifications(20);
        for (auto& n : Form1->XiRCSock1.TakeNotifications())
            notes.push_back(n);
    }
    ASSERT_GE(notes.size(), 2u);
    EXPECT_EQ(notes[0].event, IrcEvent::ServerError);
    EXPECT_EQ(notes[1].event, IrcEvent::Disconnected);
    Form1->XiRCSock1ServerError();
    EXPECT_EQ(Form1->StatusBar1.Panels[3].Text, "IRC: server error");
    EXPECT_FALSE(ShowsOn(Form1->IRCBotton));
    Form1->IRCBotton.ImageIndex = Form1->IRCBotton.DownIndex;
    ASSERT_TRUE(PanelShows("IRC: disconnected"));
    EXPECT_FALSE(ShowsOn(Form1->IRCBotton));
    EXPECT_TRUE(s.IrcLive);  // left as it was: a later success reports again
    // The toggle shows off, so a click switches on again; the next switches off and stops.
    Form1->IRCBotton.OnClick();
    EXPECT_TRUE(ShowsOn(Form1->IRCBotton));
    Form1->IRCBotton.OnClick();
    EXPECT_FALSE(s.IrcLive);
    Form1->StatusBar1.Panels[3].Text = "stopped";
    EXPECT_FALSE(DeliverUntil([&] { return Form1->StatusBar1.Panels[3].Text != "stopped"; }, 400));
}

TEST_F(LiveReports, TogglesIgnoreASecondClickWhileTheirHandlerRuns) {
    StartProgram(1);
    Form1->XiRCSock1.Host = "";
    int nested = 0;
    host.whileProcessing = [&] {
        ++nested;
        Form1->IRCBotton.OnClick();
    };
    Form1->IRCBotton.OnClick();
    EXPECT_TRUE(s.IrcLive);
    EXPECT_TRUE(ShowsOn(Form1->IRCBotton));
    host.whileProcessing = [&] {
        ++nested;
        Form1->HTTPButton.OnClick();
    };
    Form1->HTTPButton.OnClick();
    EXPECT_TRUE(s.HttpLive);
    EXPECT_TRUE(ShowsOn(Form1->HTTPButton));
    EXPECT_EQ(nested, 2);
    host.whileProcessing = nullptr;
    Form1->IRCBotton.OnClick();
    Form1->HTTPButton.OnClick();
    EXPECT_FALSE(s.IrcLive);
    EXPECT_FALSE(s.HttpLive);
}

TEST_F(LiveReports, ReportHostMustBeSetAndHttp) {
    StartProgram(1);
    for (const char* host : {"", "https://127.0.0.1", "127.0.0.1"}) {
        MainState().ReportHost = host;
        EXPECT_THROW(Form1->postsummary("x"), ProgramError) << host;
    }
    EXPECT_TRUE(site.Requests().empty());
}

// A failed final post must not leave the IRC report on, and a failed period post must not
// repeat the IRC period line at every tick.
TEST_F(LiveReports, FailedPostsLeaveTheOtherReportAlone) {
    std::vector<std::string> lines;
    ScriptedIrcServer irc([&](LineConnection& c, int) {
        WelcomeAfterRegistration(c, kWait);
        c.WaitClosed(kWait);
        lines = c.Lines();
    });
    StartProgram(irc.Port());
    Form1->IRCBotton.OnClick();
    ASSERT_TRUE(PanelShows("IRC: joinning..."));
    Form1->HTTPButton.OnClick();
    TickClock(1200, 2);
    TickClock(1199, 1);
    ASSERT_EQ(site.Requests().size(), 1u);

    site.Script({HttpRecorder::Reply::ServerError});
    Set("period 1\nclock 1200");
    EXPECT_THROW(Tick(), ProgramError);
    Tick();  // the post is tried again; the IRC line is not
    Tick();
    ASSERT_EQ(site.Requests().size(), 3u);
    EXPECT_EQ(PostedFragment(2), PostedFragment(1));

    site.Script({HttpRecorder::Reply::Redirect});
    Set("goals 0 2\nend 0");
    EXPECT_THROW(Tick(), ProgramError);
    EXPECT_FALSE(s.IrcLive);
    EXPECT_FALSE(s.HttpLive);
    EXPECT_FALSE(s.HttpGameStarted);
    EXPECT_FALSE(ShowsOn(Form1->IRCBotton));
    EXPECT_FALSE(ShowsOn(Form1->HTTPButton));
    EXPECT_EQ(Form1->StatusBar1.Panels[3].Text, "IRC: disconnected");
    for (int i = 0; i < 250 && lines.empty(); ++i)
        std::this_thread::sleep_for(milliseconds(20));
    ASSERT_GE(lines.size(), 4u);
    const std::vector<std::string> tail(lines.end() - 4, lines.end());
    EXPECT_EQ(tail, (std::vector<std::string>{
                        "PRIVMSG #nhl :2nd Period started",
                        "PRIVMSG #nhl :Final score: DET[0] - [2]TOR",
                        "PRIVMSG #nhl :" + C + "9" + std::string(19, '*') + " Game over " +
                            std::string(21, '*'),
                        "QUIT :NHL09 PKW IRC connection closed.",
                    }));
    EXPECT_EQ(site.Requests().size(), 4u);
}

}  // namespace
