/*
 * Tests the two focus functions for a toolbar whose buttons are given as a vector of enabled
 * flags. MoveToolbarFocus answers Left, Right, Home or End from the focused index.
 * SettleToolbarFocus moves the focus when the enabled flags change. In every case shown both
 * return the index of an enabled button, or -1 when none is enabled.
 */
#include "platform/ui/toolbar_focus.h"

#include <gtest/gtest.h>

namespace {

struct FocusCase {
    const char* name;
    std::vector<bool> enabled;
    // -1 means no button is focused yet. In expected, -1 means no button can be pressed.
    int focused;
    ToolbarKey key;
    int expected;
};

TEST(ToolbarFocus, KeysMoveAmongThePressableButtonsOnly) {
    // The main window's toolbar at start: mail, manual save and update disabled.
    const std::vector<bool> start = {false, true, false, false, true, true, true, true, true, true};
    const FocusCase cases[] = {
        {"right passes over disabled buttons", start, 1, ToolbarKey::Right, 4},
        {"left passes over disabled buttons", start, 4, ToolbarKey::Left, 1},
        {"left at the first pressable one stays", start, 1, ToolbarKey::Left, 1},
        {"right at the last stays: no wrapping", start, 9, ToolbarKey::Right, 9},
        {"home is the first pressable one", start, 7, ToolbarKey::Home, 1},
        {"end is the last", start, 4, ToolbarKey::End, 9},
        {"right from a button that was disabled: the next one", start, 2, ToolbarKey::Right, 4},
        {"left from a button that was disabled: the one before", start, 3, ToolbarKey::Left, 1},
        {"right with no mark yet: the first", start, -1, ToolbarKey::Right, 1},
        {"nothing pressable", {false, false}, 0, ToolbarKey::Right, -1},
        {"no buttons", {}, -1, ToolbarKey::End, -1},
    };
    for (const FocusCase& c : cases) {
        // Tags any failure in this iteration with the case's name.
        SCOPED_TRACE(c.name);
        EXPECT_EQ(MoveToolbarFocus(c.enabled, c.focused, c.key), c.expected);
    }
}

TEST(ToolbarFocus, SettlingKeepsThePlaceOrTakesTheNearestPressableButton) {
    const std::vector<bool> enabled = {false, true, false, true, false};
    EXPECT_EQ(SettleToolbarFocus(enabled, 3), 3) << "still pressable: kept";
    EXPECT_EQ(SettleToolbarFocus(enabled, 2), 3) << "disabled: the next one after it";
    EXPECT_EQ(SettleToolbarFocus(enabled, 4), 3) << "none after it: the one before";
    EXPECT_EQ(SettleToolbarFocus(enabled, -1), 1) << "none yet: the first";
    EXPECT_EQ(SettleToolbarFocus(enabled, 17), 3) << "past the end: the last";
    // With nothing pressable the result is -1, even from an index inside the vector.
    EXPECT_EQ(SettleToolbarFocus({false, false}, 0), -1);
}

}  // namespace
