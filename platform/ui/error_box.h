#pragma once
// The program's default error box: an error that ended an action (a failed settings write, a
// file that cannot be written) is shown to the user with its text, and the program goes on.

#include <exception>
#include <functional>

#include "platform/os/os_services.h"

void ShowProgramError(WindowRef owner, const std::exception& error);

// Runs a step that no window's event guards (the program's start): an error it raises is shown
// in the error box, owned by owner, and gives false; true when the step ran through.
bool RunShowingErrors(WindowRef owner, const std::function<void()>& step);
