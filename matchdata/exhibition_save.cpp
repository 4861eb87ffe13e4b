/*
 * Checks the save-name suffix read from game memory, and builds the save's path and the note line
 * naming it.
 */
#include "matchdata/exhibition_save.h"

#include <cstring>

namespace {

constexpr std::size_t kExhLength = 4;
constexpr char kPathOrWildcard[] = "\\/:*?\"<>|";

}  // namespace

bool IsSafeExhSuffix(const std::string& exh) {
    // An empty suffix returns true before the length test, which would otherwise reject it.
    if (exh.empty()) return true;
    if (exh.size() != kExhLength) return false;
    for (char c : exh) {
        const unsigned char u = static_cast<unsigned char>(c);
        if (u < 0x20 || u > 0x7E || std::strchr(kPathOrWildcard, c)) return false;
    }
    return true;
}

std::string ExhibitionSavePath(const std::string& documents, const std::string& gameKind,
                               const std::string& exhName) {
    std::string folder;
    if (gameKind == "NHL09") folder = "NHL09\\";
    if (gameKind == "NHL2004") folder = "NHL 2004\\DB\\";
    // An unknown game kind leaves folder empty, so the path is documents followed by the save's
    // name alone.
    return documents + folder + exhName;
}

std::string ExhibitionNoteLine(const std::string& exhWord, const std::string& exh,
                               const std::string& savePath) {
    return exhWord + exh + ": " + savePath;
}
