// The main window's live reports through a simulated match: the toolbar toggles, the IRC
// client's notifications and status texts, the banner, the lines of the tick, the keep-alive,
// the HTTP posts, and what a failed post, a site that holds every post or a dead server leaves
// behind.
#include <algorithm>
#include <atomic>
#include <chrono>
#include <memory>
#include <thread>

#include "app/main_module_state.h"
#include "app/main_window.h"
#include "app/settings_keys.h"
#include "gamelog/game_log_decoder.h"
#include "gamelog/log_file_names.h"
#include "platform/os/clock.h"
#include "platform/os/filesystem.h"
#include "platform/os/program_error.h"
#include "platform/ui/error_box.h"
#include "tests/netpeers/free_port.h"
#include "tests/netpeers/http_recorder.h"
#include "tests/netpeers/irc_observer.h"
#include "tests/netpeers/scripted_irc_server.h"
#include "tests/unit/app/game_fixture.h"
#include "tests/unit/reporting/held_poster.h"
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
    // Once every post handed over has ended, their failures as the window's sender hands them
    // back (the error box shows them).
    void DeliverHttpFailures() {
        ASSERT_TRUE(Form1->IdHTTP1.WaitUntilIdle(kWait));
        RunShowingErrors(Form1->Handle, [] { Form1->DeliverHttpFailures(); });
    }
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
    ASSERT_TRUE(Form1->IdHTTP1.WaitUntilIdle(kWait));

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

// A failed post is not tried again and ends only its own step: the IRC report goes on, and a
// failed final post does not leave the IRC report on.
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
    ASSERT_TRUE(Form1->IdHTTP1.WaitUntilIdle(kWait));
    ASSERT_EQ(site.Requests().size(), 1u);

    site.Script({HttpRecorder::Reply::ServerError});
    Set("period 1\nclock 1200");
    Tick();
    ASSERT_TRUE(Form1->IdHTTP1.WaitUntilIdle(kWait));
    EXPECT_THROW(Form1->DeliverHttpFailures(), ProgramError);
    Tick();  // neither the post nor the IRC line is tried again
    Tick();
    ASSERT_TRUE(Form1->IdHTTP1.WaitUntilIdle(kWait));
    ASSERT_EQ(site.Requests().size(), 2u);
    EXPECT_NO_THROW(Form1->DeliverHttpFailures());

    site.Script({HttpRecorder::Reply::Redirect});
    Set("goals 0 2\nend 0");
    Tick();
    ASSERT_TRUE(Form1->IdHTTP1.WaitUntilIdle(kWait));
    EXPECT_THROW(Form1->DeliverHttpFailures(), ProgramError);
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
    EXPECT_EQ(site.Requests().size(), 3u);
}

// What was handed over goes out, in order, whatever follows it: the toggle switched off, the
// match's end, the next match's header (each post with its own match's identifier).
TEST_F(LiveReports, HandedPostsGoOutInOrderWhateverFollows) {
    StartProgram(1);
    HeldPoster held(std::make_shared<HttpFormPost>());
    Form1->IdHTTP1.UsePoster(held.Poster());
    Form1->HTTPButton.OnClick();
    TickClock(1200, 2);
    TickClock(1199, 1);
    Set("period 1\nclock 1200");
    Tick();
    Form1->HTTPButton.OnClick();  // off: the two posts handed over stay
    Set("period 2\nclock 1200");
    Tick();
    Form1->HTTPButton.OnClick();
    Set("goals 1 0\nend 0");
    Tick();
    EXPECT_FALSE(s.HttpLive);
    // The next match, reported from its start.
    Set("home BOS Boston Bruins\naway MTL Montreal Canadiens\nperiod 0\ngoals 0 0\nend 1");
    TickClock(1200, 2);
    Form1->HTTPButton.OnClick();
    TickClock(1199, 1);
    EXPECT_TRUE(site.Requests().empty());
    held.Release();
    ASSERT_TRUE(Form1->IdHTTP1.WaitUntilIdle(kWait));

    const std::vector<std::string> requests = site.Requests();
    ASSERT_EQ(requests.size(), 4u);
    const std::string first = "DET_vs_TOR HTTP/1.0", next = "BOS_vs_MTL HTTP/1.0";
    const std::string matches[] = {first, first, first, next};
    for (std::size_t i = 0; i < requests.size(); ++i)
        EXPECT_NE(requests[i].substr(0, requests[i].find("\r\n")).find(matches[i]),
                  std::string::npos)
            << i;
    EXPECT_NE(PostedFragment(0).find(">DET vs TOR<br>"), std::string::npos);
    EXPECT_EQ(PostedFragment(1), "<tr><td><font color=\"red\">2nd Period started</font></td></tr>");
    EXPECT_NE(PostedFragment(2).find("Final score: DET[1] - [0]TOR"), std::string::npos);
    EXPECT_NE(PostedFragment(3).find(">BOS vs MTL<br>"), std::string::npos);
}

// Both reports on through the shipped match, ticked as the window's timer runs the tick (an
// error it raises goes to the error box), against an IRC server that keeps every line.
class ReportedMatch : public LiveReports {
  protected:
    void SetUp() override {
        irc = std::make_unique<ScriptedIrcServer>([](LineConnection& c, int) {
            WelcomeAfterRegistration(c, kWait);
            c.WaitFor("join ", kWait);
            c.Send(":NHL09PKW!~i@h JOIN :#nhl\r\n");
            c.WaitClosed(15000);
        });
        StartProgram(irc->Port());
        LoadScript(std::string(PW_SCRIPTS_DIR) + "/nhl09_full_match.txt");
        SetStep(0);
        BothReportsOn();
    }
    void BothReportsOn() {
        Form1->IRCBotton.OnClick();
        ASSERT_TRUE(PanelShows("IRC: joined"));
        Form1->HTTPButton.OnClick();
    }
    void TimerEvent() {
        RunShowingErrors(Form1->Handle, [] { Form1->Timer1Timer(); });
    }
    // The script's next step a second later, then one tick (which may play the next steps
    // while its error box is open); unless the posts are held, the tick's posts are let end
    // and their failures reach the error box, as the sender's wake would bring them.
    void PlayNext() {
        SetStep(step++);
        clock.Advance(1);
        moments.push_back(clock.now);
        TimerEvent();
        if (!postsHeld) DeliverHttpFailures();
    }
    void PlayMatch() {
        while (step <= script.lastStep)
            PlayNext();
    }
    // The program anew, beside the game anew at the script's first step, both reports on.
    void Restart() {
        Stop();
        game.ServeImage(gamesim::BuildImage(kind));
        StartAndShow();
        Form1->XiRCSock1.Port = irc->Port();
        step = 0;
        moments.clear();
        SetStep(0);
        BothReportsOn();
    }
    // The sections of the log written at a step's moment.
    std::array<std::string, kLogSectionCount> LogSections(std::uint32_t atStep) {
        const std::string name =
            GameLogFileName("NHL09", s.UserName, "DET", "TOR", moments.at(atStep));
        DecodedGameLog log;
        const auto file = ReadWholeFile(s.LogPath + "\\" + name);
        EXPECT_TRUE(file) << name;
        EXPECT_EQ(DecodeGameLog(file.value_or(""), log), LogDecodeOutcome::Decoded);
        return log.Sections;
    }
    // What the channel was told after the join's banner of the last game start, the
    // keep-alives left out; waits for the quit.
    std::vector<std::string> ChannelLines() {
        for (int i = 0; i < 250; ++i) {
            const auto lines = irc->Lines();
            if (!lines.empty() && lines.back().starts_with("QUIT ")) break;
            std::this_thread::sleep_for(milliseconds(20));
        }
        std::vector<std::string> said;
        bool started = false;
        const std::vector<std::string> all = irc->Lines();
        const auto lastStart = std::find_if(all.rbegin(), all.rend(), [](const std::string& l) {
            return l.find("NHL09 Game on") != std::string::npos;
        });
        const auto from = lastStart == all.rend() ? all.end() : std::prev(lastStart.base());
        for (const std::string& line : std::vector<std::string>(from, all.end())) {
            if (line.starts_with("QUIT ")) said.push_back(line);
            const std::string prefix = "PRIVMSG #nhl :";
            if (!line.starts_with(prefix)) continue;
            const std::string text = line.substr(prefix.size());
            started = started || text.find("NHL09 Game on") != std::string::npos;
            if (started && !text.empty()) said.push_back(text);
        }
        return said;
    }
    std::vector<std::string> LogFolder() {
        std::vector<std::string> names = ListFileNames(s.LogPath);
        std::sort(names.begin(), names.end());
        return names;
    }

    std::unique_ptr<ScriptedIrcServer> irc;
    std::uint32_t step = 0;
    bool postsHeld = false;  // by a site that holds every post until the test releases it
    std::vector<LocalDateTime> moments;  // the clock at each step's tick
};

struct SiteCase {
    const char* what;
    bool failing;      // the site answers 500 to every post
    bool boxLeftOpen;  // the first error box stays open until the match is over
    bool held;         // the site holds every post until the match is over
};

class ReportedMatchSite : public ReportedMatch, public ::testing::WithParamInterface<SiteCase> {};

TEST_P(ReportedMatchSite, EveryPostTriedOnceEveryLineSentAndTheMatchRecorded) {
    const SiteCase& c = GetParam();
    if (c.failing) site.Script(std::vector(100, HttpRecorder::Reply::ServerError));
    if (c.boxLeftOpen) {
        // The box's message loop keeps the timer running: the match goes on under it.
        dialogs.whileOpen = [&] { PlayMatch(); };
    }
    HeldPoster held(std::make_shared<HttpFormPost>());
    std::atomic<bool> matchPlayed{false}, releasedByWatch{false};
    std::thread watch;
    if (c.held) {
        Form1->IdHTTP1.UsePoster(held.Poster());
        postsHeld = true;
        // A tick that waited for its post would never return: the watch lets it go, late.
        watch = std::thread([&] {
            for (int i = 0; i < 600 && !matchPlayed; ++i)
                std::this_thread::sleep_for(milliseconds(50));
            if (!matchPlayed) {
                releasedByWatch = true;
                held.Release();
            }
        });
    }
    PlayMatch();
    matchPlayed = true;
    if (watch.joinable()) watch.join();
    EXPECT_FALSE(releasedByWatch) << "a tick waited for its post";

    // The end byte falls at step 36: the end is handled at that step's tick.
    constexpr std::uint32_t kEndStep = 36;
    ASSERT_GT(moments.size(), kEndStep);
    EXPECT_EQ(s.EndTime, ToOleDate(moments[kEndStep]));
    EXPECT_FALSE(s.HttpLive);
    EXPECT_FALSE(s.IrcLive);
    EXPECT_EQ(Form1->StatusBar1.Panels[3].Text, "IRC: disconnected");

    // What the match's summary holds is what both reports were told, each once.
    const GridModel& summary = Form1->SummaryGrid;
    ASSERT_EQ(summary.RowCount(), 11);
    const std::string periodTexts[] = {"2nd Period started", "3rd Period started"};
    std::vector<std::string> fragments, lines = {"1st Period started"};
    std::vector<bool> isEvent = {false};
    int period = 1;
    for (int r = 1; r < summary.RowCount(); ++r) {
        for (; period < std::stoi(summary.Cells(0, r)); ++period) {
            const std::string& text = periodTexts[period - 1];
            fragments.push_back("<tr><td><font color=\"red\">" + text + "</font></td></tr>");
            lines.push_back(text);
            isEvent.push_back(false);
        }
        std::string row = "<tr>", cells;
        for (int col = 0; col < summary.ColCount(); ++col) {
            row += "<td>" + summary.Cells(col, r) + "</td>";
            cells += "   " + summary.Cells(col, r);
        }
        fragments.push_back(row + "</tr>");
        lines.push_back(cells);
        isEvent.push_back(true);
    }
    fragments.push_back(
        "</table><br>Final score: DET[3] - [2]TOR<br><br><font color=\"red\">Game over</font>");
    lines.push_back("Final score: DET[3] - [2]TOR");
    lines.push_back(C + "9" + std::string(19, '*') + " Game over " + std::string(21, '*'));
    isEvent.resize(lines.size(), false);

    // The channel heard the whole match while the report site had none of it.
    const std::vector<std::string> said = ChannelLines();
    if (c.held) {
        EXPECT_TRUE(site.Requests().empty());
        EXPECT_EQ(held.Entered(), 1);  // the header in flight, the rest waiting behind it
        held.Release();
        DeliverHttpFailures();
    }
    const std::vector<std::string> requests = site.Requests();
    ASSERT_EQ(requests.size(), fragments.size() + 1);
    EXPECT_NE(PostedFragment(0).find("NHL 09 Game on"), std::string::npos);
    for (std::size_t i = 0; i < fragments.size(); ++i)
        EXPECT_EQ(PostedFragment(i + 1), fragments[i]) << i;

    // The game-on line, the teams, the summary's titles, then the match; then the quit.
    ASSERT_EQ(said.size(), 3 + lines.size() + 1);
    EXPECT_EQ(said[1], C + "5DET vs TOR");
    for (std::size_t i = 0; i < lines.size(); ++i) {
        const std::string& got = said[3 + i];
        if (isEvent[i]) {
            EXPECT_TRUE(got.ends_with(lines[i])) << got;
        } else {
            EXPECT_EQ(got, lines[i]);
        }
    }
    EXPECT_EQ(said.back(), "QUIT :NHL09 PKW IRC connection closed.");

    // One log and its statistics files, named for the match's end.
    const std::string time = FileNameTime(moments[kEndStep]);
    std::vector<std::string> files = {"NHL09_john smith_DET-TOR_" + time + ".log"};
    for (const char* kind : {"gamestat", "playerstat", "teamstat"})
        files.push_back("NHL09_john smith__DET-TOR_" + std::string(kind) + "__" + time + ".csv");
    std::sort(files.begin(), files.end());
    EXPECT_EQ(LogFolder(), files);

    // Each failed post reported once; with the box left open, its repeats dropped. Never a
    // second box over the first.
    std::vector<std::string> boxes;
    for (const auto& box : dialogs.shown)
        boxes.push_back(box.text);
    const std::string failed = "The report site 127.0.0.1 answered with the error 500";
    const std::size_t expected = !c.failing ? 0 : c.boxLeftOpen ? 1 : requests.size();
    EXPECT_EQ(boxes, std::vector<std::string>(expected, failed));
    EXPECT_LE(dialogs.mostOpen, 1);

    if (!c.held) return;
    // The record is the one a working site leaves: every section of the log, the rules
    // snapshots among them.
    const auto heldLog = LogSections(kEndStep);
    EXPECT_EQ(heldLog[kRulesHistorySection].size(), 8u * 30 - 1);
    postsHeld = false;
    Restart();
    PlayMatch();
    const auto workingLog = LogSections(kEndStep);
    for (std::size_t i = 0; i < kLogSectionCount; ++i)
        EXPECT_EQ(heldLog[i], workingLog[i]) << "section " << i;
    EXPECT_EQ(site.Requests().size(), 2 * requests.size());
}

INSTANTIATE_TEST_SUITE_P(Sites, ReportedMatchSite,
                         ::testing::Values(SiteCase{"working", false, false, false},
                                           SiteCase{"failing", true, false, false},
                                           SiteCase{"failingUnderAnOpenBox", true, true, false},
                                           SiteCase{"heldUntilTheMatchIsOver", false, false, true}),
                         [](const auto& info) { return std::string(info.param.what); });

// The end of a match when its files cannot be written: every step still runs, the reports are
// told, and the errors come after, one box each.
struct FolderCase {
    const char* what;
    bool logFolderGone;
    bool logNameTaken;                // a folder of the log's name
    bool statNameTaken;               // a folder of the team statistics file's name
    std::vector<const char*> errors;  // what the boxes name, in order
};

class ReportedMatchFolder : public ReportedMatch,
                            public ::testing::WithParamInterface<FolderCase> {};

TEST_P(ReportedMatchFolder, TheEndRunsEveryStepWhateverTheFilesDid) {
    const FolderCase& c = GetParam();
    TickClock(1200, 2);
    TickClock(1199, 1);
    Set("goals 1 0");
    Tick();
    ASSERT_FALSE(s.RulesHistory.empty());

    const LocalDateTime end = clock.now;
    const std::string log = GameLogFileName("NHL09", s.UserName, "DET", "TOR", end);
    const std::string teamStat =
        StatFileStem("NHL09", s.UserName, "DET", "TOR", "teamstat", end) + ".csv";
    if (c.logFolderGone) MainState().LogPath = dir / "gone";
    if (c.logNameTaken) {
        ASSERT_TRUE(CreateFolder(s.LogPath + "\\" + log));
    }
    if (c.statNameTaken) {
        ASSERT_TRUE(CreateFolder(s.LogPath + "\\" + teamStat));
    }
    Set("end 0");
    TimerEvent();

    ASSERT_EQ(dialogs.shown.size(), c.errors.size());
    for (std::size_t i = 0; i < c.errors.size(); ++i) {
        EXPECT_TRUE(dialogs.shown[i].text.starts_with("Cannot create file ")) << i;
        EXPECT_NE(dialogs.shown[i].text.find(c.errors[i]), std::string::npos) << i;
    }
    const auto isFile = [&](const std::string& name) {
        return FileExists(s.LogPath + "\\" + name) && !DirectoryExists(s.LogPath + "\\" + name);
    };
    EXPECT_EQ(isFile(log), !c.logFolderGone && !c.logNameTaken);
    // The statistics files were tried whatever the log did.
    EXPECT_EQ(isFile(teamStat), !c.logFolderGone && !c.statNameTaken);
    EXPECT_EQ(isFile(StatFileStem("NHL09", s.UserName, "DET", "TOR", "gamestat", end) + ".csv"),
              !c.logFolderGone && !c.statNameTaken);

    // The reports' end, and both reports off.
    ASSERT_TRUE(Form1->IdHTTP1.WaitUntilIdle(kWait));
    ASSERT_EQ(site.Requests().size(), 2u);
    EXPECT_NE(PostedFragment(1).find("Final score: DET[1] - [0]TOR"), std::string::npos);
    const std::vector<std::string> said = ChannelLines();
    ASSERT_GE(said.size(), 3u);
    EXPECT_EQ(std::vector<std::string>(said.end() - 3, said.end()),
              (std::vector<std::string>{
                  "Final score: DET[1] - [0]TOR",
                  C + "9" + std::string(19, '*') + " Game over " + std::string(21, '*'),
                  "QUIT :NHL09 PKW IRC connection closed.",
              }));
    EXPECT_FALSE(s.HttpLive);
    EXPECT_FALSE(s.IrcLive);
    EXPECT_FALSE(ShowsOn(Form1->HTTPButton));
    EXPECT_FALSE(ShowsOn(Form1->IRCBotton));
    // The match's records are gone for the next match.
    EXPECT_FALSE(s.GameArmed);
    EXPECT_EQ(s.RulesHistory, "");
    EXPECT_EQ(s.LastHomeGoals, "-");
    EXPECT_FALSE(s.TickInProgress);
}

INSTANTIATE_TEST_SUITE_P(
    Folders, ReportedMatchFolder,
    ::testing::Values(FolderCase{"logFolderGone", true, false, false, {".log", "teamstat"}},
                      FolderCase{"logNameTaken", false, true, false, {".log"}},
                      FolderCase{"statNameTaken", false, false, true, {"teamstat"}}),
    [](const auto& info) { return std::string(info.param.what); });

}  // namespace
