#pragma once
// A reversible stand-in for the system's sealing: a sealed value is a mark and the bytes
// reversed, so a test can tell sealed from plain and open its own seals only.

#include "platform/os/password_vault.h"

class FakePasswordVault : public PasswordVault {
  public:
    std::optional<std::string> Protect(const std::string& plain) override;
    std::optional<std::string> Unprotect(const std::string& sealed) override;

    bool refuse = false;  // the system refuses to seal
    static constexpr char kMark[] = "sealed:";
};
