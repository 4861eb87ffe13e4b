#pragma once
// The program's default error box: an error that ended an action (a failed settings write, a
// file that cannot be written) is shown to the user with its text, and the program goes on.
//
// One box at a time: the box's message loop keeps the timers and the other windows' events
// running, and an error they raise while a box is open opens no second box. An error with the
// text of the open box or of one already waiting is dropped; another waits, and is shown when
// the open box has closed. At most kMostWaitingErrors texts wait: past that, the oldest waiting
// text gives way to the new one, so that the latest errors are the ones the user sees.

#include <cstddef>
#include <exception>
#include <functional>

#include "platform/os/os_services.h"

inline constexpr std::size_t kMostWaitingErrors = 8;

// Shows error in the error box owned by owner, under the rule above; several errors at once
// (ProgramErrors) all enter the queue before the first of them is shown, in their order.
void ShowProgramError(WindowRef owner, const std::exception& error);

// Runs a step that no window's event guards (the program's start): an error it raises is shown
// in the error box, owned by owner, and gives false; true when the step ran through.
bool RunShowingErrors(WindowRef owner, const std::function<void()>& step);
