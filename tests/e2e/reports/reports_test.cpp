// The real program's live reports under Wine: with both toolbar toggles on, a whole simulated
// match reaches the IRC channel (ngircd on 127.0.0.1:6667, watched by an observer) and the
// report site (a recorder inside this test) with exactly the report's lines and fragments in
// order, and both toggles are off after the match.
#include <gtest/gtest.h>
#include <windows.h>

#include <commctrl.h>

#include "app/control_ids.h"
#include "platform/os/program_error.h"
#include "reporting/http_form_post.h"
#include "tests/e2e/app/game_driver.h"
#include "tests/e2e/app/program_driver.h"
#include "tests/netpeers/http_recorder.h"
#include "tests/netpeers/irc_observer.h"

namespace {

const std::string C = "\x03";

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

TEST(LiveReports, WholeMatchWithBothReportsOn) {
    HttpRecorder site;
    IrcObserver observer;
    ASSERT_TRUE(observer.Start("127.0.0.1", 6667, "watcher", "#nhl", "irc.puckwarden.test", 15000));

    ProgramFolder folder(L"reports");
    folder.WriteIni(
        "[Options]\r\nLanguage=English\r\nIRCServer=127.0.0.1\r\nIRCChannel=#nhl\r\n"
        "IRCNick=NHL09PKW\r\nHTTPChannel=free\r\nHTTPPass=c2VjcmV0\r\n"
        "ReportHost=" +
        site.Address() + "\r\n");
    RunningProgram program(folder);
    ASSERT_TRUE(program.Started());
    HWND main = program.Main();
    HWND status = GetDlgItem(main, ids::kStatusBar1);

    ClickToolbar(main, ids::kIRCBotton);
    ASSERT_TRUE(WaitUntil([&] { return StatusText(status, 3) == L"IRC: joined"; }, 20000));
    ClickToolbar(main, ids::kHTTPButton);
    ASSERT_TRUE(WaitUntil([&] { return Picture(main, ids::kHTTPButton) == 56; }, 5000));
    EXPECT_EQ(Picture(main, ids::kIRCBotton), 56);

    SimulatedGame game(folder, gamesim::Kind::Nhl09, L"nhl09_full_match.txt");
    ASSERT_TRUE(game.Started());
    // The match lasts 36 steps of a second; its end switches both reports off.
    ASSERT_TRUE(WaitUntil([&] { return Picture(main, ids::kHTTPButton) == 58; }, 90000));
    EXPECT_TRUE(WaitUntil([&] { return Picture(main, ids::kIRCBotton) == 54; }, 5000));
    EXPECT_EQ(StatusText(status, 3), L"IRC: disconnected");
    ASSERT_TRUE(observer.WaitForCommand("QUIT", 10000));
    EXPECT_NE(observer.Commands("QUIT").front().find("NHL09 PKW IRC connection closed."),
              std::string::npos);

    // The keep-alives fall between the other lines wherever their timer fires.
    std::vector<std::string> lines;
    int keepAlives = 0;
    for (const std::string& message : observer.Messages()) {
        if (message.empty()) {
            ++keepAlives;
        } else {
            lines.push_back(message);
        }
    }
    EXPECT_GE(keepAlives, 2);
    const std::string frame = "<<<< " + std::string(41, '*') + " >>>";
    // Joined before the game ran: the banner has no game kind's line.
    const std::vector<std::string> expected = {
        frame,
        "<<<< ------ NHL - Tools, Patches, Modes ------ >>>",
        frame,
        C + "9" + std::string(17, '*') + " NHL09 Game on " + std::string(18, '*'),
        C + "5DET vs TOR",
        "  Period  Time  Goal/Penalty  Team  Player Name  Note",
        "1st Period started",
        "2nd Period started",
        "3rd Period started",
        "Final score: DET[3] - [2]TOR",
        C + "9" + std::string(19, '*') + " Game over " + std::string(21, '*'),
    };
    EXPECT_EQ(lines, expected);

    const std::vector<std::string> requests = site.Requests();
    ASSERT_EQ(requests.size(), 4u);
    EXPECT_EQ(requests[0].substr(0, requests[0].find("\r\n")),
              "POST /files/reports/sethhtpreport.php?channel=free&match=%5BLiveDesk-NHL09PKW%5D-"
              "DET_vs_TOR HTTP/1.0");
    for (const std::string& request : requests)
        EXPECT_NE(HttpRecorder::Body(request).find("&httpps=c2VjcmV0&"), std::string::npos);
    const std::string header = Fragment(requests[0]);
    ASSERT_GT(header.size(), 17u);
    EXPECT_EQ(header.substr(17),
              "<br><br>NHL Report Bot<br><br><font color=\"red\">NHL 09 Game on</font><br><br>DET "
              "vs TOR<br><table border=\"1\"><tr><td>Period</td><td>Time</td><td>Goal/Penalty</"
              "td><td>Team</td><td>Player Name</td><td>Note</td></tr><tr><td><font "
              "color=\"red\">1st Period started</font></td></tr>");
    EXPECT_EQ(Fragment(requests[1]),
              "<tr><td><font color=\"red\">2nd Period started</font></td></tr>");
    EXPECT_EQ(Fragment(requests[2]),
              "<tr><td><font color=\"red\">3rd Period started</font></td></tr>");
    EXPECT_EQ(Fragment(requests[3]),
              "</table><br>Final score: DET[3] - [2]TOR<br><br><font color=\"red\">Game "
              "over</font>");

    EXPECT_TRUE(program.CloseAndWait());
}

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
