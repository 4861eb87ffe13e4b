#include <gtest/gtest.h>

#include "platform/ui/window_placement.h"

namespace {

TEST(WindowPlacement, SavedSidesReplaceCurrentOnesAndMissingOnesStay) {
    const ScreenRect current{113, 100, 911, 668};
    const struct {
        StoredPlacement stored;
        ScreenRect expected;
        bool maximized;
    } cases[] = {
        {{}, current, false},
        {{10, 20, 810, 600, false, true}, {10, 20, 810, 600}, false},
        {{10, std::nullopt, std::nullopt, 700, true, true}, {10, 100, 911, 700}, true},
        // An empty or inverted rectangle would leave no window to see.
        {{900, 20, 800, 600, false, true}, current, false},
        {{std::nullopt, 700, std::nullopt, std::nullopt, false, true}, current, false},
    };
    for (const auto& c : cases) {
        const RestoredPlacement restored = RestorePlacement(current, c.stored);
        EXPECT_EQ(restored.rect, c.expected);
        EXPECT_EQ(restored.maximized, c.maximized);
    }
}

}  // namespace
