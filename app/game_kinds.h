#pragma once
// Everything that differs between the two games the program serves, in one table: the window
// the game shows, the files it keeps, the layout of its memory and the code patterns that lead
// to its data. Every offset and size here is part of the game's own memory format.

#include <array>
#include <cstdint>
#include <string>

#include "gamelog/game_log_format.h"

struct GameKindConstants {
    const char* GameKind;          // "NHL09" or "NHL2004"
    const char* GameWindowTitle1;  // Windows-1252 bytes: "\xAE" is "®", "\x99" is "™"
    const char* GameWindowTitle2;
    const char* GameWindowClass;  // "" for a window of any class
    std::int32_t LogVersionTag;
    const char* TdbFileName;  // the game database inside the archive
    const char* ExhWord;      // the first part of the exhibition save's file name
    std::int32_t LastTeamIndex;
    const char* InstallKey;  // under HKEY_LOCAL_MACHINE, value "Install Dir"
    std::int32_t TeamRecordSize;
    std::int32_t AbbrOffset;
    std::int32_t PlayerNameOffset;
    std::int32_t PlayerNameStride;
    std::int32_t PlayerStatRecordSize;
    std::int32_t SettingsOffset;  // settingssaddr = Rulesaddr - SettingsOffset
    // The address search's patterns, in search order (see findaddresses).
    std::array<const char*, 11> Patterns;
};

extern const GameKindConstants kNhl09;
extern const GameKindConstants kNhl2004;

// The constants of "NHL09" or "NHL2004"; nullptr for any other text.
const GameKindConstants* ConstantsOf(const std::string& gameKind);

// Looks for the game's window, NHL 09 first, and leaves the window texts (GameWindowTitle1,
// GameWindowTitle2, GameWindowClass) at the kind found, or at NHL 2004's when none is found.
// The result, "NHL09", "NHL2004" or "", is also stored as GameKind.
std::string DetectGameKind();
