/*
 * Each function reads or writes one key of settings::kSection in the file named by
 * MainState().IniFileName. Nothing is cached here, so every call goes to the settings file
 * routines.
 */
#include "app/program_settings.h"

#include "app/main_module_state.h"
#include "gameaccess/ini_file.h"

std::string ReadOption(const char* key) {
    return IniReadString(MainState().IniFileName, settings::kSection, key);
}

std::int32_t ReadIntegerOption(const char* key) {
    return IniReadInteger(MainState().IniFileName, settings::kSection, key);
}

void WriteOption(const char* key, const std::string& value) {
    IniWriteString(MainState().IniFileName, settings::kSection, key, value);
}

void WriteOption(const char* key, std::int32_t value) {
    IniWriteInteger(MainState().IniFileName, settings::kSection, key, value);
}
