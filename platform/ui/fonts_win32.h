#pragma once
// The fonts of the program's windows, made once and kept for the process.

#include <windows.h>

// The windows' sans-serif font at the given character height in pixels at 96 DPI (shown at the
// system's DPI).
HFONT UiFont(int pixels = 11);
