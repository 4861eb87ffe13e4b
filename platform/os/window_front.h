#pragma once
// Handing the screen to another program's window.

#include "platform/os/os_services.h"

class WindowFront {
  public:
    virtual ~WindowFront() = default;
    // Maximises the top-level window and brings it to the front; nothing for 0 or a window
    // that is gone.
    virtual void ShowMaximizedInFront(WindowRef window) = 0;
};
