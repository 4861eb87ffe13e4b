/*
 * Protect gives kMark followed by the text reversed. Unprotect opens only text that starts with
 * kMark, whatever refuse says; for example, "sealed:cba" comes back as "abc".
 */
#include "tests/unit/support/fake_password_vault.h"

std::optional<std::string> FakePasswordVault::Protect(const std::string& plain) {
    if (refuse) return std::nullopt;
    return kMark + std::string(plain.rbegin(), plain.rend());
}

std::optional<std::string> FakePasswordVault::Unprotect(const std::string& sealed) {
    const std::string mark = kMark;
    if (sealed.compare(0, mark.size(), mark) != 0) return std::nullopt;
    return std::string(sealed.rbegin(), sealed.rend() - std::ptrdiff_t(mark.size()));
}
