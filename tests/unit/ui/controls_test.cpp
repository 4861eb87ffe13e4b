/*
 * Checks the UI control models. Edit and check box handlers fire only when the value really
 * changes, a combo list's text comes from its chosen index, and a tool button's picture switches
 * between its down and disabled indexes.
 */
#include <gtest/gtest.h>

#include "platform/ui/controls.h"

namespace {

// Handlers run for the program's own changes as for the user's, and only for real changes.
TEST(Controls, ChangeEventsRunOncePerRealChange) {
    int edits = 0, clicks = 0;
    EditModel edit;
    edit.OnChange = [&] { ++edits; };
    edit.SetText("C:\\Logs");
    edit.SetText("C:\\Logs");
    edit.SetText("");
    EXPECT_EQ(edits, 2);

    CheckBoxModel box;
    box.OnClick = [&] { ++clicks; };
    // The box starts unchecked, so setting false raises no click.
    box.SetChecked(false);
    box.SetChecked(true);
    box.SetChecked(true);
    EXPECT_EQ(clicks, 1);
    EXPECT_TRUE(box.Checked());
}

TEST(Controls, ListTextIsTheChosenEntryOrNothing) {
    ComboListModel list;
    list.Items = {"English", "Russian"};
    EXPECT_EQ(list.Text(), "");
    list.ItemIndex = 1;
    EXPECT_EQ(list.Text(), "Russian");
    // An index past the last item gives empty text, just as no choice does.
    list.ItemIndex = 2;
    EXPECT_EQ(list.Text(), "");
}

TEST(Controls, OnOffPictureFollowsTheState) {
    ToolButtonModel button;
    button.DisabledIndex = 54;
    button.DownIndex = 56;
    button.ShowOnPicture(true);
    EXPECT_EQ(button.ImageIndex, 56);
    button.ShowOnPicture(false);
    EXPECT_EQ(button.ImageIndex, 54);
}

}  // namespace
