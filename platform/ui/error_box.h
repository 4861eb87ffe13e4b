#pragma once
// The program's default error box: an error that ended an action (a failed settings write, a
// file that cannot be written) is shown to the user with its text, and the program goes on.

#include <exception>

#include "platform/os/os_services.h"

void ShowProgramError(WindowRef owner, const std::exception& error);
