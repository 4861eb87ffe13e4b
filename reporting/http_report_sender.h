#pragma once
// The HTTP report's sender: a report site that is slow or down must not hold the GUI thread,
// whose ticks make the match's record. Each post is handed over the moment the caller has
// formed it and the caller goes on at once; one thread of the sender's own posts them one at a
// time in the order they were handed over, each under the form post's deadline, and never
// tries one again. The text of a failed post is queued for the GUI thread, which the sender
// wakes to take it, in the order the failures arose. The thread holds only what the sender
// owns (the posts, the site's cookies), never the program's state.
//
// The posts waiting are bounded (kMostWaitingPosts): past the bound a post is refused and the
// caller reports it. Closing drops the posts still waiting and waits for the one in flight no
// longer than its deadline; a post that outlives the wait ends alone and is forgotten.

#include <cstddef>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "reporting/http_form_post.h"

// One match hands over at most its header, four period lines (second, third, overtime,
// shootout), one event row per change of the summary (which grows to at most 1,024 events,
// the summary walk's own bound) and its end: 1,030 posts. Twice that leaves room for one
// match's posts still waiting behind a dead site when the next match begins; memory stays a
// few megabytes at the most (a fragment is a table row of short cells).
inline constexpr std::size_t kMostWaitingPosts = 2048;

// Posts one report; raises ProgramError when it fails. It must end within the sender's
// deadline: the sender's close waits no longer. It runs on the sender's thread and may outlive
// the sender (after a close that stopped waiting), so it must own what it uses.
using HttpPoster =
    std::function<void(const std::string& url, const std::vector<HttpFormField>& fields)>;

class HttpReportSender {
  public:
    // Posts through an HttpFormPost of the sender's own with deadlineMs as its limit; that form
    // post keeps the site's cookies for as long as the thread lives.
    explicit HttpReportSender(int deadlineMs = 5000);
    // Closes (see Close).
    ~HttpReportSender();
    HttpReportSender(const HttpReportSender&) = delete;
    HttpReportSender& operator=(const HttpReportSender&) = delete;

    // Puts post in place of the form post, for the posts that have not begun yet.
    void UsePoster(HttpPoster post);
    // Called on the sender's thread after a failure is queued: it must only wake the GUI thread
    // (post a message), never take the failure there.
    void SetWake(std::function<void()> wake);

    // Hands one post over and returns at once: false, and nothing kept, when kMostWaitingPosts
    // already wait or the sender is closed.
    bool Hand(std::string url, std::vector<HttpFormField> fields);
    // GUI thread: the failures' texts, oldest first, each once.
    std::vector<std::string> TakeFailures();
    // Waits up to timeoutMs until every post handed over has ended (true) — for callers
    // without a message loop, such as tests.
    bool WaitUntilIdle(int timeoutMs);
    // Refuses further posts, drops those waiting, and waits for the post in flight until its
    // deadline at the most. True when no post is left running.
    bool Close();

    int DeadlineMs() const { return deadlineMs_; }

    struct Shared;

  private:
    int deadlineMs_;
    std::shared_ptr<Shared> shared_;
};
