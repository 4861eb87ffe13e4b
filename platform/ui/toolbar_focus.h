#pragma once
// Which button of a toolbar has the keyboard focus. The toolbar is one tab stop; inside it the
// arrow keys move the focus among the buttons that can be pressed, as the arrow keys move among
// a group of options. Disabled buttons are passed over; nothing wraps round.

#include <vector>

enum class ToolbarKey { Left, Right, Home, End };

// The button that has the focus after a key, from `focused`; `enabled` holds one entry per
// button. -1 when no button can be pressed.
int MoveToolbarFocus(const std::vector<bool>& enabled, int focused, ToolbarKey key);

// The button that takes the focus when the toolbar gets it or when the buttons change: the one
// that had it while it can still be pressed, else the nearest one after it, else the nearest one
// before it; -1 when none can be pressed.
int SettleToolbarFocus(const std::vector<bool>& enabled, int focused);
