#pragma once
// The program's pictures as Windows objects, made at first use and kept for the process.

#include <windows.h>

#include <commctrl.h>

// In 96-DPI units; the pictures are drawn at the system's scale.
inline constexpr int kToolPictureSize = 40;

HIMAGELIST ToolbarPictures();
HIMAGELIST DisabledToolbarPictures();
HIMAGELIST ButtonPictures();  // the same pictures, small enough for a button beside its caption
HICON ProgramIcon();
