#pragma once
// Control ids of the online match setup window; the Windows tests drive it by them.

namespace ids {

inline constexpr int kTweakGroupBox3 = 500;
inline constexpr int kTweakLabel7 = 501;
inline constexpr int kMyTeamComboBox = 502;
inline constexpr int kTweakLabel8 = 503;
inline constexpr int kOpponentTeamComboBox = 504;
inline constexpr int kTweakLabel10 = 505;
inline constexpr int kOpponentNickName = 506;
inline constexpr int kTweakLabel9 = 507;
inline constexpr int kIPEdit1 = 508;
inline constexpr int kIamServer = 509;
inline constexpr int kSetBut = 510;
inline constexpr int kTweakCancel = 511;  // Button4

}  // namespace ids
