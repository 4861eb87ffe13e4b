#pragma once
// Records every message box instead of showing it.

#include <functional>
#include <string>
#include <vector>

#include "platform/os/dialogs.h"

class FakeDialogs : public Dialogs {
public:
    struct Shown {
        WindowRef owner;
        std::string text;
        std::string caption;
        MessageIcon icon;
    };
    void ShowBox(WindowRef owner, const std::string& textUtf8, const std::string& captionUtf8,
                    MessageIcon icon) override;
    void Beep() override { ++beeps; }

    std::vector<Shown> shown;
    int beeps = 0;
    int open = 0;      // boxes open now
    int mostOpen = 0;  // the most boxes ever open at once
    // Runs while the box is "open", as the message loop would run timers meanwhile.
    std::function<void()> whileOpen;
};
