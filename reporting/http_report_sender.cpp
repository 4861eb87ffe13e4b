/*
 * Runs the HTTP report's posts on one detached worker thread, started by the first Hand, which
 * co-owns the shared state so it can outlive the sender. Hand queues a post under the mutex and
 * notifies; Run takes posts one at a time, calls the poster with the lock released, then records
 * any failure and calls the wake callback; TakeFailures drains the failures on the GUI thread.
 * Close marks the state closed, drops the waiting posts and waits for the post in flight until its
 * deadline plus kPastDeadline.
 */
#include "reporting/http_report_sender.h"

#include <chrono>
#include <condition_variable>
#include <deque>
#include <mutex>
#include <thread>
#include <utility>

using Clock = std::chrono::steady_clock;
using std::chrono::milliseconds;

namespace {

// A post ends a moment after its deadline has passed (the last wait returns, the socket
// closes): the close grants it this much beyond the deadline.
constexpr milliseconds kPastDeadline(200);

struct HandedPost {
    std::string url;
    std::vector<HttpFormField> fields;
};

}  // namespace

// What the sender and its thread share; it outlives the sender while the thread still runs.
struct HttpReportSender::Shared {
    std::mutex m;
    std::condition_variable changed;
    HttpPoster post;
    std::function<void()> wake;
    std::deque<HandedPost> waiting;
    std::deque<std::string> failures;
    bool threadStarted = false;
    bool closed = false;
    // Set while a post runs; WaitUntilIdle and Close wait on it.
    bool inFlight = false;
    // Set as each post starts; Close bounds its wait by it.
    Clock::time_point flightDeadline;
    milliseconds deadline{0};

    void Run();
};

void HttpReportSender::Shared::Run() {
    std::unique_lock lock(m);
    for (;;) {
        // closed is tested first, so a thread woken by Close exits without running anything.
        changed.wait(lock, [this] { return closed || !waiting.empty(); });
        if (closed) return;
        HandedPost next = std::move(waiting.front());
        waiting.pop_front();
        inFlight = true;
        flightDeadline = Clock::now() + deadline;
        // Copied under the lock so a UsePoster during a post only affects later posts; the call
        // runs unlocked so Hand and TakeFailures are not held up.
        const HttpPoster poster = post;
        lock.unlock();
        std::string failure;
        try {
            poster(next.url, next.fields);
        } catch (const std::exception& error) {
            failure = error.what();
        } catch (...) {
            failure = "The report post failed";
        }
        lock.lock();
        inFlight = false;
        std::function<void()> wakeNow;
        // After the close nobody takes failures any more.
        if (!failure.empty() && !closed) {
            // Failures are bounded like the waiting posts: the oldest is dropped.
            if (failures.size() == kMostWaitingPosts) failures.pop_front();
            failures.push_back(std::move(failure));
            wakeNow = wake;
        }
        // Wakes WaitUntilIdle and Close, which wait for inFlight to clear.
        changed.notify_all();
        if (wakeNow) {
            // The wake callback runs without the mutex, so it cannot block on TakeFailures or
            // Hand.
            lock.unlock();
            wakeNow();
            lock.lock();
        }
    }
}

HttpReportSender::HttpReportSender(int deadlineMs)
    : deadlineMs_(deadlineMs), shared_(std::make_shared<Shared>()) {
    shared_->deadline = milliseconds(deadlineMs);
    auto form = std::make_shared<HttpFormPost>();
    form->TimeoutMs = deadlineMs;
    // The lambda holds the form post by shared pointer, so the form post and its cookies last as
    // long as the poster copy in the shared state.
    shared_->post = [form](const std::string& url, const std::vector<HttpFormField>& fields) {
        form->Post(url, fields);
    };
}

HttpReportSender::~HttpReportSender() {
    Close();
}

void HttpReportSender::UsePoster(HttpPoster post) {
    std::lock_guard lock(shared_->m);
    shared_->post = std::move(post);
}

void HttpReportSender::SetWake(std::function<void()> wake) {
    std::lock_guard lock(shared_->m);
    shared_->wake = std::move(wake);
}

bool HttpReportSender::Hand(std::string url, std::vector<HttpFormField> fields) {
    std::lock_guard lock(shared_->m);
    // Refused posts are not kept; the caller learns it from false.
    if (shared_->closed || shared_->waiting.size() >= kMostWaitingPosts) return false;
    shared_->waiting.push_back({std::move(url), std::move(fields)});
    if (!shared_->threadStarted) {
        shared_->threadStarted = true;
        // The thread holds its own pointer to the shared state, which therefore outlives the
        // sender while a post still runs.
        std::thread([shared = shared_] { shared->Run(); }).detach();
    }
    shared_->changed.notify_all();
    return true;
}

std::vector<std::string> HttpReportSender::TakeFailures() {
    std::lock_guard lock(shared_->m);
    std::vector<std::string> taken(std::make_move_iterator(shared_->failures.begin()),
                                   std::make_move_iterator(shared_->failures.end()));
    shared_->failures.clear();
    return taken;
}

bool HttpReportSender::WaitUntilIdle(int timeoutMs) {
    std::unique_lock lock(shared_->m);
    return shared_->changed.wait_for(lock, milliseconds(timeoutMs), [this] {
        return shared_->waiting.empty() && !shared_->inFlight;
    });
}

bool HttpReportSender::Close() {
    std::unique_lock lock(shared_->m);
    shared_->closed = true;
    shared_->waiting.clear();
    shared_->changed.notify_all();
    if (!shared_->inFlight) return true;
    // False when the post is still running at its deadline plus 200 ms; that post then finishes
    // alone.
    return shared_->changed.wait_until(lock, shared_->flightDeadline + kPastDeadline,
                                       [this] { return !shared_->inFlight; });
}
