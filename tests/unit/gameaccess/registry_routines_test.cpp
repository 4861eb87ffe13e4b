/*
 * Swaps a FakeRegistry into the process's registry service, fills it with values and checks what
 * RegReadString and GetUserFolders return. RegReadString is checked on its hive codes and on how
 * each value type, missing value and missing key reads back. GetUserFolders is checked on how it
 * finds the profile folder and chooses the documents folder.
 */
#include <gtest/gtest.h>

#include "gameaccess/registry_routines.h"
#include "platform/os/filesystem.h"
#include "platform/os/os_services.h"
#include "tests/unit/support/fake_registry.h"
#include "tests/unit/support/temp_dir.h"

namespace {

// The fake stays installed for each test's lifetime; installed is declared after registry, so it
// is built once the fake exists and undone before the fake is destroyed.
class RegistryRoutines : public ::testing::Test {
protected:
    FakeRegistry registry;
    ScopedService<Registry> installed{Os().registry, &registry};
};

// Each code gets its own empty fake, so a hit can come only from the root that code maps to; lower
// case, empty and four-letter codes all land on CurrentUser.
TEST_F(RegistryRoutines, HiveCodes) {
    const struct {
        const char* code;
        RegRoot root;
    } cases[] = {{"HLM", RegRoot::LocalMachine}, {"HCC", RegRoot::CurrentConfig},
                 {"HDD", RegRoot::DynData},      {"HU", RegRoot::Users},
                 {"HCU", RegRoot::CurrentUser},  {"HCR", RegRoot::ClassesRoot},
                 {"hlm", RegRoot::CurrentUser},  {"", RegRoot::CurrentUser},
                 {"HKLM", RegRoot::CurrentUser}};
    for (const auto& c : cases) {
        FakeRegistry fresh;
        // The end of the loop body restores the fixture's fake before the next case installs
        // another.
        ScopedService<Registry> use(Os().registry, &fresh);
        fresh.Set(c.root, "K", "V", std::string("root of ") + c.code);
        EXPECT_EQ(RegReadString(c.code, "K", "V"), std::string("root of ") + c.code) << c.code;
    }
}

// A read returns text up to the first zero byte and leaves expandable strings as stored. A
// non-string value, a missing value or a missing key each come back as an empty string.
TEST_F(RegistryRoutines, ValueTypesAndMissingValues) {
    const std::string key = "SOFTWARE\\EA SPORTS\\NHL 09";
    registry.Set(RegRoot::LocalMachine, key, "Install Dir", "C:\\Games\\NHL 09\\");
    registry.Set(RegRoot::LocalMachine, key, "Expand", "%ProgramFiles%\\x",
                 RegValueType::ExpandString);
    // The length argument keeps the zero byte and "cd" in the stored value; the literal alone
    // would stop at the zero.
    registry.Set(RegRoot::LocalMachine, key, "Cut", std::string("ab\0cd", 5));
    registry.Set(RegRoot::LocalMachine, key, "Number", "\x01\x00\x00\x00", RegValueType::Other);
    EXPECT_EQ(RegReadString("HLM", key, "Install Dir"), "C:\\Games\\NHL 09\\");
    EXPECT_EQ(RegReadString("HLM", key, "Expand"), "%ProgramFiles%\\x");  // not expanded
    EXPECT_EQ(RegReadString("HLM", key, "Cut"), "ab");
    EXPECT_EQ(RegReadString("HLM", key, "Number"), "");
    EXPECT_EQ(RegReadString("HLM", key, "Missing"), "");
    EXPECT_EQ(RegReadString("HLM", "SOFTWARE\\Nothing", "Install Dir"), "");
}

// The created folders give the lookups paths that exist; "gone" is never created, so the second
// test's USERPROFILE points nowhere.
class UserFolders : public RegistryRoutines {
protected:
    TempDir dir;
    const std::string env = "Volatile Environment";
    const std::string userShell =
        "Software\\Microsoft\\Windows\\CurrentVersion\\Explorer\\User Shell Folders";
    const std::string shell =
        "SOFTWARE\\Microsoft\\Windows\\CurrentVersion\\Explorer\\Shell Folders";
    void SetUp() override {
        ASSERT_TRUE(CreateFolder(dir / "profile"));
        ASSERT_TRUE(CreateFolder(dir / "profile/My Documents"));
        ASSERT_TRUE(CreateFolder(dir / "shell"));
    }
};

TEST_F(UserFolders, ProfileFromUserProfile) {
    registry.Set(RegRoot::CurrentUser, env, "USERPROFILE", dir / "profile");
    registry.Set(RegRoot::CurrentUser, userShell, "Personal", "%userprofile%/My Documents",
                 RegValueType::ExpandString);
    // The lower-case %userprofile% is still matched, and the expanded path gets a trailing
    // backslash.
    EXPECT_EQ(GetUserFolders(), dir / "profile/My Documents\\");
}

TEST_F(UserFolders, ProfileFromHomeDriveAndPath) {
    // USERPROFILE names a folder that does not exist, so the profile comes from HOMEDRIVE followed
    // by HOMEPATH, which again gives dir/profile.
    registry.Set(RegRoot::CurrentUser, env, "USERPROFILE", dir / "gone");
    registry.Set(RegRoot::CurrentUser, env, "HOMEDRIVE", dir.path());
    registry.Set(RegRoot::CurrentUser, env, "HOMEPATH", "/profile");
    // This value is stored without the ExpandString type, yet it is still expanded.
    registry.Set(RegRoot::CurrentUser, userShell, "Personal", "%USERPROFILE%/My Documents");
    EXPECT_EQ(GetUserFolders(), dir / "profile/My Documents\\");
}

TEST_F(UserFolders, PlainPersonalPathFallsBackToShellFolders) {
    registry.Set(RegRoot::CurrentUser, env, "USERPROFILE", dir / "profile");
    // Personal holds no variable, so the Shell Folders value is returned as stored, even though
    // this plain path exists.
    registry.Set(RegRoot::CurrentUser, userShell, "Personal", dir / "profile/My Documents");
    registry.Set(RegRoot::CurrentUser, shell, "Personal", dir / "shell\\");
    EXPECT_EQ(GetUserFolders(), dir / "shell\\");
}

// With no values at all, the result is an empty string.
TEST_F(UserFolders, NothingFoundGivesEmpty) { EXPECT_EQ(GetUserFolders(), ""); }

}  // namespace
