/*
 * Declares Win32Dialogs, the Dialogs implementation through the Win32 API.
 */
#pragma once

#include "platform/os/dialogs.h"

class Win32Dialogs : public Dialogs {
public:
    void ShowBox(WindowRef owner, const std::string& textUtf8, const std::string& captionUtf8,
                    MessageIcon icon) override;
    void Beep() override;
};
