/*
 * Seals and unseals secrets with the system's data protection calls for the current user. Both
 * directions share one helper that picks the call and copies the result into a string before
 * freeing the system's buffer.
 */
#include "platform/os/password_vault_win32.h"

#include <windows.h>

#include <dpapi.h>

namespace {

using CryptCall = BOOL(WINAPI*)(DATA_BLOB*, LPCWSTR, DATA_BLOB*, PVOID, CRYPTPROTECT_PROMPTSTRUCT*,
                                DWORD, DATA_BLOB*);

std::optional<std::string> Run(const std::string& input, bool protect) {
    // The blob's pointer is not const, hence the cast. The size is the string's full length, so
    // embedded NULs are sealed too.
    DATA_BLOB in{DWORD(input.size()), reinterpret_cast<BYTE*>(const_cast<char*>(input.data()))};
    DATA_BLOB out{};
    const BOOL ok = protect ? CryptProtectData(&in, L"Puckwarden", nullptr, nullptr, nullptr,
                                               CRYPTPROTECT_UI_FORBIDDEN, &out)
                            : CryptUnprotectData(&in, nullptr, nullptr, nullptr, nullptr,
                                                 CRYPTPROTECT_UI_FORBIDDEN, &out);
    // On failure the output blob was never filled, so there is nothing to free.
    if (!ok) return std::nullopt;
    std::string result(reinterpret_cast<const char*>(out.pbData), out.cbData);
    // The unsealed secret should not linger in memory the system hands back.
    SecureZeroMemory(out.pbData, out.cbData);
    // The system allocates the output buffer, so it is released with LocalFree once it has been
    // copied.
    LocalFree(out.pbData);
    return result;
}

}  // namespace

std::optional<std::string> Win32PasswordVault::Protect(const std::string& plain) {
    return Run(plain, true);
}

std::optional<std::string> Win32PasswordVault::Unprotect(const std::string& sealed) {
    return Run(sealed, false);
}
