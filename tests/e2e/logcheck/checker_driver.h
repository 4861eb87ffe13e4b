#pragma once
// Drives the log checker window of the running program as a user does: opened from the
// toolbar, logs picked through the open-file dialog, "Check Logs", and the result read back
// through "Copy to ClipBoard".

#include <windows.h>

#include <functional>
#include <optional>
#include <string>

#include "tests/e2e/app/program_driver.h"

class CheckerDriver {
  public:
    explicit CheckerDriver(RunningProgram& program) : program_(program) {}

    // Opens the window from the toolbar (or finds it open); false when it does not appear.
    bool Open();
    HWND Window() const { return window_; }
    void Close();

    // Picks the file through the field's browse button and the system's open-file dialog.
    void Pick(int field, const std::string& path);
    // Checks and copies: the copied text, or nullopt when nothing came within ms.
    std::optional<std::wstring> CheckAndCopy(DWORD ms = 20000);
    // Copies only: the copied text. press: what presses "Copy to ClipBoard" (a click when empty).
    std::optional<std::wstring> Copy(const std::function<void()>& press = {});
    // A box of the checker's (a #32770 window it owns), or nullptr after ms.
    HWND WaitForBox(DWORD ms);
    // The window, scrolled to the verdict, as bin\screens\<name>.bmp.
    void Screenshot(const std::wstring& name);

  private:
    RunningProgram& program_;
    HWND window_ = nullptr;
};

void PostClick(HWND window, int id);
bool Contains(const std::wstring& text, const std::wstring& part);
bool EndsWith(const std::wstring& text, const std::wstring& tail);
bool ClipboardHasAnsiText();
