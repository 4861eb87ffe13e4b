#pragma once
// Records the windows brought to the front, maximised.

#include <vector>

#include "platform/os/window_front.h"

class FakeWindowFront : public WindowFront {
  public:
    void ShowMaximizedInFront(WindowRef window) override { shown.push_back(window); }
    std::vector<WindowRef> shown;
};
