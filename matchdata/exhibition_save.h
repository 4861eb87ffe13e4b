#pragma once
// Where the user's exhibition save lies, and the four bytes of game memory that end its name.

#include <string>

// The four bytes found in the game's image become part of file paths: they are taken only when
// all four are printable and none separates folders or is a wildcard. None at all (the bytes
// were not found) is safe too: the save's name is then the game's word alone.
bool IsSafeExhSuffix(const std::string& exh);

// documents (with its trailing backslash, or "") followed by the game's save folder, "NHL09\"
// or "NHL 2004\DB\", and the save's name.
std::string ExhibitionSavePath(const std::string& documents, const std::string& gameKind,
                               const std::string& exhName);

// The one line of the note the roster check leaves in the current folder.
std::string ExhibitionNoteLine(const std::string& exhWord, const std::string& exh,
                               const std::string& savePath);
