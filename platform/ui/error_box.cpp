#include "platform/ui/error_box.h"

#include "platform/os/dialogs.h"
#include "platform/os/text_codec.h"

void ShowProgramError(WindowRef owner, const std::exception& error) {
    // Error texts carry file names in the ANSI code page.
    Os().dialogs->ShowBox(owner, AnsiToUtf8(error.what()), "Error", MessageIcon::Error);
}
