#pragma once
// The program's own settings: section "Options" of the settings file MainState().IniFileName,
// read and written through the settings file routines.

#include <cstdint>
#include <string>

#include "app/settings_keys.h"

// The key's text as stored; "" when it is missing.
std::string ReadOption(const char* key);
// The key's whole number by the settings file's rule; 0 when it is missing.
std::int32_t ReadIntegerOption(const char* key);
void WriteOption(const char* key, const std::string& value);
void WriteOption(const char* key, std::int32_t value);
