#include "platform/ui/window_placement.h"

#include <algorithm>

namespace {

// One side of a span [from, from + length) within [low, high): as long as it may be, at least
// `least` where there is room, and moved wholly inside.
void FitSpan(int& from, int& to, int low, int high, int least) {
    const int room = std::max(high - low, 0);
    const int length = std::clamp(to - from, std::min(least, room), room);
    from = std::clamp(from, low, high - length);
    to = from + length;
}

}  // namespace

RestoredPlacement RestorePlacement(const ScreenRect& current, const StoredPlacement& stored,
                                   const DisplayScale& scale, const PlacementRoom& room) {
    const auto side = [&scale](const std::optional<int32_t>& units, int now) {
        return units ? scale.ToScreen(*units) : now;
    };
    ScreenRect rect{side(stored.left, current.left), side(stored.top, current.top),
                    side(stored.right, current.right), side(stored.bottom, current.bottom)};
    if (rect.right <= rect.left || rect.bottom <= rect.top) rect = current;
    const ScreenRect& work = room.workArea;
    if (work.right > work.left && work.bottom > work.top) {
        FitSpan(rect.left, rect.right, work.left, work.right, room.minWidth);
        FitSpan(rect.top, rect.bottom, work.top, work.bottom, room.minHeight);
    }
    return {rect, stored.maximized};
}

NormalPlacement PlacementToSave(const ScreenRect& normal, bool maximized,
                                const DisplayScale& scale) {
    return {scale.ToUnits(normal.left), scale.ToUnits(normal.top), scale.ToUnits(normal.right),
            scale.ToUnits(normal.bottom), maximized};
}
