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

// How near a rectangle is to a screen: the area they share, and with none the distance
// between them. The screen with the most shared area wins, then the one least far away.
struct Nearness {
    long long shared = 0;
    long long distance = 0;  // squared
    bool operator>(const Nearness& other) const {
        return shared != other.shared ? shared > other.shared : distance < other.distance;
    }
};

Nearness NearnessOf(const ScreenRect& rect, const ScreenRect& screen) {
    const long long width = std::min(rect.right, screen.right) - std::max(rect.left, screen.left);
    const long long height = std::min(rect.bottom, screen.bottom) - std::max(rect.top, screen.top);
    if (width > 0 && height > 0) return {width * height, 0};
    const long long dx = std::max({0, screen.left - rect.right, rect.left - screen.right});
    const long long dy = std::max({0, screen.top - rect.bottom, rect.top - screen.bottom});
    return {0, dx * dx + dy * dy};
}

const Screen* NearestScreen(const ScreenRect& rect, const std::vector<Screen>& screens) {
    const Screen* nearest = nullptr;
    Nearness best;
    for (const Screen& screen : screens) {
        const Nearness nearness = NearnessOf(rect, screen.area);
        if (!nearest || nearness > best) {
            nearest = &screen;
            best = nearness;
        }
    }
    return nearest;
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
    const Screen* screen = NearestScreen(rect, room.screens);
    if (!screen) return {rect, stored.maximized};
    const ScreenRect& work = screen->workArea;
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
