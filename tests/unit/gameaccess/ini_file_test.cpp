/*
 * Tests the INI helpers on a file in a fresh temporary folder: reads of missing data, writes that
 * create and replace keys, reading files laid out by other programs, integer parsing and failing
 * writes. Each test gets its own TempDir, so the file named by ini starts absent. Writes are
 * checked by reading back through the helpers and, once, against the exact bytes on disk.
 */
#include <gtest/gtest.h>

#include "gameaccess/ini_file.h"
#include "platform/os/program_error.h"
#include "platform/os/filesystem.h"
#include "tests/unit/support/temp_dir.h"

namespace {

class IniFile : public ::testing::Test {
protected:
    TempDir dir;
    std::string ini = dir / "Puckwarden.ini";
};

TEST_F(IniFile, MissingFileSectionOrKeyReadEmpty) {
    EXPECT_EQ(IniReadString(ini, "Options", "LogPath"), "");
    EXPECT_EQ(IniReadInteger(ini, "Options", "MyTeam"), 0);
    IniWriteString(ini, "Options", "LogPath", "C:\\Logs");
    EXPECT_EQ(IniReadString(ini, "Other", "LogPath"), "");
    EXPECT_EQ(IniReadString(ini, "Options", "Missing"), "");
    // A key present with an empty value reads the same as a missing one.
    IniWriteString(ini, "Options", "Empty", "");
    EXPECT_EQ(IniReadString(ini, "Options", "Empty"), "");
}

TEST_F(IniFile, WriteCreatesFileSectionAndKeyAndReplaces) {
    IniWriteString(ini, "Options", "IRCServer", "irc.example.org");
    IniWriteString(ini, "Options", "IRCChannel", "#nhlchanel");
    IniWriteString(ini, "Options", "IRCServer", "irc.other.net");
    IniWriteString(ini, "Tweak", "X", "1");
    EXPECT_EQ(IniReadString(ini, "Options", "IRCServer"), "irc.other.net");
    // Section and key names compare without regard to case.
    EXPECT_EQ(IniReadString(ini, "options", "ircchannel"), "#nhlchanel");
    EXPECT_EQ(IniReadString(ini, "Tweak", "X"), "1");
    // Sections are written with CR LF endings and a blank line between them, and the replaced key
    // keeps its place.
    EXPECT_EQ(*ReadWholeFile(ini),
              "[Options]\r\nIRCServer=irc.other.net\r\nIRCChannel=#nhlchanel\r\n\r\n[Tweak]\r\nX=1\r\n");
}

TEST_F(IniFile, ReadsFilesWrittenByOthers) {
    // LF endings, a comment, spaces inside the brackets and around key and value, quotes, a key
    // without '=' and a second [Options] section; the first [Options] is the one read, so LogPath
    // is D:\Stat, not second.
    ASSERT_TRUE(WriteWholeFile(ini,
                               "; comment\n[General]\nLogPath=wrong\n"
                               "[ Options ]\n  LogPath =  D:\\Stat  \nHTTPChannel=\"free\"\n"
                               "Language\nMyTeam=-1\n[Options]\nLogPath=second\n"));
    EXPECT_EQ(IniReadString(ini, "Options", "LogPath"), "D:\\Stat");
    EXPECT_EQ(IniReadString(ini, "Options", "HTTPChannel"), "free");
    EXPECT_EQ(IniReadString(ini, "Options", "Language"), "");
    EXPECT_EQ(IniReadInteger(ini, "Options", "MyTeam"), -1);
    // A new key joins the first section of that name, after its last line.
    IniWriteString(ini, "Options", "Language", "English");
    EXPECT_EQ(IniReadString(ini, "Options", "Language"), "English");
    EXPECT_EQ(IniReadString(ini, "General", "LogPath"), "wrong");
}

TEST_F(IniFile, IntegerTexts) {
    const struct {
        const char* text;
        int32_t value;
    } cases[] = {{"abc", 0},   {"12", 12},      {"0x1F", 31},          {"$1F", 31},
                 {"-1", -1},   {"+7", 7},       {"12abc", 0},          {"", 0},
                 {"0x", 0},    {"-", 0},        {"2147483647", INT32_MAX}, {"2147483648", 0},
                 {"-2147483648", INT32_MIN},    {"$FFFFFFFF", -1},     {"0x100000000", 0}};
    // Decimal, 0x or $ hex and a sign are accepted; trailing text or a value beyond 32 bits gives
    // 0, while $FFFFFFFF gives -1 because eight hex digits fill all 32 bits.
    for (const auto& c : cases) EXPECT_EQ(IniTextToInteger(c.text), c.value) << c.text;
}

TEST_F(IniFile, IntegersRoundTrip) {
    for (int32_t v : {-1, 0, 1, INT32_MIN, INT32_MAX}) {
        IniWriteInteger(ini, "Options", "StatSaveFormat1", v);
        EXPECT_EQ(IniReadInteger(ini, "Options", "StatSaveFormat1"), v);
    }
    IniWriteInteger(ini, "Options", "MyTeam", -1);
    // Integers are stored as signed decimal text.
    EXPECT_EQ(IniReadString(ini, "Options", "MyTeam"), "-1");
}

TEST_F(IniFile, FailedWriteRaisesAndKeepsTheFile) {
    const std::string missingFolder = dir / "no/such/folder/x.ini";
    try {
        IniWriteString(missingFolder, "Options", "LogPath", "x");
        FAIL() << "no error raised";
    } catch (const ProgramError& e) {
        EXPECT_EQ(std::string(e.what()), "Unable to write to " + missingFolder);
    }
    // A folder standing where the file should be cannot be replaced either.
    ASSERT_TRUE(CreateFolder(dir / "blocked.ini"));
    EXPECT_THROW(IniWriteString(dir / "blocked.ini", "Options", "A", "1"), ProgramError);
    // The folder must still be there after the refused write.
    EXPECT_TRUE(DirectoryExists(dir / "blocked.ini"));
}

}  // namespace
