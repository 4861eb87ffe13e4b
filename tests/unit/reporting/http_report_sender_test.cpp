// The HTTP report's sender: its posts in the order handed over with the site's cookies, the
// failures handed back in order, the bound on the posts waiting, and what a close waits for.
#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <thread>

#include "platform/os/program_error.h"
#include "reporting/http_report_sender.h"
#include "tests/netpeers/http_recorder.h"
#include "tests/unit/reporting/held_poster.h"

namespace {

using namespace std::chrono;
using Reply = HttpRecorder::Reply;

std::vector<HttpFormField> Fields(const std::string& fragment) {
    return {{"httpstr", fragment}, {"httpps", ""}};
}

// Post "1" begun and held, post "2" waiting behind it.
void OneInFlightOneWaiting(HttpReportSender& sender, HeldPoster& held) {
    sender.UsePoster(held.Poster());
    ASSERT_TRUE(sender.Hand("http://site.test/", Fields("1")));
    ASSERT_TRUE(sender.Hand("http://site.test/", Fields("2")));
    ASSERT_TRUE(held.WaitEntered(1, 5000));
}

long long MsSince(steady_clock::time_point start) {
    return duration_cast<milliseconds>(steady_clock::now() - start).count();
}

TEST(HttpReportSender, PostsInOrderWithTheCookiesAndHandsTheFailuresBackInOrder) {
    HttpRecorder site;
    site.Script({Reply::OkWithCookie, Reply::ServerError, Reply::Ok, Reply::Redirect, Reply::Ok});
    HttpReportSender sender;
    std::atomic<int> wakes{0};
    sender.SetWake([&] { ++wakes; });
    for (const char* fragment : {"1", "2", "3", "4", "5"})
        ASSERT_TRUE(sender.Hand(site.Address() + "/r?m=" + fragment, Fields(fragment)));
    ASSERT_TRUE(sender.WaitUntilIdle(10000));

    const std::vector<std::string> requests = site.Requests();
    ASSERT_EQ(requests.size(), 5u);
    for (std::size_t i = 0; i < requests.size(); ++i) {
        const std::string n = std::to_string(i + 1);
        EXPECT_EQ(requests[i].substr(0, requests[i].find("\r\n")), "POST /r?m=" + n + " HTTP/1.0");
        EXPECT_EQ(HttpRecorder::Body(requests[i]), "httpstr=" + n + "&httpps=&");
        // The cookies the first reply set come back with every later post.
        EXPECT_EQ(HttpRecorder::Header(requests[i], "Cookie"),
                  i == 0 ? "" : "session=abc123; lang=eng");
    }
    EXPECT_EQ(sender.TakeFailures(),
              (std::vector<std::string>{
                  "The report site 127.0.0.1 answered with the error 500",
                  "The report site 127.0.0.1 answered 302, a redirect: the report is not sent "
                  "elsewhere",
              }));
    EXPECT_EQ(wakes, 2);
    EXPECT_TRUE(sender.TakeFailures().empty());
}

TEST(HttpReportSender, WaitingPostsAreBoundedAndNoneIsLostBelowTheBound) {
    HeldPoster held;
    HttpReportSender sender;
    sender.UsePoster(held.Poster());
    ASSERT_TRUE(sender.Hand("http://site.test/", Fields("0")));
    ASSERT_TRUE(held.WaitEntered(1, 5000));
    // The one in flight does not count: kMostWaitingPosts wait behind it.
    for (std::size_t i = 1; i <= kMostWaitingPosts; ++i)
        ASSERT_TRUE(sender.Hand("http://site.test/", Fields(std::to_string(i)))) << i;
    EXPECT_FALSE(sender.Hand("http://site.test/", Fields("over")));
    held.Release();
    ASSERT_TRUE(sender.WaitUntilIdle(10000));
    const std::vector<std::string> posted = held.Posted();
    ASSERT_EQ(posted.size(), kMostWaitingPosts + 1);
    for (std::size_t i = 0; i < posted.size(); ++i)
        ASSERT_EQ(posted[i], std::to_string(i));
    // Room again once they have gone.
    EXPECT_TRUE(sender.Hand("http://site.test/", Fields("again")));
    EXPECT_TRUE(sender.WaitUntilIdle(5000));
}

// The close drops what waits, and waits for the post in flight until the post's deadline at
// the most: a site that never answers, a post that ignores its deadline, a post that ends in
// time.
TEST(HttpReportSender, CloseWaitsForThePostInFlightAtMostItsDeadline) {
    constexpr int kDeadline = 1000;
    {
        HttpRecorder site;
        site.Script({Reply::Silence, Reply::Silence, Reply::Silence});
        HttpReportSender sender(kDeadline);
        for (const char* fragment : {"1", "2", "3"})
            ASSERT_TRUE(sender.Hand(site.Address(), Fields(fragment)));
        ASSERT_TRUE(site.WaitForRequests(1, 5000));
        const auto start = steady_clock::now();
        sender.Close();
        EXPECT_LE(MsSince(start), kDeadline + 300);
        EXPECT_FALSE(sender.Hand(site.Address(), Fields("after")));
        std::this_thread::sleep_for(milliseconds(300));
        EXPECT_EQ(site.Requests().size(), 1u);
    }
    {
        // The stand-in ignores the deadline: the close stops waiting at it all the same.
        HeldPoster held;
        HttpReportSender sender(kDeadline);
        ASSERT_NO_FATAL_FAILURE(OneInFlightOneWaiting(sender, held));
        const auto start = steady_clock::now();
        EXPECT_FALSE(sender.Close());
        EXPECT_GE(MsSince(start), kDeadline - 300);
        EXPECT_LE(MsSince(start), kDeadline + 300);
        held.Release();
        std::this_thread::sleep_for(milliseconds(100));
        EXPECT_EQ(held.Posted(), std::vector<std::string>{"1"});
        EXPECT_EQ(held.Entered(), 1);
    }
    {
        HeldPoster held;
        HttpReportSender sender(kDeadline);
        ASSERT_NO_FATAL_FAILURE(OneInFlightOneWaiting(sender, held));
        std::thread release([&] {
            std::this_thread::sleep_for(milliseconds(100));
            held.Release();
        });
        EXPECT_TRUE(sender.Close());
        release.join();
        EXPECT_EQ(held.Posted(), std::vector<std::string>{"1"});
    }
}

}  // namespace
