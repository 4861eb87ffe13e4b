#pragma once

#include "platform/os/password_vault.h"

// CryptProtectData / CryptUnprotectData for the current user, never with a prompt.
class Win32PasswordVault : public PasswordVault {
  public:
    std::optional<std::string> Protect(const std::string& plain) override;
    std::optional<std::string> Unprotect(const std::string& sealed) override;
};
