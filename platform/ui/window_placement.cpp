#include "platform/ui/window_placement.h"

RestoredPlacement RestorePlacement(const ScreenRect& current, const StoredPlacement& stored) {
    ScreenRect rect{stored.left.value_or(current.left), stored.top.value_or(current.top),
                    stored.right.value_or(current.right), stored.bottom.value_or(current.bottom)};
    if (rect.right <= rect.left || rect.bottom <= rect.top) rect = current;
    return {rect, stored.maximized};
}
