#pragma once
// The system clipboard, for text the user copies out of the program. Texts cross as UTF-8; the
// clipboard gets them both as Unicode text and as 8-bit text in the system's code page, so
// characters of another alphabet survive for programs that take the Unicode form.

#include <string>

#include "platform/os/os_services.h"

class Clipboard {
  public:
    virtual ~Clipboard() = default;
    // Replaces the clipboard's content with the text; false when the clipboard could not be
    // opened or refused the text (nothing is copied then).
    virtual bool SetText(WindowRef owner, const std::string& textUtf8) = 0;
};
