#include <gtest/gtest.h>

#include "platform/ui/window_placement.h"

namespace {

const ScreenRect kWide{-4000, -4000, 4000, 4000};
const PlacementRoom kWideRoom{{{kWide, kWide}}, 0, 0};

// A room of one screen whose work area is all of it.
PlacementRoom OneScreen(const ScreenRect& area, int minWidth, int minHeight) {
    return {{{area, area}}, minWidth, minHeight};
}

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
        const RestoredPlacement restored =
            RestorePlacement(current, c.stored, DisplayScale(96), kWideRoom);
        EXPECT_EQ(restored.rect, c.expected);
        EXPECT_EQ(restored.maximized, c.maximized);
    }
}

// The placement is kept in 96-DPI units: saved at one scale, it comes back at another at the
// same size for the window's contents, and always whole on the work area at a usable size.
TEST(WindowPlacement, KeptInLayoutUnitsAndBroughtOntoTheWorkArea) {
    const ScreenRect current{100, 100, 900, 700};
    const PlacementRoom screen = OneScreen({0, 0, 1024, 738}, 840, 660);  // 560 x 440 at 144 DPI
    const struct {
        const char* what;
        int dpi;
        StoredPlacement stored;
        PlacementRoom room;
        ScreenRect expected;
    } cases[] = {
        {"as saved at 96 DPI", 96, {40, 30, 740, 530, false, true}, kWideRoom, {40, 30, 740, 530}},
        {"scaled at 144 DPI", 144, {40, 30, 540, 430, false, true}, kWideRoom, {60, 45, 810, 645}},
        {"too wide and high for the screen",
         144,
         {40, 30, 798, 568, false, true},
         screen,
         {0, 0, 1024, 738}},
        {"too small to use", 144, {40, 30, 140, 90, false, true}, screen, {60, 45, 900, 705}},
        {"off the right and bottom",
         144,
         {900, 700, 1300, 1000, false, true},
         screen,
         {184, 78, 1024, 738}},
        {"off the left and top",
         96,
         {-3000, -900, -2000, -100, false, true},
         screen,
         {0, 0, 1000, 738}},
        {"a work area away from the origin",
         96,
         {0, 0, 600, 500, false, true},
         OneScreen({1024, 40, 2048, 800}, 560, 440),
         {1024, 40, 1624, 540}},
    };
    for (const auto& c : cases) {
        const RestoredPlacement restored =
            RestorePlacement(current, c.stored, DisplayScale(c.dpi), c.room);
        EXPECT_EQ(restored.rect, c.expected) << c.what;
    }
}

// Two screens side by side, the second higher and with its task bar at the top: a placement
// saved on either comes back on that one, and one off every screen onto the nearest.
TEST(WindowPlacement, ComesBackOnTheScreenItIsNearest) {
    const ScreenRect current{100, 100, 898, 668};  // where the window is made: the first screen
    const PlacementRoom room{{{{0, 0, 1024, 768}, {0, 0, 1024, 738}},
                              {{1024, -200, 2944, 880}, {1024, -160, 2944, 880}}},
                             560,
                             440};
    const struct {
        const char* what;
        int dpi;
        StoredPlacement stored;
        ScreenRect expected;
    } cases[] = {
        {"on the first", 96, {40, 30, 740, 530, false, true}, {40, 30, 740, 530}},
        {"on the second", 96, {1500, 100, 2200, 600, false, true}, {1500, 100, 2200, 600}},
        // Saved in units, it lies on the second screen only once scaled.
        {"on the second once scaled",
         144,
         {700, 40, 1100, 440, false, true},
         {1050, 60, 1650, 660}},
        {"mostly on the second", 96, {900, 100, 1700, 600, false, true}, {1024, 100, 1824, 600}},
        {"under the task bar of the second",
         96,
         {2000, -300, 2600, 200, false, true},
         {2000, -160, 2600, 340}},
        {"right of every screen", 96, {3500, 400, 4100, 900, false, true}, {2344, 380, 2944, 880}},
        {"left of every screen", 96, {-900, 600, -100, 1100, false, true}, {0, 238, 800, 738}},
        {"below the first", 96, {300, 1000, 700, 1500, false, true}, {300, 238, 860, 738}},
    };
    for (const auto& c : cases) {
        const RestoredPlacement restored =
            RestorePlacement(current, c.stored, DisplayScale(c.dpi), room);
        EXPECT_EQ(restored.rect, c.expected) << c.what;
    }
}

TEST(WindowPlacement, SavedInLayoutUnits) {
    const struct {
        int dpi;
        ScreenRect normal;
        NormalPlacement expected;
    } cases[] = {
        {96, {40, 30, 740, 530}, {40, 30, 740, 530, true}},
        {144, {60, 45, 1257, 897}, {40, 30, 838, 598, true}},
        {120, {-5, 0, 997, 711}, {-4, 0, 798, 569, true}},
    };
    for (const auto& c : cases) {
        const NormalPlacement saved = PlacementToSave(c.normal, true, DisplayScale(c.dpi));
        EXPECT_EQ(saved.left, c.expected.left);
        EXPECT_EQ(saved.top, c.expected.top);
        EXPECT_EQ(saved.right, c.expected.right);
        EXPECT_EQ(saved.bottom, c.expected.bottom);
        EXPECT_TRUE(saved.maximized);
    }
}

}  // namespace
