#pragma once
// Puts the Win32 implementations of every service in place; the program calls it first thing.

void InstallWin32Services();
