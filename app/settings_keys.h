#pragma once
// The settings file: section "Options" of the ini file beside the program. Every key the program
// reads or writes there is named here or in the headers included below (the section's name, and
// the keys that the online match setup window writes).

#include "gameaccess/options_section.h"
#include "matchsetup/match_setup_keys.h"

namespace settings {

inline constexpr char kLogPath[] = "LogPath";
inline constexpr char kIRCServer[] = "IRCServer";
inline constexpr char kIRCChannel[] = "IRCChannel";
inline constexpr char kHTTPChannel[] = "HTTPChannel";
inline constexpr char kIRCNick[] = "IRCNick";
inline constexpr char kHTTPPass[] = "HTTPPass";
inline constexpr char kExeName09[] = "ExeName09";
inline constexpr char kLanguage[] = "Language";
inline constexpr char kStatSaveFormat1[] = "StatSaveFormat1";  // XLS
inline constexpr char kStatSaveFormat2[] = "StatSaveFormat2";  // CSV
inline constexpr char kStatSaveFormat3[] = "StatSaveFormat3";  // HTML
// Scheme and host of the report site ("https://reports.example.org"); set by hand, never
// written by the program, and without it nothing is sent to or opened on a report site.
inline constexpr char kReportHost[] = "ReportHost";

}  // namespace settings
