/*
 * Reads registry string values through the platform layer and uses them to find the user's
 * Documents folder. GetUserFolders first joins the profile folder with the Personal value of User
 * Shell Folders when that value starts with %USERPROFILE%. Otherwise it falls back to the Personal
 * value of Shell Folders, taken as stored.
 */
#include "gameaccess/registry_routines.h"

#include "platform/os/filesystem.h"
#include "platform/os/os_services.h"
#include "platform/os/registry.h"

namespace {

RegRoot RootOf(const std::string& code) {
    if (code == "HLM") return RegRoot::LocalMachine;
    if (code == "HCC") return RegRoot::CurrentConfig;
    if (code == "HDD") return RegRoot::DynData;
    if (code == "HU") return RegRoot::Users;
    if (code == "HCR") return RegRoot::ClassesRoot;
    // "HCU" and every unknown code fall through to the current user.
    return RegRoot::CurrentUser;
}

std::string Upper(std::string text) {
    for (char& c : text) {
        if (c >= 'a' && c <= 'z') c = char(c - 32);
    }
    return text;
}

}  // namespace

std::string RegReadString(const std::string& hiveCode, const std::string& keyPath,
                          const std::string& valueName) {
    const auto value = Os().registry->ReadValue(RootOf(hiveCode), keyPath, valueName);
    if (!value || value->type == RegValueType::Other) return {};
    // Data without a NUL is returned whole.
    return value->data.substr(0, value->data.find('\0'));
}

std::string GetUserFolders() {
    const std::string volatileEnv = "Volatile Environment";
    std::string profile = RegReadString("HCU", volatileEnv, "USERPROFILE");
    // HOMEDRIVE plus HOMEPATH stands in when USERPROFILE is missing or names no directory.
    if (!DirectoryExists(profile)) {
        profile = RegReadString("HCU", volatileEnv, "HOMEDRIVE") +
                  RegReadString("HCU", volatileEnv, "HOMEPATH");
    }
    const std::string personal = RegReadString(
        "HCU", "Software\\Microsoft\\Windows\\CurrentVersion\\Explorer\\User Shell Folders",
        "Personal");
    const std::string prefix = "%USERPROFILE%";
    std::string result;
    // Upper-casing the value makes the prefix test ignore case, so "%UserProfile%\Documents"
    // becomes the profile path followed by "\Documents".
    if (DirectoryExists(profile) && Upper(personal).compare(0, prefix.size(), prefix) == 0) {
        result = profile + personal.substr(prefix.size());
    }
    if (result.empty() || !DirectoryExists(result)) {
        result = RegReadString(
            "HCU", "SOFTWARE\\Microsoft\\Windows\\CurrentVersion\\Explorer\\Shell Folders",
            "Personal");
    }
    // The backslash is added only to a result that is not empty, so failure still gives "".
    if (!result.empty() && result.back() != '\\') result += '\\';
    return result;
}
