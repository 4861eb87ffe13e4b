#pragma once
// Small text and file routines shared by the whole program.

#include <string>

// Creates (or empties) the file and writes every byte; false on any failure, never throws.
bool SaveStringToFile(const std::string& fileName, const std::string& bytes);

// Replaces the first occurrence of searched again and again, searching from the start each
// time, until none is left. An empty searched text leaves the text as it is. A replacement that
// itself contains the searched text would never end; such a call gets the text back unchanged.
std::string ReplaceAll(const std::string& text, const std::string& searched,
                       const std::string& replacement);
