#pragma once
// The clipboard through the Win32 API: Unicode text and 8-bit text in the system's code page.

#include "platform/os/clipboard.h"

class Win32Clipboard : public Clipboard {
  public:
    bool SetText(WindowRef owner, const std::string& textUtf8) override;
};
