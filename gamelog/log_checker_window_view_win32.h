#pragma once
// The view of the log checker window, made the first time the window is shown.

#include <windows.h>

#include <memory>

#include "platform/ui/form_view_win32.h"

class TForm3;

std::unique_ptr<FormView> MakeLogCheckerView(TForm3& form, HWND owner, HICON icon);
