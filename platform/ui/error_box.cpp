#include "platform/ui/error_box.h"

#include <stdexcept>

#include "platform/os/dialogs.h"
#include "platform/os/text_codec.h"

void ShowProgramError(WindowRef owner, const std::exception& error) {
    // Error texts carry file names in the ANSI code page.
    Os().dialogs->ShowBox(owner, AnsiToUtf8(error.what()), "Error", MessageIcon::Error);
}

bool RunShowingErrors(WindowRef owner, const std::function<void()>& step) {
    try {
        step();
        return true;
    } catch (const std::exception& error) {
        ShowProgramError(owner, error);
    } catch (...) {
        ShowProgramError(owner, std::runtime_error("An unexpected error stopped the program"));
    }
    return false;
}
