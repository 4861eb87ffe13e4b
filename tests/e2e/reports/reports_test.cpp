// The real program's live reports under Wine: with both toolbar toggles on, a whole simulated
// match reaches the IRC channel (ngircd on 127.0.0.1:6667, watched by an observer) and the
// report site (a recorder inside this test) with exactly the report's lines and fragments in
// order, and both toggles are off after the match. A report site that is slow or never answers
// holds neither the window nor the match's record.
#include <gtest/gtest.h>
#include <windows.h>

#include <commctrl.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <thread>

#include "app/control_ids.h"
#include "gamelog/game_log_decoder.h"
#include "gamelog/log_checker_window_view_win32.h"
#include "platform/os/filesystem.h"
#include "platform/os/program_error.h"
#include "platform/os/wide_text_win32.h"
#include "reporting/http_form_post.h"
#include "tests/e2e/app/game_driver.h"
#include "tests/e2e/app/program_driver.h"
#include "tests/e2e/logcheck/checker_driver.h"
#include "tests/e2e/support/screen_capture.h"
#include "tests/netpeers/http_recorder.h"
#include "tests/netpeers/irc_observer.h"

namespace {

using SteadyClock = std::chrono::steady_clock;
const std::string C = "\x03";
// The working site's match log, kept by the first match of this suite for the later ones.
std::wstring WorkingSiteLogs() {
    wchar_t here[MAX_PATH] = {};
    GetCurrentDirectoryW(MAX_PATH, here);
    return std::wstring(here) + L"\\kept_working_site_logs\\";
}

// A form value as the report encodes it, decoded.
std::string FormDecode(const std::string& encoded) {
    std::string text;
    for (std::size_t i = 0; i < encoded.size(); ++i) {
        if (encoded[i] == '+') {
            text += ' ';
        } else if (encoded[i] == '%' && i + 2 < encoded.size()) {
            text += char(std::stoi(encoded.substr(i + 1, 2), nullptr, 16));
            i += 2;
        } else {
            text += encoded[i];
        }
    }
    return text;
}

std::string Fragment(const std::string& request) {
    const std::string body = HttpRecorder::Body(request);
    const std::size_t end = body.find("&httpps=");
    return FormDecode(body.substr(8, end - 8));
}

LRESULT Picture(HWND main, int id) {
    return SendMessageW(GetDlgItem(main, ids::kToolbar), TB_GETBITMAP, WPARAM(id), 0);
}

// What the channel and the report site are told of the shipped NHL 09 match, in order: the
// channel's lines from the join's banner on (keep-alives left out) and the posted fragments (the
// header without its time).
struct MatchReports {
    std::vector<std::string> lines;
    std::vector<std::string> fragments;
};

MatchReports ExpectedReports() {
    // The simulated match's summary events, each as its row's cells and colour code.
    struct Event {
        const char* colour;
        std::vector<std::string> cells;
    };
    const std::vector<Event> events[3] = {
        {{"4", {"1", "00:50", "GOAL (1:0)", "DET", "Datsyuk Pavel", "Unassisted"}},
         {"12", {"1", "05:00", "PEN", "DET", "Kronwall Niklas", "Fight instigator (Minor)"}},
         {"5", {"1", "05:30", "PPG (1:1)", "TOR", "Hagman Niklas", "Antropov Nik"}}},
        {{"12", {"2", "01:55", "PEN", "TOR", "Schenn Luke", "Holding (Double Minor)"}},
         {"",
          {"2", "03:16", "SHG (2:1)", "DET", "Hossa Marian",
           "Lidstrom Nicklas, Zetterberg Henrik"}},
         {"", {"2", "19:55", "Unkwn#23", "DET", "Zetterberg Henrik", ""}}},
        {{"12", {"3", "06:40", "PEN", "TOR", "Mayers Jamal", "Fighting (Major)"}},
         {"5",
          {"3", "08:00", "PPG (2:2)", "TOR", "Kaberle Tom\xE1\x9A", "White Ian, Antropov Nik"}},
         {"12", {"3", "15:00", "PEN", "TOR", "Mayers Jamal", "Game misconduct"}},
         {"13", {"3", "19:02", "ENG (3:2)", "DET", "Lidstrom Nicklas", "Datsyuk Pavel"}}},
    };
    // ngircd takes the trailing blanks off what it relays; the scripted server's tests see the
    // line as sent.
    const auto ircLine = [](const Event& e) {
        std::string line = *e.colour ? C + e.colour : "";
        for (const std::string& cell : e.cells)
            line += "   " + cell;
        return line.substr(0, line.find_last_not_of(' ') + 1);
    };
    const auto httpRow = [](const Event& e) {
        std::string row = "<tr>";
        for (const std::string& cell : e.cells)
            row += "<td>" + cell + "</td>";
        return row + "</tr>";
    };
    const std::string frame = "<<<< " + std::string(41, '*') + " >>>";
    // Joined before the game ran: the banner has no game kind's line.
    std::vector<std::string> expected = {
        frame,
        "<<<< ------ NHL - Tools, Patches, Modes ------ >>>",
        frame,
        C + "9" + std::string(17, '*') + " NHL09 Game on " + std::string(18, '*'),
        C + "5DET vs TOR",
        "  Period  Time  Goal/Penalty  Team  Player Name  Note",
        "1st Period started",
    };
    std::vector<std::string> fragments = {
        "<br><br>NHL Report Bot<br><br><font color=\"red\">NHL 09 Game on</font><br><br>DET vs "
        "TOR<br><table border=\"1\"><tr><td>Period</td><td>Time</td><td>Goal/Penalty</"
        "td><td>Team</td><td>Player Name</td><td>Note</td></tr><tr><td><font "
        "color=\"red\">1st Period started</font></td></tr>"};
    const char* periods[] = {"2nd Period started", "3rd Period started"};
    for (int p = 0; p < 3; ++p) {
        if (p > 0) {
            expected.push_back(periods[p - 1]);
            fragments.push_back(std::string("<tr><td><font color=\"red\">") + periods[p - 1] +
                                "</font></td></tr>");
        }
        for (const Event& e : events[p]) {
            expected.push_back(ircLine(e));
            fragments.push_back(httpRow(e));
        }
    }
    expected.push_back("Final score: DET[3] - [2]TOR");
    expected.push_back(C + "9" + std::string(19, '*') + " Game over " + std::string(21, '*'));
    fragments.push_back(
        "</table><br>Final score: DET[3] - [2]TOR<br><br><font color=\"red\">Game over</font>");
    return {expected, fragments};
}

// The channel's lines without the keep-alives (empty lines).
std::vector<std::string> WithoutKeepAlives(const std::vector<std::string>& messages,
                                           int* keepAlives = nullptr) {
    std::vector<std::string> lines;
    for (const std::string& message : messages) {
        if (message.empty()) {
            if (keepAlives) ++*keepAlives;
        } else {
            lines.push_back(message);
        }
    }
    return lines;
}

// Each request's fragment equals the expected one, the header's after its time.
void ExpectFragments(const std::vector<std::string>& requests,
                     const std::vector<std::string>& fragments) {
    ASSERT_EQ(requests.size(), fragments.size());
    EXPECT_EQ(requests[0].substr(0, requests[0].find("\r\n")),
              "POST /files/reports/sethhtpreport.php?channel=free&match=%5BLiveDesk-NHL09PKW%5D-"
              "DET_vs_TOR HTTP/1.0");
    for (std::size_t i = 0; i < requests.size(); ++i) {
        EXPECT_NE(HttpRecorder::Body(requests[i]).find("&httpps=c2VjcmV0&"), std::string::npos);
        // The header begins with its time, "dd.mm.yy hh:nn:ss".
        const std::string fragment = Fragment(requests[i]);
        EXPECT_EQ(i == 0 && fragment.size() > 17 ? fragment.substr(17) : fragment, fragments[i]);
    }
}

// The program in a folder of its own, reporting to ngircd's channel (watched by an observer)
// and to a recorder inside the test, with both toolbar toggles on.
class ReportedMatch : public ::testing::Test {
  protected:
    void StartWithBothReportsOn(const wchar_t* folderName) {
        ASSERT_TRUE(
            observer.Start("127.0.0.1", 6667, "watcher", "#nhl", "irc.puckwarden.test", 15000));
        folder = std::make_unique<ProgramFolder>(folderName);
        folder->WriteIni(
            "[Options]\r\nLanguage=English\r\nIRCServer=127.0.0.1\r\nIRCChannel=#nhl\r\n"
            "IRCNick=NHL09PKW\r\nHTTPChannel=free\r\nHTTPPass=c2VjcmV0\r\n"
            "ReportHost=" +
            site.Address() + "\r\n");
        program = std::make_unique<RunningProgram>(*folder);
        ASSERT_TRUE(program->Started());
        main = program->Main();
        status = GetDlgItem(main, ids::kStatusBar1);
        ClickToolbar(main, ids::kIRCBotton);
        ASSERT_TRUE(WaitUntil([&] { return StatusText(status, 3) == L"IRC: joined"; }, 20000));
        ClickToolbar(main, ids::kHTTPButton);
        ASSERT_TRUE(WaitUntil([&] { return Picture(main, ids::kHTTPButton) == 56; }, 5000));
    }

    HttpRecorder site;
    IrcObserver observer;
    std::unique_ptr<ProgramFolder> folder;
    std::unique_ptr<RunningProgram> program;
    HWND main = nullptr;
    HWND status = nullptr;
};

TEST_F(ReportedMatch, WholeMatchWithBothReportsOn) {
    StartWithBothReportsOn(L"reports");
    EXPECT_EQ(Picture(main, ids::kIRCBotton), 56);
    // For a look as the user sees it: both toggles on, the IRC state in the status bar.
    RedrawWindow(main, nullptr, nullptr, RDW_INVALIDATE | RDW_UPDATENOW | RDW_ALLCHILDREN);
    Sleep(300);
    CaptureToBmp(L"live_reports_on.bmp", main);

    SimulatedGame game(*folder, gamesim::Kind::Nhl09, L"nhl09_full_match.txt");
    ASSERT_TRUE(game.Started());
    // The match lasts 36 steps of a second; its end switches both reports off.
    ASSERT_TRUE(WaitUntil([&] { return Picture(main, ids::kHTTPButton) == 58; }, 90000));
    EXPECT_TRUE(WaitUntil([&] { return Picture(main, ids::kIRCBotton) == 54; }, 5000));
    EXPECT_EQ(StatusText(status, 3), L"IRC: disconnected");
    ASSERT_TRUE(observer.WaitForCommand("QUIT", 10000));
    EXPECT_NE(observer.Commands("QUIT").front().find("NHL09 PKW IRC connection closed."),
              std::string::npos);

    // The keep-alives fall between the other lines wherever their timer fires.
    int keepAlives = 0;
    const std::vector<std::string> lines = WithoutKeepAlives(observer.Messages(), &keepAlives);
    EXPECT_GE(keepAlives, 2);
    const MatchReports expected = ExpectedReports();
    EXPECT_EQ(lines, expected.lines);
    ExpectFragments(site.Requests(), expected.fragments);

    folder->KeepLogs(WorkingSiteLogs());
    EXPECT_TRUE(program->CloseAndWait());
}

// The error boxes of a process as a user meets them: each is answered after a while, and the
// most ever open at once is kept.
class BoxAnswerer {
  public:
    BoxAnswerer(DWORD pid, DWORD answerAfterMs) : pid_(pid), answerAfterMs_(answerAfterMs) {}

    void Poll() {
        std::vector<HWND> open;
        HWND window = nullptr;
        while ((window = FindWindowExW(nullptr, window, L"#32770", nullptr)) != nullptr) {
            DWORD owner = 0;
            GetWindowThreadProcessId(window, &owner);
            if (owner == pid_ && IsWindowVisible(window)) open.push_back(window);
        }
        openNow = open.size();
        mostOpen = std::max(mostOpen, open.size());
        std::erase_if(firstSeen_, [&](const auto& seen) {
            return std::find(open.begin(), open.end(), seen.first) == open.end();
        });
        for (HWND box : open) {
            const auto [seen, fresh] = firstSeen_.emplace(box, GetTickCount());
            if (seen->second == 0 || GetTickCount() - seen->second < answerAfterMs_) continue;
            answered.push_back(WideToUtf8(WindowText(box)) + ": " +
                               WideToUtf8(WindowText(GetDlgItem(box, 0xFFFF))));
            PostMessageW(box, WM_COMMAND, IDOK, 0);
            seen->second = 0;  // answered: closing
        }
    }
    // Polls until done() or ms passed.
    bool PollUntil(const std::function<bool()>& done, DWORD ms) {
        const DWORD start = GetTickCount();
        for (;;) {
            Poll();
            if (done()) return true;
            if (GetTickCount() - start >= ms) return false;
            Sleep(50);
        }
    }

    std::size_t openNow = 0;
    std::size_t mostOpen = 0;
    std::vector<std::string> answered;  // "caption: text" of each box answered

  private:
    DWORD pid_;
    DWORD answerAfterMs_;
    std::map<HWND, DWORD> firstSeen_;  // 0 once answered
};

std::vector<std::string> FilesIn(const std::wstring& folder) {
    std::vector<std::string> names = ListFileNames(WideToAnsi(folder));
    std::sort(names.begin(), names.end());
    return names;
}

// One log and the statistics files of the match's end (the settings choose CSV alone).
void ExpectLogAndStatFiles(const std::wstring& logs) {
    const std::vector<std::string> files = FilesIn(logs);
    ASSERT_EQ(files.size(), 4u);
    const auto named = [&](const std::string& part, const char* extension) {
        return std::count_if(files.begin(), files.end(), [&](const std::string& name) {
            return name.find(part) != std::string::npos && name.ends_with(extension);
        });
    };
    EXPECT_EQ(named("_DET-TOR_", ".log"), 1);
    for (const char* kind : {"_gamestat__", "_playerstat__", "_teamstat__"})
        EXPECT_EQ(named(kind, ".csv"), 1) << kind;
}

// The game log in a folder, "" when there is none.
std::string LogIn(const std::wstring& folder) {
    for (const std::string& name : FilesIn(folder)) {
        if (name.ends_with(".log")) return WideToAnsi(folder) + name;
    }
    return {};
}

// A report site that fails every post costs neither report a line nor the match its record:
// each post is tried once, the channel hears the whole match, the log and statistics files are
// written, and the error boxes come one at a time while the match goes on under them.
TEST_F(ReportedMatch, AFailingReportSiteCostsNoLineAndNoRecord) {
    site.Script(std::vector(200, HttpRecorder::Reply::ServerError));
    StartWithBothReportsOn(L"reports_failing_site");

    SimulatedGame game(*folder, gamesim::Kind::Nhl09, L"nhl09_full_match.txt");
    ASSERT_TRUE(game.Started());
    // The user takes a second and a half for each box: the ticks meanwhile fail again.
    BoxAnswerer boxes(program->Process().pid(), 1500);
    const std::wstring logs = folder->Path() + L"Logs\\";
    const auto ended = [&] {
        const std::vector<std::string> files = FilesIn(logs);
        return Picture(main, ids::kHTTPButton) == 58 && Picture(main, ids::kIRCBotton) == 54 &&
               files.size() == 4;
    };
    ASSERT_TRUE(boxes.PollUntil(ended, 120000)) << boxes.answered.size() << " boxes";
    // The ticks after the end: nothing more is posted or written; the last boxes answered.
    boxes.PollUntil([] { return false; }, 4000);
    EXPECT_EQ(boxes.mostOpen, 1u);
    ASSERT_FALSE(boxes.answered.empty());
    for (const std::string& box : boxes.answered)
        EXPECT_EQ(box, "Error: The report site 127.0.0.1 answered with the error 500");

    const MatchReports expected = ExpectedReports();
    ExpectFragments(site.Requests(), expected.fragments);
    ASSERT_TRUE(observer.WaitForCommand("QUIT", 10000));
    EXPECT_NE(observer.Commands("QUIT").front().find("NHL09 PKW IRC connection closed."),
              std::string::npos);
    EXPECT_EQ(WithoutKeepAlives(observer.Messages()), expected.lines);
    EXPECT_EQ(StatusText(status, 3), L"IRC: disconnected");

    ExpectLogAndStatFiles(logs);
    EXPECT_TRUE(program->CloseAndWait());
}

// The main window's replies to WM_NULL, sent every 100 ms from a thread of the test: when each
// was sent and how long its reply took.
class ReplyProbe {
  public:
    explicit ReplyProbe(HWND window) : thread_([this, window] { Run(window); }) {}
    ~ReplyProbe() { Stop(); }
    void Stop() {
        stop_ = true;
        if (thread_.joinable()) thread_.join();
    }
    // The longest reply in ms of the messages sent from `from` on, or of those sent before it.
    long long Longest(SteadyClock::time_point from, bool sentAfter) const {
        std::lock_guard lock(m_);
        long long longest = 0;
        for (const Sample& sample : samples_) {
            if ((sample.sent >= from) == sentAfter) longest = std::max(longest, sample.replyMs);
        }
        return longest;
    }
    // The replies over thresholdMs of the messages sent from `from` on: "+seconds:ms" each.
    std::string SlowSince(SteadyClock::time_point from, long long thresholdMs) const {
        std::lock_guard lock(m_);
        std::string slow;
        for (const Sample& sample : samples_) {
            if (sample.sent < from || sample.replyMs <= thresholdMs) continue;
            const auto at =
                std::chrono::duration_cast<std::chrono::milliseconds>(sample.sent - from);
            slow += " +" + std::to_string(at.count() / 1000.0).substr(0, 5) +
                    "s:" + std::to_string(sample.replyMs);
        }
        return slow;
    }
    std::size_t Sent() const {
        std::lock_guard lock(m_);
        return samples_.size();
    }

  private:
    struct Sample {
        SteadyClock::time_point sent;
        long long replyMs;
    };
    void Run(HWND window) {
        while (!stop_) {
            const auto sent = SteadyClock::now();
            DWORD_PTR result = 0;
            SendMessageTimeoutW(window, WM_NULL, 0, 0, SMTO_NORMAL, 20000, &result);
            const auto took =
                std::chrono::duration_cast<std::chrono::milliseconds>(SteadyClock::now() - sent);
            {
                std::lock_guard lock(m_);
                samples_.push_back({sent, took.count()});
            }
            std::this_thread::sleep_until(sent + std::chrono::milliseconds(100));
        }
    }

    mutable std::mutex m_;
    std::vector<Sample> samples_;
    std::atomic<bool> stop_{false};
    std::thread thread_;  // last: it starts once the rest is made
};

// The log checker of a program of its own on two logs: it must find no rules or settings
// "changed on fly".
void ExpectNoChangeOnTheFly(const std::string& log, const std::string& other) {
    ProgramFolder folder(L"reports_checker");
    folder.WriteIni("[Options]\r\nLanguage=English\r\n");
    RunningProgram program(folder);
    ASSERT_TRUE(program.Started());
    CheckerDriver checker(program);
    ASSERT_TRUE(checker.Open());
    checker.Pick(checker_ids::kRzButtonEdit1, log);
    checker.Pick(checker_ids::kRzButtonEdit2, other);
    const auto text = checker.CheckAndCopy();
    ASSERT_TRUE(text);
    EXPECT_TRUE(Contains(*text, L"Log from user: NHL09PKW")) << WideToUtf8(*text);
    EXPECT_FALSE(Contains(*text, L"changed on fly")) << WideToUtf8(*text);
    checker.Close();
    EXPECT_TRUE(program.CloseAndWait());
}

// A report site that holds each post for 3 s, or never answers (each post then fails at its
// 5 s deadline): the window answers at once throughout the match once the game's address
// search is done, the match's record is the working site's, the channel hears everything, and
// each post reaches the site once, in order.
struct SlowSite {
    const wchar_t* folder;
    HttpRecorder::Reply reply;
};

class SlowSiteMatch : public ReportedMatch, public ::testing::WithParamInterface<SlowSite> {};

TEST_P(SlowSiteMatch, HoldsNeitherTheWindowNorTheRecord) {
    const SlowSite& c = GetParam();
    const bool answers = c.reply == HttpRecorder::Reply::Late;
    site.Script(std::vector(100, c.reply));
    StartWithBothReportsOn(c.folder);
    ReplyProbe probe(main);
    SimulatedGame game(*folder, gamesim::Kind::Nhl09, L"nhl09_full_match.txt");
    ASSERT_TRUE(game.Started());
    // Each failed post's box is answered a second and a half after it opens.
    BoxAnswerer boxes(program->Process().pid(), 1500);
    ASSERT_TRUE(boxes.PollUntil(
        [&] { return StatusText(status, 1) == L" NHL status: Active NHL09"; }, 30000));
    const auto searched = SteadyClock::now();
    const std::wstring logs = folder->Path() + L"Logs\\";
    const auto ended = [&] {
        return Picture(main, ids::kHTTPButton) == 58 && Picture(main, ids::kIRCBotton) == 54 &&
               FilesIn(logs).size() == 4;
    };
    ASSERT_TRUE(boxes.PollUntil(ended, 120000));
    const auto endSeen =
        std::chrono::duration_cast<std::chrono::milliseconds>(SteadyClock::now() - searched);
    const MatchReports expected = ExpectedReports();
    if (answers) {
        // The posts still waiting at the end go on, 3 s each.
        EXPECT_TRUE(boxes.PollUntil(
            [&] { return site.Requests().size() == expected.fragments.size(); }, 90000));
    }
    probe.Stop();
    const long long longest = probe.Longest(searched, true);
    std::printf(
        "[ figures  ] %ls: %zu WM_NULL sent; longest reply after the search %lld ms, "
        "during it %lld ms; %zu of %zu posts reached the site by the match's end\n",
        c.folder, probe.Sent(), longest, probe.Longest(searched, false), site.Requests().size(),
        expected.fragments.size());
    std::printf("[ figures  ] the end seen at +%llds; replies over 100 ms after the search:%s\n",
                static_cast<long long>(endSeen.count() / 1000),
                probe.SlowSince(searched, 100).c_str());
    EXPECT_LE(longest, 500);

    ASSERT_TRUE(observer.WaitForCommand("QUIT", 10000));
    EXPECT_NE(observer.Commands("QUIT").front().find("NHL09 PKW IRC connection closed."),
              std::string::npos);
    EXPECT_EQ(WithoutKeepAlives(observer.Messages()), expected.lines);
    ExpectLogAndStatFiles(logs);

    if (answers) {
        EXPECT_TRUE(boxes.answered.empty());
        ExpectFragments(site.Requests(), expected.fragments);
        EXPECT_TRUE(program->CloseAndWait());
    } else {
        for (const std::string& box : boxes.answered)
            EXPECT_EQ(box, "Error: The report site 127.0.0.1 did not answer within 5 seconds");
        // Closed while posts wait: the one in flight is given its deadline, the others are
        // dropped. What got through is the match's first posts, each once, in order.
        EXPECT_TRUE(boxes.PollUntil([&] { return boxes.openNow == 0; }, 5000));
        const auto closing = SteadyClock::now();
        EXPECT_TRUE(program->CloseAndWait());
        const auto closeMs =
            std::chrono::duration_cast<std::chrono::milliseconds>(SteadyClock::now() - closing)
                .count();
        std::printf("[ figures  ] closing with a post in flight took %lld ms\n", closeMs);
        EXPECT_LE(closeMs, 5000 + 2000);
        const std::vector<std::string> through = site.Requests();
        ASSERT_GE(through.size(), 1u);
        ASSERT_LT(through.size(), expected.fragments.size());
        ExpectFragments(through, std::vector<std::string>(
                                     expected.fragments.begin(),
                                     expected.fragments.begin() + std::ptrdiff_t(through.size())));
        Sleep(1000);
        EXPECT_EQ(site.Requests().size(), through.size());
    }

    // The record: every section of the log as the working site's run wrote it (the header's
    // times differ), and the checker finds nothing changed on the fly between the two.
    const std::string log = LogIn(logs);
    const std::string working = LogIn(WorkingSiteLogs());
    ASSERT_FALSE(working.empty()) << "the working site's run (this suite's first) kept no log";
    DecodedGameLog mine, theirs;
    ASSERT_EQ(DecodeGameLog(ReadWholeFile(log).value_or(""), mine), LogDecodeOutcome::Decoded);
    ASSERT_EQ(DecodeGameLog(ReadWholeFile(working).value_or(""), theirs),
              LogDecodeOutcome::Decoded);
    for (std::size_t i = 0; i < kLogSectionCount; ++i)
        EXPECT_EQ(mine.Sections[i], theirs.Sections[i]) << "section " << i;
    ExpectNoChangeOnTheFly(log, working);
}

INSTANTIATE_TEST_SUITE_P(
    Sites, SlowSiteMatch,
    ::testing::Values(SlowSite{L"reports_late_site", HttpRecorder::Reply::Late},
                      SlowSite{L"reports_silent_site", HttpRecorder::Reply::Silence}),
    [](const auto& info) {
        return info.param.reply == HttpRecorder::Reply::Late ? "Late" : "Silent";
    });

// The form post on Winsock: a slow or silent site ends within the deadline, a redirect is
// not followed, a success's cookies come back with the next post.
TEST(LiveReports, FormPostOnWinsockKeepsItsDeadline) {
    HttpRecorder site;
    HttpFormPost post;
    post.TimeoutMs = 1000;
    using Reply = HttpRecorder::Reply;
    site.Script({Reply::OkWithCookie, Reply::Silence, Reply::SlowBody, Reply::Redirect,
                 Reply::ServerError, Reply::Ok});
    std::vector<std::string> outcomes;
    for (int i = 0; i < 6; ++i) {
        const DWORD start = GetTickCount();
        try {
            post.Post(site.Address() + "/p", {{"httpstr", "a b"}, {"httpps", ""}});
            outcomes.push_back("ok");
        } catch (const ProgramError& e) {
            outcomes.push_back(e.what());
        }
        EXPECT_LT(GetTickCount() - start, 2500u) << outcomes.back();
    }
    EXPECT_EQ(outcomes[0], "ok");
    EXPECT_NE(outcomes[1].find("did not answer within 1 seconds"), std::string::npos);
    EXPECT_NE(outcomes[2].find("did not answer within 1 seconds"), std::string::npos);
    EXPECT_NE(outcomes[3].find("a redirect"), std::string::npos);
    EXPECT_NE(outcomes[4].find("error 500"), std::string::npos);
    EXPECT_EQ(outcomes[5], "ok");
    const auto requests = site.Requests();
    ASSERT_EQ(requests.size(), 6u);
    EXPECT_EQ(HttpRecorder::Body(requests[0]), "httpstr=a+b&httpps=&");
    EXPECT_EQ(HttpRecorder::Header(requests[5], "Cookie"), "session=abc123; lang=eng");
}

}  // namespace
