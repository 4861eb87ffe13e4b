// A step that no window's event guards (the program's start): whatever it raises ends in the
// error box, never past its caller.
#include <gtest/gtest.h>

#include "platform/os/program_error.h"
#include "platform/ui/error_box.h"
#include "tests/unit/support/fake_dialogs.h"

namespace {

TEST(ErrorBox, AStepsErrorIsShownAndReportedAsFalse) {
    const struct {
        const char* what;
        std::function<void()> step;
        bool ran;
        const char* box;  // nullptr: no box
    } cases[] = {
        {"runs through", [] {}, true, nullptr},
        {"program error", [] { throw ProgramError("Cannot create file C:\\Logs\\\xE9.log"); }, false,
         "Cannot create file C:\\Logs\\\xC3\xA9.log"},
        {"no memory", [] { throw std::bad_alloc(); }, false, "std::bad_alloc"},
        {"not an exception class", [] { throw 42; }, false,
         "An unexpected error stopped the program"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        FakeDialogs dialogs;
        ScopedService<Dialogs> useDialogs(Os().dialogs, &dialogs);
        EXPECT_EQ(RunShowingErrors(9, c.step), c.ran);
        ASSERT_EQ(dialogs.shown.size(), c.box ? 1u : 0u);
        if (!c.box) continue;
        EXPECT_EQ(dialogs.shown[0].text, c.box);
        EXPECT_EQ(dialogs.shown[0].caption, "Error");
        EXPECT_EQ(dialogs.shown[0].icon, MessageIcon::Error);
        EXPECT_EQ(dialogs.shown[0].owner, 9u);
    }
}

}  // namespace
