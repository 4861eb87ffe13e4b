#pragma once
// Where the main window's parts go for a client size: the toolbar band at the top, then the
// groups on their resizable panels (a band of "Stat and Log" and "Rules and settings", the
// roster, the player statistics, and a bottom row of team statistics and game summary), the
// status bar at the bottom. The user drags the size bars between panels to change their sizes.
//
// The sizes the user chose are kept as chosen: a client area too small for them (a minimised
// window has none at all) shows the panels smaller, and they come back whole with the room.

#include <vector>

struct Box {
    int x = 0, y = 0, width = 0, height = 0;
    bool Contains(int px, int py) const {
        return px >= x && px < x + width && py >= y && py < y + height;
    }
    bool operator==(const Box&) const = default;
};

struct PanelSizes {
    int band = 87;         // height of the "Stat and Log" / "Rules and settings" band
    int roster = 100;      // height of "Roster info:"
    int playerStat = 100;  // height of "Player stat info:"
    int statAndLog = 300;  // width of "Stat and Log"
    int teamStat = 390;    // width of "Team stat info:"
};

enum class SizeBar { Band, Roster, PlayerStat, StatAndLog, TeamStat };

struct SizeBarBox {
    SizeBar bar;
    Box box;
    bool vertical;  // dragged left and right (it changes a width)
};

struct Form1Layout {
    Box toolbar;
    Box statAndLog, rules, roster, playerStat, teamStat, summary;
    std::vector<SizeBarBox> bars;
    PanelSizes shown;  // the sizes laid out: the chosen ones brought within the client area
};

inline constexpr int kToolbarHeight = 120;
inline constexpr int kMinPanel = 40;

// The chosen sizes are brought within what the client area can hold (each panel at least
// kMinPanel, the bottom row included) and laid out; the chosen sizes themselves do not change.
Form1Layout LayoutForm1(int clientWidth, int clientHeight, int statusHeight,
                        const PanelSizes& chosen);

// Moves a size bar by delta from where the layout shows it: the panel above or left of it
// takes its shown size plus delta as its chosen size.
void DragSizeBar(PanelSizes& chosen, const Form1Layout& layout, SizeBar bar, int delta);

// The inside of a group box: where its table goes.
Box GroupInside(const Box& group);
