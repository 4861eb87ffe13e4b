#pragma once
// Text conversions at the Win32 boundary: the core's 8-bit texts (ANSI code page) and UI texts
// (UTF-8) become UTF-16 for the wide API and back.

#include <string>

std::wstring AnsiToWide(const std::string& ansi);
std::string WideToAnsi(const std::wstring& wide);
std::wstring Utf8ToWide(const std::string& utf8);
std::string WideToUtf8(const std::wstring& wide);
// Windows-1252 bytes whatever the system's code page: texts that are fixed as those bytes (the
// game's window titles) must mean the same characters on every system.
std::wstring Cp1252ToWide(const std::string& text);
