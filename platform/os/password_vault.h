#pragma once
// Sealing a secret for the current Windows user (the system's data protection service), so that
// a settings file copied elsewhere or read by another user does not give the secret away.

#include <optional>
#include <string>

class PasswordVault {
  public:
    virtual ~PasswordVault() = default;
    // The sealed bytes; nullopt when the system refuses.
    virtual std::optional<std::string> Protect(const std::string& plain) = 0;
    // The plain bytes; nullopt when the bytes are not a seal this user can open.
    virtual std::optional<std::string> Unprotect(const std::string& sealed) = 0;
};
