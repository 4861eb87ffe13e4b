/*
 * Turns a client size and the user's chosen panel sizes into boxes for the toolbar band, the six
 * panels and the five size bars, and turns a bar's drag back into a chosen size. LayoutForm1
 * records the fitted sizes in shown, and DragSizeBar starts from them, so a drag begins where the
 * panel is seen.
 */
#include "app/main_window_layout.h"

#include <algorithm>

namespace {

constexpr int kMargin = 4;  // around the panels
constexpr int kBar = 5;     // thickness of a size bar

}  // namespace

Form1Layout LayoutForm1(int clientWidth, int clientHeight, int statusHeight,
                        const PanelSizes& chosen) {
    Form1Layout layout;
    PanelSizes& sizes = layout.shown;
    sizes = chosen;
    // The floor of 2 * kMinPanel + kBar (85) keeps each width clamp's upper bound at least
    // kMinPanel, so std::clamp never gets a high bound below its low one.
    const int width = std::max(clientWidth - 2 * kMargin, 2 * kMinPanel + kBar);
    const int top = kToolbarHeight + 2;
    const int bottom = std::max(clientHeight - statusHeight - kMargin, top);

    // Heights from the top; the bottom row keeps at least kMinPanel.
    const int room = bottom - top - 3 * kBar;
    // Earlier panels win: band is fitted first, roster within what band leaves, playerStat last.
    // With client height 529 and status height 20, bottom is 505 and room 368, so band may reach
    // 248, then roster 201, then playerStat 141.
    sizes.band = std::clamp(sizes.band, kMinPanel, std::max(kMinPanel, room - 3 * kMinPanel));
    sizes.roster =
        std::clamp(sizes.roster, kMinPanel, std::max(kMinPanel, room - sizes.band - 2 * kMinPanel));
    sizes.playerStat =
        std::clamp(sizes.playerStat, kMinPanel,
                   std::max(kMinPanel, room - sizes.band - sizes.roster - kMinPanel));
    sizes.statAndLog = std::clamp(sizes.statAndLog, kMinPanel, width - kBar - kMinPanel);
    sizes.teamStat = std::clamp(sizes.teamStat, kMinPanel, width - kBar - kMinPanel);

    layout.toolbar = {0, 0, clientWidth, kToolbarHeight};
    int y = top;
    layout.statAndLog = {kMargin, y, sizes.statAndLog, sizes.band};
    const int rulesX = kMargin + sizes.statAndLog + kBar;
    layout.rules = {rulesX, y, kMargin + width - rulesX, sizes.band};
    layout.bars.push_back({SizeBar::StatAndLog, {rulesX - kBar, y, kBar, sizes.band}, true});
    y += sizes.band;
    layout.bars.push_back({SizeBar::Band, {kMargin, y, width, kBar}, false});
    y += kBar;
    layout.roster = {kMargin, y, width, sizes.roster};
    y += sizes.roster;
    layout.bars.push_back({SizeBar::Roster, {kMargin, y, width, kBar}, false});
    y += kBar;
    layout.playerStat = {kMargin, y, width, sizes.playerStat};
    y += sizes.playerStat;
    layout.bars.push_back({SizeBar::PlayerStat, {kMargin, y, width, kBar}, false});
    y += kBar;
    // The bottom row takes what is left, 505 - 424 = 81 in that example, and never less than
    // kMinPanel.
    const int rowHeight = std::max(bottom - y, kMinPanel);
    layout.teamStat = {kMargin, y, sizes.teamStat, rowHeight};
    const int summaryX = kMargin + sizes.teamStat + kBar;
    layout.summary = {summaryX, y, kMargin + width - summaryX, rowHeight};
    layout.bars.push_back({SizeBar::TeamStat, {summaryX - kBar, y, kBar, rowHeight}, true});
    return layout;
}

// chosen is not clamped here; the next LayoutForm1 brings it within range, and the next step
// starts from that shown size.
void DragSizeBar(PanelSizes& chosen, const Form1Layout& layout, SizeBar bar, int delta) {
    const PanelSizes& shown = layout.shown;
    switch (bar) {
        case SizeBar::Band:
            chosen.band = shown.band + delta;
            break;
        case SizeBar::Roster:
            chosen.roster = shown.roster + delta;
            break;
        case SizeBar::PlayerStat:
            chosen.playerStat = shown.playerStat + delta;
            break;
        case SizeBar::StatAndLog:
            chosen.statAndLog = shown.statAndLog + delta;
            break;
        case SizeBar::TeamStat:
            chosen.teamStat = shown.teamStat + delta;
            break;
    }
}

Box GroupInside(const Box& group) {
    // 6 in from each side, 16 from the top for the caption and 6 from the bottom; a tiny box gives
    // zero width or height, never a negative one.
    return {group.x + 6, group.y + 16, std::max(group.width - 12, 0),
            std::max(group.height - 22, 0)};
}
