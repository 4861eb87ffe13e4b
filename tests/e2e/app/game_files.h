#pragma once
// The files a player's machine holds beside the game: the game's archive with its table
// database in the game's install folder, and the user's exhibition save in Documents.

#include <string>

#include "tests/e2e/app/program_driver.h"

// The NHL 09 archive "Game\db\db.viv" of the program's folder, where the simulated game is
// installed, holding the base database beside a decoy; false when it cannot be written.
bool PackGameArchive(const ProgramFolder& folder);

// The user's NHL 09 exhibition save under "NHL09\" in the Documents folder (a path with a
// trailing backslash, as the program finds it); its full path, or "" when it cannot be written.
std::string WriteExhibitionSave(const std::string& documents);
// Removes the save and its folder again.
void RemoveExhibitionSave(const std::string& savePath);
