#pragma once
// The saved placement of a window: what to restore when it is shown and what to keep when it
// closes. The view measures and moves the window; the decisions are made here. The placement is
// kept in layout units (96 DPI), so that a window saved at one display scale comes back at the
// same size for its contents at another.

#include <vector>

#include "platform/os/placement_store.h"
#include "platform/ui/display_scale.h"

struct ScreenRect {
    int left = 0, top = 0, right = 0, bottom = 0;
    bool operator==(const ScreenRect&) const = default;
};

struct RestoredPlacement {
    ScreenRect rect;
    bool maximized = false;
};

// One screen, in pixels of the coordinates the placement is in: all of it, and the part that
// windows may take (without the task bar).
struct Screen {
    ScreenRect area;
    ScreenRect workArea;
};

// Where a restored window must fit: the screens and the smallest size the window takes.
struct PlacementRoom {
    std::vector<Screen> screens;
    int minWidth = 0, minHeight = 0;
};

// A window that has a saved placement no longer centres itself when it is created.
inline bool PlacementSaved(const StoredPlacement& stored) {
    return stored.saved;
}

// Each saved side, shown at the scale, replaces the window's current one; a missing side keeps
// it. A rectangle that would come out empty or inverted is not restored: the window keeps its
// current one. The outcome goes to the screen it is nearest to (the one it overlaps most, else
// the closest), and is brought within that screen's work area: no larger, no smaller than the
// smallest size, and wholly on it.
RestoredPlacement RestorePlacement(const ScreenRect& current, const StoredPlacement& stored,
                                   const DisplayScale& scale, const PlacementRoom& room);

// What is saved of a window's normal rectangle (in pixels) at the scale.
NormalPlacement PlacementToSave(const ScreenRect& normal, bool maximized,
                                const DisplayScale& scale);
