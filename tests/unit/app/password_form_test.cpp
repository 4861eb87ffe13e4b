/*
 * Checks how passwords are stored, using a fake vault. Reading accepts empty text, the older plain
 * Base64 form and the "{PWP1}" sealed form, and anything it cannot open reads as empty. Writing
 * always seals, turns empty into empty and throws when the vault refuses.
 */
#include <gtest/gtest.h>

#include "app/password_form.h"
#include "gameaccess/base64.h"
#include "platform/os/program_error.h"
#include "platform/os/os_services.h"
#include "tests/unit/support/fake_password_vault.h"

namespace {

class StoredPassword : public ::testing::Test {
  protected:
    FakePasswordVault vault;
    // Declared after vault, so the fake exists before it is installed, and the previous service is
    // restored before the fake is destroyed.
    ScopedService<PasswordVault> installed{Os().vault, &vault};
};

TEST_F(StoredPassword, OlderAndSealedFormsBothReadBack) {
    const std::string sealedSecret = "{PWP1}" + Base64Encode("sealed:terces");
    const struct {
        std::string stored;
        std::string plain;
    } cases[] = {
        {"", ""},
        {"c2VjcmV0", "secret"},  // the older form: Base64 of the plain text
        {sealedSecret, "secret"},
        {"{PWP1}" + Base64Encode("another user's seal"), ""},
        {"{PWP1}", ""},
    };
    for (const auto& c : cases)
        EXPECT_EQ(DecodeStoredPassword(c.stored), c.plain) << c.stored;
}

TEST_F(StoredPassword, WrittenSealedNeverPlain) {
    const std::string stored = EncodeStoredPassword("p@ss word");
    EXPECT_EQ(stored.rfind("{PWP1}", 0), 0u);
    EXPECT_EQ(stored.find("p@ss word"), std::string::npos);
    EXPECT_EQ(stored.find(Base64Encode("p@ss word")), std::string::npos);
    EXPECT_EQ(DecodeStoredPassword(stored), "p@ss word");
    EXPECT_EQ(EncodeStoredPassword(""), "");

    vault.refuse = true;
    EXPECT_THROW(EncodeStoredPassword("secret"), ProgramError);
}

}  // namespace
