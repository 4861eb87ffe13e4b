#pragma once
// The pictures of the main window's image list, drawn by the program at start. The IRC and
// HTTP buttons show their reporting state by picture: IRC off 54, HTTP off 58, both on 56.

#include "platform/ui/raster_image.h"

namespace pictures {

inline constexpr int kMail = 0;
inline constexpr int kLoadLog = 1;
inline constexpr int kSaveStat = 2;
inline constexpr int kUpdateStat = 3;
inline constexpr int kCheckLogs = 4;
inline constexpr int kSettings = 5;
inline constexpr int kHelp = 6;
inline constexpr int kExit = 7;
inline constexpr int kSupport = 8;
inline constexpr int kProgram = 9;
inline constexpr int kIrcOff = 54;
inline constexpr int kReportOn = 56;
inline constexpr int kHttpOff = 58;
inline constexpr int kCount = 59;  // indexes 0..58; those not named here are empty

}  // namespace pictures

// The picture of an index at size x size pixels (transparent where it has nothing).
RasterImage DrawPicture(int index, int size);
