// The real program, started and closed as a user would.
#include <gtest/gtest.h>
#include <windows.h>

#include "tests/e2e/support/screen_capture.h"
#include "tests/e2e/support/win_process.h"

namespace {

const wchar_t kMainTitle[] = L"NHL09 Puckwarden v1.0";

TEST(Program, StartsShowsItsWindowAndCloses) {
    ChildProcess program;
    ASSERT_TRUE(program.Start(ExeFolder() + L"Puckwarden.exe"));
    HWND main = WaitForWindow(kMainTitle, 20000);
    ASSERT_NE(main, nullptr) << "main window did not appear";
    EXPECT_TRUE(IsWindowVisible(main));
    Sleep(300);
    CreateDirectoryW((ExeFolder() + L"screens").c_str(), nullptr);
    EXPECT_TRUE(CaptureToBmp(ExeFolder() + L"screens\\program_main.bmp", main));
    PostMessageW(main, WM_CLOSE, 0, 0);
    DWORD code = 1;
    ASSERT_TRUE(program.WaitExit(10000, &code));
    EXPECT_EQ(code, 0u);
}

}  // namespace
