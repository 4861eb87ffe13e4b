#pragma once
// The view of the log checker window, made the first time the window is shown.

#include <windows.h>

#include <memory>

#include "platform/ui/form_view_win32.h"

class TForm3;

// Control ids of the window; the Windows tests drive it by them.
namespace checker_ids {
inline constexpr int kButton1 = 300;  // Check Logs
inline constexpr int kCheckmemo = 301;
inline constexpr int kButton2 = 302;  // Copy to ClipBoard
inline constexpr int kLabel1 = 303;
inline constexpr int kRzButtonEdit1 = 304;  // its browse button: 305
inline constexpr int kLabel2 = 306;
inline constexpr int kRzButtonEdit2 = 307;  // its browse button: 308
}  // namespace checker_ids

std::unique_ptr<FormView> MakeLogCheckerView(TForm3& form, HWND owner, HICON icon);
