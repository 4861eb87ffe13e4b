#pragma once
// A stand-in for the report site's post that holds every post until the test releases it, and
// then posts it through a real form post (to a recorder) or merely keeps it. It owns what the
// sender's thread uses, so a post that outlives the test's wait ends safely on its own.

#include <chrono>
#include <condition_variable>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

#include "reporting/http_report_sender.h"

class HeldPoster {
  public:
    // through: a real form post every released post goes through; none keeps them only.
    explicit HeldPoster(std::shared_ptr<HttpFormPost> through = nullptr)
        : state_(std::make_shared<State>()) {
        state_->through = std::move(through);
    }

    HttpPoster Poster() const {
        return [state = state_](const std::string& url, const std::vector<HttpFormField>& fields) {
            std::unique_lock lock(state->m);
            ++state->entered;
            state->changed.notify_all();
            state->changed.wait(lock, [&] { return state->released; });
            state->posted.push_back(fields.empty() ? "" : fields.front().value);
            lock.unlock();
            if (state->through) state->through->Post(url, fields);
        };
    }
    void Release() {
        std::lock_guard lock(state_->m);
        state_->released = true;
        state_->changed.notify_all();
    }
    // Waits up to timeoutMs until count posts have begun.
    bool WaitEntered(int count, int timeoutMs) {
        std::unique_lock lock(state_->m);
        return state_->changed.wait_for(lock, std::chrono::milliseconds(timeoutMs),
                                        [&] { return state_->entered >= count; });
    }
    int Entered() const {
        std::lock_guard lock(state_->m);
        return state_->entered;
    }
    // The first field's value of every post released, in the order they were posted.
    std::vector<std::string> Posted() const {
        std::lock_guard lock(state_->m);
        return state_->posted;
    }

  private:
    struct State {
        mutable std::mutex m;
        std::condition_variable changed;
        bool released = false;
        int entered = 0;
        std::vector<std::string> posted;
        std::shared_ptr<HttpFormPost> through;
    };
    std::shared_ptr<State> state_;
};
