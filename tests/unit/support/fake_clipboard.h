#pragma once
// A clipboard that keeps the last text given to it, or refuses every text when told to.

#include <optional>

#include "platform/os/clipboard.h"

class FakeClipboard : public Clipboard {
  public:
    bool SetText(WindowRef owner, const std::string& textUtf8) override {
        if (refuse) return false;
        text = textUtf8;
        lastOwner = owner;
        return true;
    }

    std::optional<std::string> text;
    WindowRef lastOwner = 0;
    bool refuse = false;
};
