#pragma once
// A clock that stands where the test puts it and moves only when told.

#include "platform/os/clock.h"

class FakeClock : public Clock {
  public:
    LocalDateTime Now() override { return now; }
    // Moves on by whole seconds (within the day; enough for a test's match).
    void Advance(int seconds) {
        int total = (now.hour * 60 + now.minute) * 60 + now.second + seconds;
        now.hour = total / 3600 % 24;
        now.minute = total / 60 % 60;
        now.second = total % 60;
    }

    LocalDateTime now{2026, 12, 17, 20, 0, 0, 0};
};
