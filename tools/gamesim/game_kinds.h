#pragma once
// The two games the simulated game can stand in for: their window texts, the layout sizes of
// their memory and the byte patterns of their code that the program searches.

#include <cstdint>
#include <string>
#include <vector>

namespace gamesim {

enum class Kind { Nhl09, Nhl2004 };

// Where a pattern's X capture points: a place in the data area, or (for the exhibition save's
// name) four bytes of text.
enum class Target {
    ExhibitionSuffix,
    Rules,
    Summary,
    IpAddress,
    EndOfGame,
    HomeTeamRecord,
    PlayerStats,
    Period,
    Clock,
    HomeTeamId,
    HomeGoals,
    DefaultTeams,
};

struct CodePattern {
    const char* text;  // the pattern as the program searches it
    Target target;
};

struct KindFormat {
    std::string title1;  // Windows-1252 bytes: "®" is 0xAE, "™" 0x99
    std::string title2;
    std::string windowClass;  // the class the game's window has
    bool classRequired;       // false: the program accepts a window of any class
    std::uint32_t teamRecordSize;
    std::uint32_t abbrOffset;
    std::uint32_t playerNameOffset;
    std::uint32_t playerNameStride;
    std::uint32_t playerStatRecordSize;
    std::uint32_t settingsOffset;  // the settings block lies this far before the rules block
    // The address search's eleven patterns in search order, then the default-team pattern of
    // the online match setup.
    std::vector<CodePattern> patterns;
};

const KindFormat& FormatOf(Kind kind);

// The four bytes that follow the save-name strings in the image: the exhibition save's
// extension.
inline const std::string kExhibitionSuffix = ".exh";

}  // namespace gamesim
