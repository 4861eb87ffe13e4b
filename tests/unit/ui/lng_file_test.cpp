/*
 * Tests LngFile, an INI-style reader for language files. Parse turns text into sections of
 * key-value pairs that are looked up whatever the case of section and key. Load reads a file from
 * disk and refuses one that is missing or too large.
 */
#include <gtest/gtest.h>

#include "platform/lang/lng_file.h"
#include "platform/os/filesystem.h"
#include "tests/unit/support/temp_dir.h"

namespace {

TEST(LngFile, ReadsSectionsKeysAndValues) {
    // The input mixes a UTF-8 byte order mark, a comment, CR LF and LF line ends, spaces around
    // '=', a quoted value, a value holding a second '=' and backslash escapes.
    const LngFile file = LngFile::Parse(
        "\xEF\xBB\xBF; comment\r\n"
        "[TForm4]\r\n"
        "Caption = Настройки \r\n"
        "CheckBox3.Caption=\"HTML  (гипертекст) \"\r\n"
        "Label2.Caption=a=b\r\n"
        "Memo.Text=one\\ntwo\\\\n\r\n"
        "[tform1]\n"
        "Caption=Main\n");
    const LngSection* form4 = file.Section("TFORM4");
    ASSERT_NE(form4, nullptr);
    // Unquoted values are trimmed, while quotes keep inner and trailing spaces. Only the first '='
    // splits a line. A backslash-n becomes a line feed, and a doubled backslash becomes one
    // backslash.
    EXPECT_EQ(form4->at("caption"), "Настройки");
    EXPECT_EQ(form4->at("checkbox3.caption"), "HTML  (гипертекст) ");
    EXPECT_EQ(form4->at("label2.caption"), "a=b");
    EXPECT_EQ(form4->at("memo.text"), "one\ntwo\\n");
    ASSERT_NE(file.Section("TForm1"), nullptr);
    EXPECT_EQ(file.Section("TForm1")->at("caption"), "Main");
    EXPECT_EQ(file.Section("TForm3"), nullptr);
}

TEST(LngFile, DamagedLinesAreSkippedAndTheRestIsRead) {
    const LngFile file = LngFile::Parse(
        "Orphan=before any section\n"
        "[Unclosed\n"
        "Lost=in no section\n"
        "[TForm1]\n"
        "no equals sign\n"
        "=no key\n"
        "Caption=kept\n"
        "\x01\xFF=odd bytes\n");
    EXPECT_EQ(file.Section("Unclosed"), nullptr);
    const LngSection* form1 = file.Section("TForm1");
    ASSERT_NE(form1, nullptr);
    EXPECT_EQ(form1->at("caption"), "kept");
    // Two entries: Caption and the line of odd bytes, which is kept as a key. The lines with no
    // '=' or no key, and those outside a closed section, are not.
    EXPECT_EQ(form1->size(), 2u);
}

TEST(LngFile, LoadRefusesMissingAndOversizedFiles) {
    TempDir dir;
    EXPECT_FALSE(LngFile::Load(dir / "Missing.lng"));
    // One byte over 1 << 20 is refused even though the file holds only comment characters.
    ASSERT_TRUE(WriteWholeFile(dir / "Huge.lng", std::string((1u << 20) + 1, ';')));
    EXPECT_FALSE(LngFile::Load(dir / "Huge.lng"));
    ASSERT_TRUE(WriteWholeFile(dir / "Small.lng", "[A]\nB=c\n"));
    ASSERT_TRUE(LngFile::Load(dir / "Small.lng"));
}

}  // namespace
