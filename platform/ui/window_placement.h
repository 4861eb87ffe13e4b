#pragma once
// The saved placement of a window: what to restore when it is shown and what to keep when it
// closes. The view measures and moves the window; the decisions are made here.

#include "platform/os/placement_store.h"

struct ScreenRect {
    int left = 0, top = 0, right = 0, bottom = 0;
    bool operator==(const ScreenRect&) const = default;
};

struct RestoredPlacement {
    ScreenRect rect;
    bool maximized = false;
};

// A window that has a saved placement no longer centres itself when it is created.
inline bool PlacementSaved(const StoredPlacement& stored) {
    return stored.saved;
}

// Each saved side replaces the window's current one; a missing side keeps it. A rectangle that
// would come out empty or inverted is not restored: the window keeps its current one.
RestoredPlacement RestorePlacement(const ScreenRect& current, const StoredPlacement& stored);
