/*
 * Finds toolbar focus targets by scanning the enabled flags with Seek. Settling searches forward,
 * then backward, from the clamped focus. A key move searches one way and falls back to the settled
 * button when it finds nothing.
 */
#include "platform/ui/toolbar_focus.h"

#include <algorithm>

namespace {

// The first button that can be pressed from `from` on, stepping by `step`; -1 when none.
int Seek(const std::vector<bool>& enabled, int from, int step) {
    for (int i = from; i >= 0 && i < int(enabled.size()); i += step) {
        if (enabled[size_t(i)]) return i;
    }
    return -1;
}

}  // namespace

int SettleToolbarFocus(const std::vector<bool>& enabled, int focused) {
    if (enabled.empty()) return -1;
    const int from = std::clamp(focused, 0, int(enabled.size()) - 1);
    const int after = Seek(enabled, from, 1);
    return after >= 0 ? after : Seek(enabled, from, -1);
}

int MoveToolbarFocus(const std::vector<bool>& enabled, int focused, ToolbarKey key) {
    const int settled = SettleToolbarFocus(enabled, focused);
    if (settled < 0) return -1;
    int moved = -1;
    // Example: with flags {on, off, on} and focus 0, Left seeks from -1, finds none and stays at
    // 0; Right seeks from 1 and lands on 2.
    switch (key) {
        case ToolbarKey::Left:
            moved = Seek(enabled, std::min(focused, int(enabled.size())) - 1, -1);
            break;
        case ToolbarKey::Right:
            moved = Seek(enabled, std::max(focused, -1) + 1, 1);
            break;
        case ToolbarKey::Home:
            moved = Seek(enabled, 0, 1);
            break;
        case ToolbarKey::End:
            moved = Seek(enabled, int(enabled.size()) - 1, -1);
            break;
    }
    return moved >= 0 ? moved : settled;
}
