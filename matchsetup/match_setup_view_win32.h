#pragma once
// The view of the online match setup window, made the first time the window is shown.

#include <windows.h>

#include <memory>

#include "platform/ui/form_view_win32.h"

class TTweakForm1;

std::unique_ptr<FormView> MakeTweakView(TTweakForm1& form, HWND owner, HICON icon);
