/*
 * Tests the file, text and message-box helpers: SaveStringToFile against real files in a temporary
 * folder, ReplaceAll on a table of texts, and ShowMessageBox against fake dialogs. FakeDialogs is
 * installed in Os().dialogs through ScopedService for the life of each message-box test, and every
 * box shown is recorded in dialogs.shown for the checks.
 */
#include <gtest/gtest.h>

#include "gameaccess/file_routines.h"
#include "gameaccess/message_box.h"
#include "platform/os/filesystem.h"
#include "platform/os/os_services.h"
#include "tests/unit/support/fake_dialogs.h"
#include "tests/unit/support/temp_dir.h"

namespace {

TEST(SaveStringToFile, WritesExactlyTheBytes) {
    TempDir dir;
    // Zero bytes and CR LF must come back unchanged, so the text may be neither cut at a zero nor
    // converted as text.
    const std::string withZeros("a\0b\r\n\0", 6);
    const struct {
        std::string name;
        std::string bytes;
    } cases[] = {{"empty.bin", ""}, {"zeros.bin", withZeros}, {"big.bin", std::string(1 << 20, 'x')}};
    for (const auto& c : cases) {
        EXPECT_TRUE(SaveStringToFile(dir / c.name, c.bytes)) << c.name;
        EXPECT_EQ(*ReadWholeFile(dir / c.name), c.bytes) << c.name;
    }
    // Rewriting with a shorter text must drop the old tail rather than leave the end of the
    // earlier bytes.
    ASSERT_TRUE(SaveStringToFile(dir / "zeros.bin", "short"));
    EXPECT_EQ(*ReadWholeFile(dir / "zeros.bin"), "short");
    EXPECT_FALSE(SaveStringToFile(dir / "missing/x.bin", "x"));
}

TEST(ReplaceAll, Cases) {
    const struct {
        const char* text;
        const char* searched;
        const char* replacement;
        const char* result;
    } cases[] = {
        {"1.5.3", ".", ",", "1,5,3"},
        {"abb", "ab", "a", "a"},  // the search starts again after each replacement
        {"aaab", "ab", "b", "b"},
        {"New York Rangers", " ", "_", "New_York_Rangers"},
        {"text", "", "x", "text"},
        {"", ".", ",", ""},
        {"a.b", ".", "..", "a.b"},  // would never end: left unchanged
        {"xxabcabcyy", "abc", "", "xxyy"},
    };
    // For "aaab" with "ab" replaced by "b", the text goes to "aab", then "ab", then "b", because
    // each replacement can form a new match.
    for (const auto& c : cases) {
        EXPECT_EQ(ReplaceAll(c.text, c.searched, c.replacement), c.result)
            << c.text << " / " << c.searched;
    }
}

// Kinds 0, 1 and 2 give information, error and warning; the language is compared without regard to
// case, with "ru" choosing the Russian captions and "en", "EN" or an empty language the English
// ones.
TEST(ShowMessageBox, CaptionsAndIconsByKindAndLanguage) {
    FakeDialogs dialogs;
    ScopedService<Dialogs> installed(Os().dialogs, &dialogs);
    const struct {
        int kind;
        const char* language;
        const char* caption;
        MessageIcon icon;
    } cases[] = {
        {0, "en", "Information!", MessageIcon::Information},
        {1, "", "Error!", MessageIcon::Error},
        {2, "EN", "Warning!", MessageIcon::Warning},
        {0, "ru", "Информация!", MessageIcon::Information},
        {1, "RU", "Ошибка!", MessageIcon::Error},
        {2, "Ru", "Предупреждение!", MessageIcon::Warning},
    };
    for (const auto& c : cases) {
        ShowMessageBox("Log file: 1.log", c.kind, 42, c.language);
        ASSERT_FALSE(dialogs.shown.empty());
        EXPECT_EQ(dialogs.shown.back().caption, c.caption);
        EXPECT_EQ(dialogs.shown.back().icon, c.icon);
        EXPECT_EQ(dialogs.shown.back().owner, WindowRef(42));
        EXPECT_EQ(dialogs.shown.back().text, "Log file: 1.log");
    }
    // Kind 3 shows no box, so the count stays at one per table row.
    ShowMessageBox("x", 3, 0, "en");
    EXPECT_EQ(dialogs.shown.size(), std::size(cases));
}

TEST(ShowMessageBox, AnsiTextShownAsUnicode) {
    FakeDialogs dialogs;
    ScopedService<Dialogs> installed(Os().dialogs, &dialogs);
    // The two bytes above 0x7F must be converted to é and ™ rather than passed through.
    ShowMessageBox("Montr\xE9" "al \x99", 0, 0, "en");
    EXPECT_EQ(dialogs.shown.back().text, "Montréal ™");
}

}  // namespace
