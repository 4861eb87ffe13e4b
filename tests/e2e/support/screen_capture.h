#pragma once

#include <windows.h>

#include <string>

// Writes the whole screen, or one window's rectangle of it, as a 24-bit BMP file.
bool CaptureToBmp(const std::wstring& path, HWND window = nullptr);
