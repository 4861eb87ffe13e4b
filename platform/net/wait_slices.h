#pragma once
// A point in time a wait must not pass, and the slices a cancellable wait is cut into.

#include <algorithm>
#include <chrono>

namespace net {

class Deadline {
  public:
    explicit Deadline(int timeoutMs)
        : end_(std::chrono::steady_clock::now() + std::chrono::milliseconds(timeoutMs)) {}
    bool Passed() const { return std::chrono::steady_clock::now() >= end_; }
    // Milliseconds left, at least 0.
    int Remaining() const {
        const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(
            end_ - std::chrono::steady_clock::now());
        return int(std::max<long long>(0, left.count()));
    }
    // The next wait of a loop that looks at a stop mark between waits.
    int Slice() const { return std::min(Remaining(), kSliceMs); }

    static constexpr int kSliceMs = 50;

  private:
    std::chrono::steady_clock::time_point end_;
};

}  // namespace net
