// The real program, started from a folder of its own and closed as a user would.
#include <gtest/gtest.h>
#include <windows.h>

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

}  // namespace
