#pragma once
// Modal message boxes. Texts cross this interface as UTF-8, so the program's fixed Cyrillic
// texts show as Cyrillic on any system.

#include <string>

#include "platform/os/os_services.h"

enum class MessageIcon { None, Information, Error, Warning };

class Dialogs {
public:
    virtual ~Dialogs() = default;
    // Shows a modal box with one OK button and returns when the user has closed it.
    virtual void ShowBox(WindowRef owner, const std::string& textUtf8,
                            const std::string& captionUtf8, MessageIcon icon) = 0;
    // The system's default sound, the only signal of some failures (a log that cannot be read).
    virtual void Beep() = 0;
};
