/*
 * Tests a LanguageManager against a temporary folder of .lng files. SetFolder lists the languages
 * and picks one, and SetCurrentLanguage switches to another. Each SampleForm registers its texts
 * with a Translator, so a switch rewrites the texts of every live form. The fixture writes three
 * language files and one non-.lng file before each test. The tests check which names are listed,
 * which language is chosen first, that a failed switch leaves both the language and the form texts
 * alone, and when a text the program changed is kept rather than translated.
 */
#include <gtest/gtest.h>

#include "platform/lang/language_manager.h"
#include "platform/os/filesystem.h"
#include "platform/ui/controls.h"
#include "platform/ui/form_model.h"
#include "tests/unit/support/temp_dir.h"

namespace {

class SampleForm : public FormModel {
  public:
    // The texts are set and registered before the Translator is made. The late-window test expects
    // a form made after a switch to come out already translated.
    explicit SampleForm(LanguageManager& languages) : FormModel("TSample") {
        Caption = "Settings";
        Title.Caption = "Period:";
        // The hint starts equal to the caption, and it keeps its title text. The kept-text test
        // uses it to tell a caption the program rewrote from one that still shows the title.
        Title.Hint = "Period:";
        AddText("Caption", Caption);
        AddText("Title.Caption", Title.Caption);
        AddText("Title.Hint", Title.Hint);
        translator = std::make_unique<Translator>(languages, *this);
    }
    LabelModel Title;
    std::unique_ptr<Translator> translator;
};

class Languages : public ::testing::Test {
  protected:
    // deutsch holds only Caption, so its missing Title texts test the fallback. notes.txt uses the
    // same format but has another extension, and the first test expects it not to be listed.
    void SetUp() override {
        Write("English",
              "[TSample]\nCaption=Settings\nTitle.Caption=Period:\nTitle.Hint=Period:\n");
        Write("Russian",
              "[TSample]\nCaption=Настройки\nTitle.Caption=Период:\nTitle.Hint=Период:\n");
        Write("deutsch", "[TSample]\nCaption=Einstellungen\n");
        ASSERT_TRUE(WriteWholeFile(dir / "notes.txt", "[TSample]\nCaption=x\n"));
    }
    void Write(const std::string& name, const std::string& text) {
        ASSERT_TRUE(WriteWholeFile(dir / (name + ".lng"), text));
    }
    TempDir dir;
    LanguageManager manager;
};

TEST_F(Languages, FolderOffersItsLngFilesAndTakesEnglishFirst) {
    manager.SetFolder(dir.path());
    // Only the .lng files are listed, without the extension and in the order shown. English is
    // chosen even though deutsch comes first.
    EXPECT_EQ(manager.Languages(), (std::vector<std::string>{"deutsch", "English", "Russian"}));
    EXPECT_EQ(manager.CurrentLanguage(), "English");

    // Without an English file the first language is taken; an empty folder changes nothing.
    DeleteFileAt(dir / "English.lng");
    LanguageManager other;
    other.SetFolder(dir.path());
    EXPECT_EQ(other.CurrentLanguage(), "deutsch");
    TempDir empty;
    other.SetFolder(empty.path());
    EXPECT_TRUE(other.Languages().empty());
    EXPECT_EQ(other.CurrentLanguage(), "deutsch");
}

TEST_F(Languages, ChangingTheLanguageTranslatesEveryWindowAtOnce) {
    // A trailing slash on the folder is accepted. The name given to SetCurrentLanguage is matched
    // whatever its case, and CurrentLanguage reports it as the file is named.
    manager.SetFolder(dir.path() + "/");
    SampleForm first(manager), second(manager);
    ASSERT_TRUE(manager.SetCurrentLanguage("russian"));
    EXPECT_EQ(manager.CurrentLanguage(), "Russian");
    for (const SampleForm* form : {&first, &second}) {
        EXPECT_EQ(form->Caption, "Настройки");
        EXPECT_EQ(form->Title.Caption, "Период:");
        EXPECT_EQ(form->Title.Hint, "Период:");
    }
    // A window made later is translated as it is made.
    SampleForm late(manager);
    EXPECT_EQ(late.Caption, "Настройки");
}

TEST_F(Languages, UnknownOrUnreadableLanguageChangesNothing) {
    manager.SetFolder(dir.path());
    SampleForm form(manager);
    // Each failure here, whether an unknown name, an empty one or a listed file that can no longer
    // be read, keeps English and the English caption.
    EXPECT_FALSE(manager.SetCurrentLanguage("Klingon"));
    EXPECT_FALSE(manager.SetCurrentLanguage(""));
    DeleteFileAt(dir / "Russian.lng");  // listed, but gone before it is read
    EXPECT_FALSE(manager.SetCurrentLanguage("Russian"));
    EXPECT_EQ(manager.CurrentLanguage(), "English");
    EXPECT_EQ(form.Caption, "Settings");
}

TEST_F(Languages, TextsTheProgramWroteStayAndMissingTextsKeepTheirLanguage) {
    manager.SetFolder(dir.path());
    SampleForm form(manager);
    // The caption no longer matches the title it was given, so the switch leaves it as it is. The
    // hint still matches and is translated.
    form.Title.Caption = form.Title.Hint + "2";  // a value the program shows
    ASSERT_TRUE(manager.SetCurrentLanguage("Russian"));
    EXPECT_EQ(form.Title.Caption, "Period:2");
    EXPECT_EQ(form.Title.Hint, "Период:");
    form.Title.Caption = form.Title.Hint;  // back to its title: follows the language again
    ASSERT_TRUE(manager.SetCurrentLanguage("English"));
    EXPECT_EQ(form.Title.Caption, "Period:");
    // deutsch has no Title.Caption, so that text keeps the previous language's value while Caption
    // changes.
    ASSERT_TRUE(manager.SetCurrentLanguage("deutsch"));
    EXPECT_EQ(form.Caption, "Einstellungen");
    EXPECT_EQ(form.Title.Caption, "Period:");
}

TEST_F(Languages, KeepingTheFolderKeepsTheLanguage) {
    manager.SetFolder(dir.path());
    ASSERT_TRUE(manager.SetCurrentLanguage("Russian"));
    // Setting the same folder again keeps the chosen language rather than choosing English anew.
    manager.SetFolder(dir.path());
    EXPECT_EQ(manager.CurrentLanguage(), "Russian");
}

}  // namespace
