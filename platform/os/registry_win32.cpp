#include <windows.h>

#include <vector>

#include "platform/os/registry_win32.h"
#include "platform/os/wide_text_win32.h"

namespace {

HKEY RootKey(RegRoot root) {
    switch (root) {
        case RegRoot::LocalMachine: return HKEY_LOCAL_MACHINE;
        case RegRoot::CurrentConfig: return HKEY_CURRENT_CONFIG;
        case RegRoot::DynData: return HKEY_DYN_DATA;
        case RegRoot::Users: return HKEY_USERS;
        case RegRoot::ClassesRoot: return HKEY_CLASSES_ROOT;
        case RegRoot::CurrentUser: break;
    }
    return HKEY_CURRENT_USER;
}

}  // namespace

std::optional<RegValue> Win32Registry::ReadValue(RegRoot root, const std::string& keyPath,
                                                 const std::string& valueName) {
    HKEY key = nullptr;
    // KEY_READ only: a key the user may read but not write is still read, and nothing is created.
    // The 32-bit view: the games are 32-bit programs whose installers write there, so a 64-bit
    // build must look where a 32-bit one would (a no-op on 32-bit Windows).
    if (RegOpenKeyExW(RootKey(root), AnsiToWide(keyPath).c_str(), 0, KEY_READ | KEY_WOW64_32KEY,
                      &key) !=
        ERROR_SUCCESS) {
        return std::nullopt;
    }
    const std::wstring name = AnsiToWide(valueName);
    DWORD type = 0;
    DWORD size = 0;
    std::optional<RegValue> result;
    if (RegQueryValueExW(key, name.c_str(), nullptr, &type, nullptr, &size) == ERROR_SUCCESS) {
        std::vector<BYTE> buffer(size_t(size) + sizeof(wchar_t));
        DWORD got = size;
        if (RegQueryValueExW(key, name.c_str(), nullptr, &type, buffer.data(), &got) ==
            ERROR_SUCCESS) {
            RegValue value;
            if (type == REG_SZ || type == REG_EXPAND_SZ) {
                value.type = type == REG_SZ ? RegValueType::String : RegValueType::ExpandString;
                std::wstring text(reinterpret_cast<const wchar_t*>(buffer.data()),
                                  got / sizeof(wchar_t));
                value.data = WideToAnsi(text);
            }
            result = std::move(value);
        }
    }
    RegCloseKey(key);
    return result;
}
