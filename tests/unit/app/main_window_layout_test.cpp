#include <gtest/gtest.h>

#include "app/main_window_layout.h"

#include <vector>

namespace {

bool Overlap(const Box& a, const Box& b) {
    return a.x < b.x + b.width && b.x < a.x + a.width && a.y < b.y + b.height &&
           b.y < a.y + a.height;
}

// Whatever the window's size and however the bars were dragged, every panel keeps its room,
// none covers another or the status bar, and the bars lie between them.
TEST(Form1Layout, PanelsFitWithoutOverlapAfterAnyDrag) {
    const struct {
        int width, height;
        SizeBar bar;
        int drag;
    } cases[] = {
        {790, 541, SizeBar::Band, 0},          {790, 541, SizeBar::Band, 900},
        {790, 541, SizeBar::Roster, -900},     {790, 541, SizeBar::PlayerStat, 900},
        {790, 541, SizeBar::StatAndLog, 2000}, {790, 541, SizeBar::TeamStat, -2000},
        {552, 413, SizeBar::Roster, 300},      {1600, 1100, SizeBar::Band, 50},
    };
    const int status = 22;
    for (const auto& c : cases) {
        PanelSizes sizes;
        DragSizeBar(sizes, LayoutForm1(c.width, c.height, status, sizes), c.bar, c.drag);
        const Form1Layout layout = LayoutForm1(c.width, c.height, status, sizes);
        const Box panels[] = {layout.statAndLog, layout.rules,    layout.roster,
                              layout.playerStat, layout.teamStat, layout.summary};
        const Box statusBar{0, c.height - status, c.width, status};
        for (size_t i = 0; i < std::size(panels); ++i) {
            const Box& p = panels[i];
            EXPECT_GE(p.width, kMinPanel) << c.width << "x" << c.height << " panel " << i;
            EXPECT_GE(p.height, kMinPanel) << c.width << "x" << c.height << " panel " << i;
            EXPECT_GE(p.x, 0);
            EXPECT_LE(p.x + p.width, c.width);
            EXPECT_GE(p.y, kToolbarHeight);
            EXPECT_FALSE(Overlap(p, statusBar)) << c.width << "x" << c.height << " panel " << i;
            for (size_t j = i + 1; j < std::size(panels); ++j) {
                EXPECT_FALSE(Overlap(p, panels[j])) << "panels " << i << " and " << j;
            }
            for (const SizeBarBox& bar : layout.bars)
                EXPECT_FALSE(Overlap(p, bar.box));
        }
    }
}

std::vector<Box> PanelsAndBars(const Form1Layout& layout) {
    std::vector<Box> boxes = {layout.statAndLog, layout.rules,    layout.roster,
                              layout.playerStat, layout.teamStat, layout.summary};
    for (const SizeBarBox& bar : layout.bars)
        boxes.push_back(bar.box);
    return boxes;
}

// A window minimised (no client area), made as small as it may be, or maximised, and then
// restored: every panel and bar is where it was, the dragged sizes included.
TEST(Form1Layout, RestoredWindowGetsItsPanelsBack) {
    const int status = 22;
    PanelSizes sizes;
    DragSizeBar(sizes, LayoutForm1(790, 541, status, sizes), SizeBar::Roster, 60);
    DragSizeBar(sizes, LayoutForm1(790, 541, status, sizes), SizeBar::StatAndLog, -80);
    const Form1Layout before = LayoutForm1(790, 541, status, sizes);
    ASSERT_EQ(before.roster.height, 160);
    ASSERT_EQ(before.statAndLog.width, 220);
    const struct { int width, height; } between[] = {{0, 0}, {552, 413}, {1600, 1100}};
    for (const auto& b : between) {
        LayoutForm1(b.width, b.height, status, sizes);
        EXPECT_EQ(PanelsAndBars(LayoutForm1(790, 541, status, sizes)), PanelsAndBars(before))
            << "after " << b.width << "x" << b.height;
    }
}

// In a window too small for the chosen sizes a bar moves from where it shows, not from where
// the chosen size would put it.
TEST(Form1Layout, DragInASmallWindowStartsWhereTheBarShows) {
    const int status = 22;
    PanelSizes sizes;
    sizes.band = 400;
    const Form1Layout small = LayoutForm1(790, 541, status, sizes);
    ASSERT_LT(small.statAndLog.height, 400);
    DragSizeBar(sizes, small, SizeBar::Band, -10);
    EXPECT_EQ(LayoutForm1(790, 541, status, sizes).statAndLog.height, small.statAndLog.height - 10);
}

TEST(Form1Layout, StartsWithTheBandOfItsGivenHeight) {
    PanelSizes sizes;
    const Form1Layout layout = LayoutForm1(790, 541, 22, sizes);
    EXPECT_EQ(layout.toolbar, (Box{0, 0, 790, kToolbarHeight}));
    EXPECT_EQ(layout.statAndLog.height, 87);
    EXPECT_EQ(layout.rules.height, 87);
    EXPECT_EQ(layout.statAndLog.y, layout.rules.y);
    EXPECT_EQ(layout.teamStat.y, layout.summary.y);
}

}  // namespace
