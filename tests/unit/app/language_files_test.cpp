// The language files shipped beside the program against the windows' texts: a text missing
// from a file would stay untranslated, a key naming no text would be lost silently.
#include <gtest/gtest.h>

#include <optional>
#include <set>
#include <vector>

#include "app/main_window.h"
#include "app/settings_window.h"
#include "app/help_support.h"
#include "app/search_form.h"
#include "gamelog/log_checker_window.h"
#include "matchsetup/match_setup_window.h"
#include "platform/lang/lng_file.h"

namespace {

// The log checker's texts do not depend on any log.
class NoLogs : public CheckLogReader {
  public:
    bool ReadLog(WindowRef, const std::string&, const std::array<GridModel*, 5>&,
                 std::array<std::string, 4>&, TLogHeader&) override {
        return false;
    }
};

// The windows of the program, with no language files behind them.
struct AllWindows {
    LanguageManager none;
    NoLogs noLogs;
    TForm1 form1;
    TSearchForm search{none};
    TForm3 form3{none, noLogs};
    TForm4 form4{none};
    THelpSupport help{none};
    std::string text;
    std::int32_t address = 0;
    bool mark = false;
    TTeamTable teams{};
    TTweakForm1 tweak{none, {text, text, text, teams, address, mark, search, form4, form1}};
    std::vector<const FormModel*> list{&form1, &search, &form3, &form4, &help, &tweak};
};

std::optional<LngFile> Shipped(const std::string& language) {
    return LngFile::Load(std::string(PW_RESOURCES_DIR) + "/" + language + ".lng");
}

std::set<std::string> Keys(const FormModel& form) {
    std::set<std::string> keys;
    for (const FormModel::Text& text : form.Texts())
        keys.insert(LowerAscii(text.key));
    return keys;
}

TEST(LanguageFiles, EveryWindowTextIsInEveryFileAndNothingElse) {
    const AllWindows windows;
    for (const char* language : {"English", "Russian"}) {
        const auto file = Shipped(language);
        ASSERT_TRUE(file) << language;
        for (const FormModel* form : windows.list) {
            const LngSection* section = file->Section(form->ClassName());
            ASSERT_NE(section, nullptr) << language << " " << form->ClassName();
            std::set<std::string> inFile;
            for (const auto& [key, text] : *section) {
                inFile.insert(key);
                EXPECT_FALSE(text.empty()) << language << " " << key;
            }
            EXPECT_EQ(inFile, Keys(*form)) << language << " " << form->ClassName();
        }
    }
}

// English is the windows' own language: its file must say what the windows say.
TEST(LanguageFiles, EnglishIsTheWindowsOwnText) {
    const AllWindows windows;
    const auto file = Shipped("English");
    ASSERT_TRUE(file);
    for (const FormModel* form : windows.list) {
        const LngSection* section = file->Section(form->ClassName());
        ASSERT_NE(section, nullptr);
        for (const FormModel::Text& text : form->Texts()) {
            const auto entry = section->find(LowerAscii(text.key));
            ASSERT_NE(entry, section->end()) << text.key;
            EXPECT_EQ(entry->second, *text.value) << form->ClassName() << " " << text.key;
        }
    }
}

}  // namespace
