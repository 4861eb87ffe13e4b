/*
 * Keeps a window's placement as DWORD values in one key under HKEY_CURRENT_USER. Reading opens the
 * key read-only and turns each value into an optional number, so a missing, mistyped or wrongly
 * sized value reads as absent. Writing creates the key when needed and stores all six values,
 * ignoring the result of each write.
 */
#include "platform/os/placement_store_win32.h"

#include <windows.h>

#include "platform/os/wide_text_win32.h"

namespace {

std::optional<int32_t> ReadNumber(HKEY key, const wchar_t* name) {
    DWORD type = 0;
    DWORD value = 0;
    DWORD size = sizeof value;
    // A value of any other type, or a size other than four bytes, reads as missing rather than as
    // a wrong number.
    if (RegQueryValueExW(key, name, nullptr, &type, reinterpret_cast<BYTE*>(&value), &size) !=
            ERROR_SUCCESS ||
        type != REG_DWORD || size != sizeof value) {
        return std::nullopt;
    }
    // Reinterpreted as signed, so coordinates left of or above the primary screen come back
    // negative: 0xFFFFFFF6 becomes -10.
    return int32_t(value);
}

void WriteNumber(HKEY key, const wchar_t* name, int32_t number) {
    // A negative number is stored as its two's complement bits, which ReadNumber turns back into
    // the same value.
    const DWORD value = DWORD(number);
    RegSetValueExW(key, name, 0, REG_DWORD, reinterpret_cast<const BYTE*>(&value), sizeof value);
}

}  // namespace

StoredPlacement Win32PlacementStore::Read(const std::string& keyPath) {
    StoredPlacement stored;
    HKEY key = nullptr;
    if (RegOpenKeyExW(HKEY_CURRENT_USER, AnsiToWide(keyPath).c_str(), 0, KEY_READ, &key) !=
        ERROR_SUCCESS) {
        // With no key, every rectangle value stays nullopt and both flags stay false.
        return stored;
    }
    stored.left = ReadNumber(key, L"Left");
    stored.top = ReadNumber(key, L"Top");
    stored.right = ReadNumber(key, L"Right");
    stored.bottom = ReadNumber(key, L"Bottom");
    stored.maximized = ReadNumber(key, L"Maximized").value_or(0) != 0;
    stored.saved = ReadNumber(key, L"Saved").value_or(0) != 0;
    RegCloseKey(key);
    return stored;
}

void Win32PlacementStore::Write(const std::string& keyPath, const NormalPlacement& placement) {
    HKEY key = nullptr;
    // Creates the key when it is missing; only the right to set values is asked for.
    if (RegCreateKeyExW(HKEY_CURRENT_USER, AnsiToWide(keyPath).c_str(), 0, nullptr, 0,
                        KEY_SET_VALUE, nullptr, &key, nullptr) != ERROR_SUCCESS) {
        return;
    }
    WriteNumber(key, L"Maximized", placement.maximized ? 1 : 0);
    WriteNumber(key, L"Left", placement.left);
    WriteNumber(key, L"Top", placement.top);
    WriteNumber(key, L"Right", placement.right);
    WriteNumber(key, L"Bottom", placement.bottom);
    WriteNumber(key, L"Saved", 1);
    RegCloseKey(key);
}
