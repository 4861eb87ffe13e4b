// The real program, started from a folder of its own and closed as a user would.
#include <gtest/gtest.h>
#include <windows.h>

#include <string>

#include "platform/os/wide_text_win32.h"
#include "tests/e2e/app/program_driver.h"
#include "tests/e2e/support/screen_capture.h"

namespace {

TEST(Program, StartsShowsItsWindowAndCloses) {
    ProgramFolder folder(L"smoke");
    RunningProgram program(folder);
    ASSERT_TRUE(program.Started()) << "main window did not appear";
    EXPECT_TRUE(IsWindowVisible(program.Main()));
    Sleep(300);
    CreateDirectoryW((ExeFolder() + L"screens").c_str(), nullptr);
    EXPECT_TRUE(CaptureToBmp(ExeFolder() + L"screens\\program_main.bmp", program.Main()));
    EXPECT_TRUE(program.CloseAndWait());
}

// Start-up cannot make the main window: the error box says so, and the program ends with
// exit code 1 once it has been answered.
TEST(Program, AWindowThatCannotBeMadeEndsTheStartInTheErrorBox) {
    HMODULE hooks = LoadLibraryW((ExeFolder() + L"refuse_window_hook.dll").c_str());
    ASSERT_NE(hooks, nullptr);
    const auto refuse = reinterpret_cast<HOOKPROC>(
        reinterpret_cast<void*>(GetProcAddress(hooks, "RefuseMainWindow")));
    HHOOK hook = SetWindowsHookExW(WH_CBT, refuse, hooks, 0);
    ASSERT_NE(hook, nullptr);
    ProgramFolder folder(L"no_window");
    ChildProcess program;
    ASSERT_TRUE(program.Start(folder.Exe(), L"", folder.Path()));
    HWND box = WaitForClass(program.pid(), L"#32770", 20000);
    UnhookWindowsHookEx(hook);
    ASSERT_NE(box, nullptr);
    EXPECT_EQ(WindowText(box), L"Error");
    wchar_t text[512] = {};
    GetDlgItemTextW(box, 0xFFFF, text, 512);  // the box's message
    EXPECT_NE(std::wstring(text).find(L"main window could not be created"), std::wstring::npos)
        << WideToAnsi(text);
    PostMessageW(box, WM_COMMAND, IDOK, 0);
    DWORD code = 0;
    EXPECT_TRUE(program.WaitExit(10000, &code));
    EXPECT_EQ(code, 1u);
    FreeLibrary(hooks);
}

}  // namespace
