/*
 * Reads and writes the stored HTTP report password: an unmarked value is read as plain Base64, a
 * marked one is unsealed for the current user.
 */
#include "app/password_form.h"

#include "gameaccess/base64.h"
#include "platform/os/program_error.h"
#include "platform/os/os_services.h"
#include "platform/os/password_vault.h"

std::string DecodeStoredPassword(const std::string& stored) {
    const std::string mark = kSealedPasswordMark;
    if (stored.compare(0, mark.size(), mark) != 0) return Base64Decode(stored);
    return Os().vault->Unprotect(Base64Decode(stored.substr(mark.size()))).value_or("");
}

std::string EncodeStoredPassword(const std::string& plain) {
    // The empty password is stored as empty without asking the vault.
    if (plain.empty()) return {};
    const auto sealed = Os().vault->Protect(plain);
    if (!sealed) throw ProgramError("Unable to protect the HTTP report password");
    return kSealedPasswordMark + Base64Encode(*sealed);
}
