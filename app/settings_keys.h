#pragma once
// The settings file: section "Options" of the ini file beside the program. Every key the program
// reads or writes there is named here.

namespace settings {

inline constexpr char kSection[] = "Options";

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
// Written by the online match setup window.
inline constexpr char kOpponentNickName[] = "OpponentNickName";
inline constexpr char kMyTeam[] = "MyTeam";
inline constexpr char kOpponentTeam[] = "OpponentTeam";
inline constexpr char kOpponentIP[] = "OpponentIP";
// Scheme and host of the report site ("https://reports.example.org"); set by hand, never
// written by the program, and without it nothing is sent to or opened on a report site.
inline constexpr char kReportHost[] = "ReportHost";

}  // namespace settings
