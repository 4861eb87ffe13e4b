#pragma once
// The display's scale for the program's windows: the system's DPI, taken once for the process
// (the program tells Windows it scales itself, so the DPI stays the same while it runs).

#include <windows.h>

#include "platform/ui/display_scale.h"

const DisplayScale& SystemScale();

// The size of a window whose client area is `units` wide and high, with the frame of its style
// at the system's DPI.
SIZE FrameForClient(int widthUnits, int heightUnits, DWORD style, DWORD exStyle);

// The size of a window laid out as `widthUnits` x `heightUnits` outside, frame included, at 96
// DPI: the client area that leaves at 96 DPI, scaled, in the frame of its style at the system's
// DPI (at 96 DPI the size as it stands).
SIZE FrameForOuter(int widthUnits, int heightUnits, DWORD style, DWORD exStyle);
