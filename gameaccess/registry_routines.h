#pragma once
// Registry and user-folder lookups. Neither throws; every failure gives "".

#include <string>

// hiveCode, matched exactly: "HLM", "HCC", "HDD", "HU", "HCU", "HCR"; any other text reads
// under HKEY_CURRENT_USER. A string or expandable-string value as stored, up to its first NUL,
// environment variables not expanded.
std::string RegReadString(const std::string& hiveCode, const std::string& keyPath,
                          const std::string& valueName);

// The user's Documents folder with a trailing backslash, or "".
std::string GetUserFolders();
