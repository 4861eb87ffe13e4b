/*
 * Builds log and statistics file names from a game kind, a user name, two team abbreviations and a
 * local time; the user and team texts pass through FileNameSafe, and FileNameTime gives the time
 * part that both builders end with.
 */
#include "gamelog/log_file_names.h"

#include <cstdio>
#include <cstring>

std::string FileNameSafe(const std::string& text) {
    std::string safe = text;
    for (char& c : safe) {
        const auto b = static_cast<unsigned char>(c);
        if (b < 0x20 || b == 0x7F || std::strchr("\\/:*?\"<>|", c)) c = '_';
    }
    return safe;
}

std::string FileNameTime(const LocalDateTime& t) {
    char text[40];
    // Adding 100 to the year's remainder and taking the modulo again keeps the year in 0..99 even
    // when the remainder is negative; every field stays below 100 in magnitude, so the text fits
    // the 40 bytes.
    std::snprintf(text, sizeof text, "%02d_%02d_%02d__%02d_%02d_%02d", t.day % 100, t.month % 100,
                  ((t.year % 100) + 100) % 100, t.hour % 100, t.minute % 100, t.second % 100);
    return text;
}

std::string GameLogFileName(const std::string& gameKind, const std::string& userName,
                            const std::string& homeAbbr, const std::string& awayAbbr,
                            const LocalDateTime& t) {
    return gameKind + "_" + FileNameSafe(userName) + "_" + FileNameSafe(homeAbbr) + "-" +
           FileNameSafe(awayAbbr) + "_" + FileNameTime(t) + ".log";
}

std::string StatFileStem(const std::string& gameKind, const std::string& userName,
                         const std::string& homeAbbr, const std::string& awayAbbr,
                         const std::string& kindWord, const LocalDateTime& t) {
    return gameKind + "_" + FileNameSafe(userName) + "__" + FileNameSafe(homeAbbr) + "-" +
           FileNameSafe(awayAbbr) + "_" + kindWord + "__" + FileNameTime(t);
}
