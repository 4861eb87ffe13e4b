#pragma once
// The settings keys of the online match setup window, each written the moment its control
// changes and read when the window is shown.

namespace settings {

inline constexpr char kOpponentNickName[] = "OpponentNickName";  // the selected nick
inline constexpr char kMyTeam[] = "MyTeam";              // position in the own-team list, -1 none
inline constexpr char kOpponentTeam[] = "OpponentTeam";  // position in the opponent's team list
inline constexpr char kOpponentIP[] = "OpponentIP";      // the address edit's text as typed

}  // namespace settings
