#pragma once
// The views of the program's smaller windows: settings, help and "Please wait". Each is made
// the first time its window is shown, owned by the main window.

#include <windows.h>

#include <memory>

#include "platform/ui/form_view_win32.h"

class TForm4;
class THelpSupport;
class TSearchForm;

std::unique_ptr<FormView> MakeSettingsView(TForm4& form, HWND owner);
std::unique_ptr<FormView> MakeHelpView(THelpSupport& form, HWND owner);
std::unique_ptr<FormView> MakeSearchView(TSearchForm& form, HWND owner);
