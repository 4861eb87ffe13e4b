// A step that no window's event guards (the program's start): whatever it raises ends in the
// error box, never past its caller; and one error box at a time.
#include <gtest/gtest.h>

#include <string>
#include <vector>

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
        {"program error", [] { throw ProgramError("Cannot create file C:\\Logs\\\xE9.log"); },
         false, "Cannot create file C:\\Logs\\\xC3\xA9.log"},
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

// Errors raised while a box is open (its message loop runs the timers): what is shown after it,
// and never a second box over it. Several errors raised at once (one tick's) enter the queue
// together before their first box opens.
TEST(ErrorBox, OneBoxAtATimeLaterErrorsWaitOrAreDropped) {
    const auto raise = [](std::vector<std::string> texts) {
        return [texts] {
            if (texts.size() == 1) throw ProgramError(texts[0]);
            throw ProgramErrors(texts);
        };
    };
    std::vector<std::string> many;
    for (int i = 0; i < 12; ++i)
        many.push_back("failure " + std::to_string(i));
    const struct {
        const char* what;
        std::vector<std::string> first;                   // the error that opens the box
        std::vector<std::vector<std::string>> meanwhile;  // raised while it is open
        std::vector<std::string> boxes;                   // every box shown, in order
    } cases[] = {
        {"repeats of the open box's text are dropped",
         {"site down"},
         {{"site down"}, {"site down"}},
         {"site down"}},
        {"another text waits, its repeats are dropped",
         {"site down"},
         {{"disk full"}, {"site down"}, {"disk full"}, {"no log"}},
         {"site down", "disk full", "no log"}},
        {"several at once: each text once, in order",
         {"a", "b", "a", "c", "b"},
         {},
         {"a", "b", "c"}},
        {"raised while a batch's first box is open: behind the batch",
         {"a", "b"},
         {{"c"}},
         {"a", "b", "c"}},
        {"a batch while a box is open: checked against what waits",
         {"a", "a", "b"},
         {{"b", "c"}, {"c", "a", "d"}},
         {"a", "b", "c", "d"}},
        {"the oldest waiting gives way",
         {"open"},
         {many},
         {"open", "failure 4", "failure 5", "failure 6", "failure 7", "failure 8", "failure 9",
          "failure 10", "failure 11"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        FakeDialogs dialogs;
        ScopedService<Dialogs> useDialogs(Os().dialogs, &dialogs);
        bool raised = false;
        dialogs.whileOpen = [&] {
            if (raised) return;
            raised = true;
            for (const auto& texts : c.meanwhile)
                EXPECT_FALSE(RunShowingErrors(3, raise(texts)));
        };
        EXPECT_FALSE(RunShowingErrors(3, raise(c.first)));
        std::vector<std::string> boxes;
        for (const auto& box : dialogs.shown)
            boxes.push_back(box.text);
        EXPECT_EQ(boxes, c.boxes);
        EXPECT_EQ(dialogs.mostOpen, 1);
        EXPECT_EQ(dialogs.open, 0);
        // All closed: the same text opens a box again.
        dialogs.whileOpen = nullptr;
        RunShowingErrors(3, raise({c.boxes.back()}));
        EXPECT_EQ(dialogs.shown.size(), c.boxes.size() + 1);
    }
}

}  // namespace
