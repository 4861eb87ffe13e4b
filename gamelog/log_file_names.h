#pragma once
// Names of the game log and statistics files. The user name and the team abbreviations come
// from the registry and the game's memory, so they are made safe before they name a file.

#include <string>

#include "platform/os/clock.h"

// The text with every path or wildcard character (\ / : * ? " < > |) and every control byte
// (below 0x20, and 0x7F) replaced by "_".
std::string FileNameSafe(const std::string& text);

// "dd_mm_yy__hh_nn_ss": day, month, two-digit year, hour of 24, minute, second.
std::string FileNameTime(const LocalDateTime& t);

// <kind>_<user>_<home>-<away>_<time>.log
std::string GameLogFileName(const std::string& gameKind, const std::string& userName,
                            const std::string& homeAbbr, const std::string& awayAbbr,
                            const LocalDateTime& t);

// <kind>_<user>__<home>-<away>_<kindWord>__<time>, without extension: one name for the
// formats of one save.
std::string StatFileStem(const std::string& gameKind, const std::string& userName,
                         const std::string& homeAbbr, const std::string& awayAbbr,
                         const std::string& kindWord, const LocalDateTime& t);
