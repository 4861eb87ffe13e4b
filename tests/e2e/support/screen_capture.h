#pragma once

#include <windows.h>

#include <string>

// Writes the whole screen, or one window's rectangle of it, as a 24-bit BMP file.
bool CaptureToBmp(const std::wstring& path, HWND window = nullptr);

// The room between a control's text (its dark pixels on the screen) and the nearer of its left
// and right edges, in pixels; -1 when no text shows.
int TextMargin(HWND control);
// The least of that room for a caption that does not touch its button's frame.
inline constexpr int kLeastTextMargin = 6;
