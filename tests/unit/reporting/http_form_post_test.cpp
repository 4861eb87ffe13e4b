// The HTTP report's form post: its request bytes and encodings, and what it makes of the
// report site's answers, against a recording server on loopback (success with cookies, an
// error status, a redirect, silence, a slow body, nobody listening).
#include <gtest/gtest.h>

#include <netinet/in.h>

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <cstring>
#include <memory>
#include <mutex>
#include <thread>

#include "platform/net/name_lookup.h"
#include "platform/os/program_error.h"
#include "reporting/http_form_post.h"
#include "tests/netpeers/free_port.h"
#include "tests/netpeers/http_recorder.h"

namespace {

using namespace std::chrono;
using Reply = HttpRecorder::Reply;

// FormEncode writes a space as '+' and percent-encodes, in uppercase hex, every other byte outside
// letters and digits, including - . _ ~, CR, LF and bytes above 127. PercentEncodeQueryValue
// instead writes a space as %20 and leaves - . _ ~ as they are. FormBody ends every pair with '&',
// the last one included, and an empty value gives "name=&".
TEST(HttpFormEncoding, FormAndQueryValues) {
    EXPECT_EQ(FormEncode("a b&c"), "a+b%26c");
    EXPECT_EQ(FormEncode("aGVsbG8+/w=="), "aGVsbG8%2B%2Fw%3D%3D");
    EXPECT_EQ(FormEncode("x-._~\xE9\r\n"), "x%2D%2E%5F%7E%E9%0D%0A");
    EXPECT_EQ(FormEncode(""), "");
    EXPECT_EQ(PercentEncodeQueryValue("[a b]-c.d_e~f/\xFF"), "%5Ba%20b%5D-c.d_e~f%2F%FF");
    EXPECT_EQ(FormBody({{"httpstr", "a b&c"}, {"httpps", ""}}), "httpstr=a+b%26c&httpps=&");
}

// Accepted: a scheme in any letter case, port 80 when none is given, an empty path turned into "/"
// (also before a query) and an IPv6 host without its brackets. Refused: another scheme, an empty
// host, a port that is 0, above 65535 or left empty, a blank in the host, CR LF in the target, and
// a user part before the host.
TEST(HttpFormRequest, UrlsAreSplitOrRefused) {
    const struct {
        const char* url;
        bool ok;
        const char* host;
        int port;
        const char* target;
    } cases[] = {
        {"http://site.test/files/x.php?a=1", true, "site.test", 80, "/files/x.php?a=1"},
        {"HTTP://127.0.0.1:8080", true, "127.0.0.1", 8080, "/"},
        {"http://h?q", true, "h", 80, "/?q"},
        {"http://[::1]:81/p", true, "::1", 81, "/p"},
        {"https://site.test/", false, "", 0, ""},
        {"http://", false, "", 0, ""},
        {"http://h:0/", false, "", 0, ""},
        {"http://h:99999/", false, "", 0, ""},
        {"http://h:/", false, "", 0, ""},
        {"http://a b/", false, "", 0, ""},
        {"http://h/a\r\nX: y", false, "", 0, ""},
        {"http://user@h/", false, "", 0, ""},
    };
    for (const auto& c : cases) {
        HttpUrl url;
        ASSERT_EQ(ParseHttpUrl(c.url, url), c.ok) << c.url;
        if (!c.ok) continue;
        EXPECT_EQ(url.host, c.host) << c.url;
        EXPECT_EQ(url.port, c.port) << c.url;
        EXPECT_EQ(url.target, c.target) << c.url;
    }
}

// The request is HTTP/1.0 with fixed headers in this order, and Content-Length is the body's byte
// count (10 for "httpstr=a&"). Host carries the port only when it is not 80. A Cookie line follows
// Content-Length only when cookies are given, as the first expectation has none.
TEST(HttpFormRequest, RequestBytes) {
    HttpUrl url;
    ASSERT_TRUE(ParseHttpUrl("http://site.test/files/reports/sethhtpreport.php?channel=free", url));
    EXPECT_EQ(BuildFormPostRequest(url, "httpstr=a&", ""),
              "POST /files/reports/sethhtpreport.php?channel=free HTTP/1.0\r\n"
              "Content-Type: application/x-www-form-urlencoded\r\n"
              "Accept: text/html, */*\r\n"
              "User-Agent: Mozilla/3.0 (compatible; Indy Library)\r\n"
              "Host: site.test\r\n"
              "Content-Length: 10\r\n"
              "\r\n"
              "httpstr=a&");
    url.port = 8080;
    const std::string withCookies = BuildFormPostRequest(url, "", "a=1; b=2");
    EXPECT_NE(
        withCookies.find("Host: site.test:8080\r\nContent-Length: 0\r\nCookie: a=1; b=2\r\n\r\n"),
        std::string::npos);
}

TEST(HttpFormReply, StatusCookiesAndLength) {
    const HttpReplyHead ok = ParseHttpReplyHead(
        "HTTP/1.1 200 OK\r\nset-cookie: s=1; Path=/\r\nContent-Length: 5\r\n\r\nhello");
    EXPECT_EQ(ok.status, 200);
    EXPECT_EQ(ok.setCookies, std::vector<std::string>{"s=1; Path=/"});
    EXPECT_EQ(ok.contentLength, 5);
    // 63 counts the head through its blank line: 17 for the status line, 25 for the cookie line,
    // 19 for Content-Length and 2 for the blank line. The body "hello" is not included.
    EXPECT_EQ(ok.headSize, 63u);
    // Each of these yields status 0: a missing line end, a non-digit or four-digit status, or a
    // protocol other than HTTP.
    for (const char* bad : {"", "HTTP/1.0", "HTTP/1.0 2x0 OK\r\n\r\n", "ICY 200 OK\r\n\r\n",
                            "HTTP/1.0 2000\r\n\r\n", "\x00\xff"}) {
        EXPECT_EQ(ParseHttpReplyHead(bad).status, 0) << bad;
    }
    // The jar keeps name=value pairs per host. It drops attributes after ';' and cookies without
    // '=', and trims blanks around name and value. A later value replaces an earlier one in its
    // place, so a=3 stays ahead of b=2.
    HttpCookieJar jar;
    jar.Take("h", "a=1; Path=/");
    jar.Take("h", " b = 2 ");
    jar.Take("h", "a=3");
    jar.Take("h", "novalue");
    jar.Take("other", "c=4");
    EXPECT_EQ(jar.HeaderFor("h"), "a=3; b=2");
    EXPECT_EQ(jar.HeaderFor("nobody"), "");
    // 100 cookies of about 104 characters each would make a header over 10000 bytes, so the bound
    // of 3520 shows the jar limits what it keeps for one host.
    for (int i = 0; i < 100; ++i)
        jar.Take("h", "n" + std::to_string(i) + "=" + std::string(100, 'v'));
    EXPECT_LT(jar.HeaderFor("h").size(), 32u * 110u);
}

// The error a post raises, "" when it succeeded.
std::string PostError(HttpFormPost& post, const std::string& url) {
    // Only ProgramError is caught; any other exception escapes and fails the test.
    try {
        post.Post(url, {{"httpstr", "a b&c"}, {"httpps", "c2VjcmV0"}});
    } catch (const ProgramError& e) {
        return e.what();
    }
    return "";
}

TEST(HttpFormPostLive, PostsTheFormAndSendsTheSiteCookiesBack) {
    HttpRecorder site;
    // The first reply sets the site's cookies, so only the second request may carry a Cookie
    // header; Host includes the port because the recorder does not listen on 80.
    site.Script({Reply::OkWithCookie, Reply::Ok});
    HttpFormPost post;
    const std::string url = site.Address() + "/files/reports/sethhtpreport.php?channel=free";
    EXPECT_EQ(PostError(post, url), "");
    EXPECT_EQ(PostError(post, url), "");
    const auto requests = site.Requests();
    ASSERT_EQ(requests.size(), 2u);
    EXPECT_EQ(requests[0].substr(0, requests[0].find("\r\n")),
              "POST /files/reports/sethhtpreport.php?channel=free HTTP/1.0");
    EXPECT_EQ(HttpRecorder::Body(requests[0]), "httpstr=a+b%26c&httpps=c2VjcmV0&");
    EXPECT_EQ(HttpRecorder::Header(requests[0], "Cookie"), "");
    EXPECT_EQ(HttpRecorder::Header(requests[1], "Cookie"), "session=abc123; lang=eng");
    EXPECT_EQ(HttpRecorder::Header(requests[1], "Host"),
              "127.0.0.1:" + std::to_string(site.Port()));
}

TEST(HttpFormPostLive, FailuresRaiseAClearErrorWithinTheDeadline) {
    HttpRecorder site;
    HttpFormPost post;
    // With a 1000 ms deadline the error texts read "1 seconds", and each failing post must end
    // within 2000 ms.
    post.TimeoutMs = 1000;
    const struct {
        Reply reply;
        const char* error;
    } cases[] = {
        {Reply::ServerError, "answered with the error 500"},
        {Reply::Redirect, "answered 302, a redirect"},
        {Reply::Silence, "did not answer within 1 seconds"},
        {Reply::SlowBody, "did not answer within 1 seconds"},
    };
    for (const auto& c : cases) {
        site.Script({c.reply});
        const auto start = steady_clock::now();
        const std::string error = PostError(post, site.Address() + "/p");
        EXPECT_LT(steady_clock::now() - start, milliseconds(2000));
        EXPECT_NE(error.find(c.error), std::string::npos) << error;
        // The form's values are never part of what the user is shown.
        EXPECT_EQ(error.find("c2VjcmV0"), std::string::npos);
    }
    // The redirect was not followed: one request per post, none elsewhere.
    EXPECT_EQ(site.Requests().size(), 4u);

    // This port must give the error for a site that cannot be reached. The https URL after it is
    // refused before any connection, as in UrlsAreSplitOrRefused.
    const std::uint16_t closed = FreeLoopbackPort();
    EXPECT_NE(PostError(post, "http://127.0.0.1:" + std::to_string(closed) + "/")
                  .find("cannot be reached"),
              std::string::npos);
    EXPECT_NE(PostError(post, "https://127.0.0.1/").find("not an http://"), std::string::npos);
}

// A lookup that never ends takes its part of the deadline, and no more.
TEST(HttpFormPostLive, AHostNameIsLookedUpWithinTheDeadline) {
    HttpRecorder site;
    site.Script({Reply::Ok});
    // The test's resolver: "report.test" is the recorder on loopback at once; any other name
    // hangs until the test lets it go. It owns what it uses, as it may outlive the post.
    struct Gate {
        std::mutex lock;
        std::condition_variable opened;
        bool open = false;
        std::atomic<int> waiting{0};
    };
    const auto gate = std::make_shared<Gate>();
    // Replaces name lookup while resolver lives. The lambda holds gate through a shared_ptr, so a
    // lookup still blocked after the test ends keeps the gate alive.
    net::ScopedNameResolver resolver([gate](const std::string& host, std::uint16_t port,
                                            std::vector<net::HostAddress>& out) {
        if (host == "report.test") {
            sockaddr_in address{};
            address.sin_family = AF_INET;
            // Socket address fields are in network byte order, so the port and the loopback
            // address go through htons and htonl.
            address.sin_port = htons(port);
            address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
            // Each result carries the family, socket type, protocol and the raw sockaddr bytes.
            out.push_back({AF_INET, SOCK_STREAM, 0,
                           std::string(reinterpret_cast<const char*>(&address), sizeof address)});
            return true;
        }
        // Counts the lookups blocked at the gate, so the test can see that one is still under way
        // after the post gave up.
        ++gate->waiting;
        std::unique_lock<std::mutex> hold(gate->lock);
        gate->opened.wait(hold, [&] { return gate->open; });
        --gate->waiting;
        return false;
    });
    HttpFormPost post;
    post.TimeoutMs = 1000;
    const std::string port = std::to_string(site.Port());
    EXPECT_EQ(PostError(post, "http://report.test:" + port + "/p"), "");
    ASSERT_EQ(site.Requests().size(), 1u);
    EXPECT_EQ(HttpRecorder::Header(site.Requests()[0], "Host"), "report.test:" + port);

    const auto start = steady_clock::now();
    const std::string error = PostError(post, "http://hanging.test/p");
    const auto waited = steady_clock::now() - start;
    EXPECT_EQ(error, "The report site hanging.test did not answer within 1 seconds");
    // The post returns at its deadline while the lookup stays blocked, so ending the post does not
    // wait for the lookup.
    EXPECT_GE(waited, milliseconds(990));
    EXPECT_LT(waited, milliseconds(2000));
    EXPECT_EQ(gate->waiting, 1);  // the lookup itself is still under way

    {
        // open is set under the lock, so a waiting lookup cannot miss it between checking its
        // predicate and going to sleep.
        const std::lock_guard<std::mutex> hold(gate->lock);
        gate->open = true;
    }
    gate->opened.notify_all();
    // Polls up to 200 times, 10 ms apart, for the released lookup to return false and leave the
    // gate.
    for (int i = 0; i < 200 && gate->waiting > 0; ++i)
        std::this_thread::sleep_for(milliseconds(10));
    EXPECT_EQ(gate->waiting, 0);
}

}  // namespace
