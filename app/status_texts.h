#pragma once
// The status bar's texts that are also state: the game check compares panel 1 exactly, so
// every writer takes them from here.

inline constexpr char kGameActive[] = " NHL status: Active ";  // followed by the game kind
inline constexpr char kGameNotActive[] = " NHL status: Not Active";
inline constexpr char kIrcDisconnected[] = "IRC: disconnected";
