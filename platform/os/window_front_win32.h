/*
 * Declares the Win32 implementation that maximizes a window and brings it forward.
 */
#pragma once

#include "platform/os/window_front.h"

class Win32WindowFront : public WindowFront {
  public:
    void ShowMaximizedInFront(WindowRef window) override;
};
