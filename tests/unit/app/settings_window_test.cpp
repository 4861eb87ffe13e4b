// The settings window: what it shows, what Apply writes and changes, what Cancel leaves.
#include <map>

#include "app/main_window.h"
#include "app/settings_window.h"
#include "app/main_module_state.h"
#include "app/settings_keys.h"
#include "gameaccess/base64.h"
#include "gameaccess/ini_file.h"
#include "platform/os/program_error.h"
#include "platform/os/filesystem.h"
#include "tests/unit/app/program_fixture.h"

namespace {

class Settings : public ProgramFixture {
  protected:
    // The language files and the English choice must be in place before Start, because the program
    // reads them while its forms are created.
    void SetUp() override {
        ShipLanguageFiles();
        SetOption(settings::kLanguage, "English");
        StartAndShow();
        // The test's own writes above are not the window's.
        DeleteFileAt(ini);
    }

    // The settings window opened from the toolbar, with the user's actions while it is open.
    void OpenSettings(std::function<void(TForm4&)> user = nullptr) {
        // Runs while Form4 is shown modally, so each test acts on the open window before the
        // toolbar click returns.
        host.whileModal["TForm4"] = [user](FormModel& form) {
            if (user) user(static_cast<TForm4&>(form));
        };
        Form1->BtnUtilities.OnClick();
    }

    // Every key of the section "Options" as the file holds it.
    std::map<std::string, std::string> Options() const {
        // Options parses the file by hand. It splits on '\n' and drops a trailing '\r'. Any line
        // starting with '[' switches sections, and keys before any header or outside "[Options]"
        // are ignored. A repeated key keeps its last value, and a missing file gives an empty map.
        std::map<std::string, std::string> keys;
        const auto text = ReadWholeFile(ini);
        if (!text) return keys;
        bool inOptions = false;
        size_t start = 0;
        while (start < text->size()) {
            size_t end = text->find('\n', start);
            if (end == std::string::npos) end = text->size();
            std::string line = text->substr(start, end - start);
            start = end + 1;
            if (!line.empty() && line.back() == '\r') line.pop_back();
            if (!line.empty() && line[0] == '[') inOptions = line == "[Options]";
            const size_t eq = line.find('=');
            if (inOptions && eq != std::string::npos)
                keys[line.substr(0, eq)] = line.substr(eq + 1);
        }
        return keys;
    }
};

// IRCServer and IRCNick come from the state. The channel texts keep the form's own defaults, but
// the password box is overwritten even by an empty state value.
TEST_F(Settings, ShowsTheSettingsAndKeepsFormTextsForEmptyOnes) {
    MainModuleState& state = MainState();
    state.IRCServer = "irc.example.org";
    state.IRCNick = "Ace";
    Form4->HTTPPass.SetText("typed before");
    OpenSettings();
    EXPECT_EQ(Form4->RzButtonEdit1.Text(), state.LogPath);
    EXPECT_EQ(Form4->RzButtonEdit1.Hint, state.LogPath);
    EXPECT_EQ(Form4->PendingLogPath, state.LogPath);
    EXPECT_EQ(Form4->IRCServer.Text(), "irc.example.org");
    EXPECT_EQ(Form4->IRCChannel.Text(), "#nhlchanel");
    EXPECT_EQ(Form4->HTTPChannel.Text(), "free");
    EXPECT_EQ(Form4->IRCNickName.Text(), "Ace");
    EXPECT_EQ(Form4->HTTPPass.Text(), "");  // taken also when empty
    EXPECT_EQ(Form4->HTTPPass.PasswordChar, '*');
    EXPECT_TRUE(Form4->RzButtonEdit2.ReadOnly);
    EXPECT_FALSE(Form4->RzButtonEdit1.TabStop);
    EXPECT_EQ(Form4->cbLanguages.Text(), "English");
}

// Each case restarts the program with only the given format keys. A missing key counts as
// unchecked, and CSV is checked whenever none of the three is set, for example all "0".
TEST_F(Settings, FormatBoxesFollowTheFileWithCsvForNone) {
    const struct {
        const char* xls;
        const char* csv;
        const char* html;  // nullptr: key missing
        bool checkXls, checkCsv, checkHtml;
    } cases[] = {
        {nullptr, nullptr, nullptr, false, true, false},
        {"0", "0", "0", false, true, false},
        {"1", "0", "0", true, false, false},
        {"0", "1", "1", false, true, true},
        {"1", "1", "1", true, true, true},
    };
    for (const auto& c : cases) {
        // Stop and the file deletion make each case begin from a fresh process and an empty
        // settings file.
        Stop();
        DeleteFileAt(ini);
        if (c.xls) SetOption(settings::kStatSaveFormat1, c.xls);
        if (c.csv) SetOption(settings::kStatSaveFormat2, c.csv);
        if (c.html) SetOption(settings::kStatSaveFormat3, c.html);
        Start();
        OpenSettings();
        EXPECT_EQ(Form4->CheckBox1.Checked(), c.checkXls);
        EXPECT_EQ(Form4->CheckBox2.Checked(), c.checkCsv);
        EXPECT_EQ(Form4->CheckBox3.Checked(), c.checkHtml);
    }
}

// Unchecking the only checked box re-checks it at once. Once CheckBox3 is also checked, CheckBox2
// can be cleared, and then CheckBox3 becomes the one that cannot be cleared.
TEST_F(Settings, TheLastCheckedFormatCannotBeCleared) {
    OpenSettings([](TForm4& form) {
        ASSERT_TRUE(form.CheckBox2.Checked());
        form.CheckBox2.SetChecked(false);  // the only one: checked again at once
        EXPECT_TRUE(form.CheckBox2.Checked());
        form.CheckBox3.SetChecked(true);
        form.CheckBox2.SetChecked(false);
        EXPECT_FALSE(form.CheckBox2.Checked());
        form.CheckBox3.SetChecked(false);
        EXPECT_TRUE(form.CheckBox3.Checked());
    });
}

TEST_F(Settings, ApplyWritesExactlyTheOptionsAndReplacesTheSettings) {
    ASSERT_TRUE(CreateFolder(dir / "Stats"));
    ASSERT_TRUE(WriteWholeFile(dir / "game.exe", "MZ"));
    fileDialogs.fileAnswer = dir / "game.exe";
    OpenSettings([&](TForm4& form) {
        form.CheckBox1.SetChecked(true);
        form.CheckBox3.SetChecked(true);
        form.RzButtonEdit1.SetText(dir / "Stats");
        // The read-only executable box is filled by the file dialog, which answers with
        // fileAnswer.
        form.RzButtonEdit2.OnButtonClick();
        form.IRCServer.SetText("irc.example.org");
        form.IRCChannel.SetText("#league");
        form.HTTPChannel.SetText("cup");
        form.IRCNickName.SetText("@Ace");
        form.HTTPPass.SetText("s3cret");
        form.Button2.OnClick();
    });
    const auto keys = Options();
    // HTTPPass expects its own stored value, so this comparison checks only that the key is
    // present. The sealing is checked separately below.
    const std::map<std::string, std::string> expected = {
        {"StatSaveFormat1", "1"},
        {"StatSaveFormat2", "1"},
        {"StatSaveFormat3", "1"},
        {"Language", "English"},
        {"IRCServer", "irc.example.org"},
        {"IRCChannel", "#league"},
        {"HTTPChannel", "cup"},
        {"IRCNick", "@Ace"},
        {"HTTPPass", keys.count("HTTPPass") ? keys.at("HTTPPass") : "missing"},
        {"LogPath", dir / "Stats"},
        {"ExeName09", dir / "game.exe"},
    };
    // The map comparison also proves that no key beyond these eleven is written.
    EXPECT_EQ(keys, expected);
    EXPECT_EQ(keys.at("HTTPPass").rfind("{PWP1}", 0), 0u);
    EXPECT_EQ(keys.at("HTTPPass").find("s3cret"), std::string::npos);
    EXPECT_EQ(keys.at("HTTPPass").find(Base64Encode("s3cret")), std::string::npos);

    const MainModuleState& state = MainState();
    EXPECT_EQ(state.IRCServer, "irc.example.org");
    EXPECT_EQ(state.IRCChannel, "#league");
    EXPECT_EQ(state.HTTPChannel, "cup");
    EXPECT_EQ(state.IRCNick, "@Ace");
    EXPECT_EQ(state.HTTPPass, "s3cret");
    EXPECT_EQ(state.LogPath, dir / "Stats");
    EXPECT_EQ(state.ExeName09, dir / "game.exe");
    // A successful Apply ends by asking the host to close Form4.
    EXPECT_EQ(host.requests.back(), (FakeFormHost::Request{"Close", Form4}));
}

// Apply with nothing typed still writes the form's default texts, and an empty password is stored
// as an empty value without the seal prefix.
TEST_F(Settings, ApplyOfUntouchedFormTextsWritesThem) {
    OpenSettings([](TForm4& form) { form.Button2.OnClick(); });
    const auto keys = Options();
    EXPECT_EQ(keys.at("IRCChannel"), "#nhlchanel");
    EXPECT_EQ(keys.at("IRCServer"), kDefaultIrcServer);
    EXPECT_EQ(keys.at("HTTPPass"), "");
    EXPECT_EQ(MainState().IRCChannel, "#nhlchanel");
}

// Cancel leaves the file absent and the state unchanged, but the form object survives. The checked
// box therefore shows again on the next opening, while the file still has no format key, which
// reads as 0.
TEST_F(Settings, CancelWritesNothingAndAFormatCheckedStaysForTheNextShowing) {
    const MainModuleState before = MainState();
    OpenSettings([](TForm4& form) {
        form.CheckBox1.SetChecked(true);
        form.IRCNickName.SetText("Other");
        form.Button1.OnClick();
    });
    EXPECT_FALSE(FileExists(ini));
    EXPECT_EQ(MainState().IRCNick, before.IRCNick);
    OpenSettings();
    EXPECT_TRUE(Form4->CheckBox1.Checked());
    EXPECT_EQ(IniReadInteger(ini, settings::kSection, settings::kStatSaveFormat1), 0);
}

// A typed path that is not an existing folder leaves PendingLogPath and the hint at the last
// existing one, for example "Stats" after "Stats/typo", and that is what Apply stores.
TEST_F(Settings, ApplyStoresTheLastExistingFolderShown) {
    ASSERT_TRUE(CreateFolder(dir / "Stats"));
    fileDialogs.folderAnswer = dir / "Chosen";
    OpenSettings([&](TForm4& form) {
        form.RzButtonEdit1.SetText(dir / "Stats");
        EXPECT_EQ(form.RzButtonEdit1.Hint, dir / "Stats");
        form.RzButtonEdit1.SetText(dir / "Stats/typo");
        EXPECT_EQ(form.PendingLogPath, dir / "Stats");
        EXPECT_EQ(form.RzButtonEdit1.Hint, dir / "Stats");
        form.Button2.OnClick();
    });
    EXPECT_EQ(Options().at("LogPath"), dir / "Stats");

    OpenSettings([&](TForm4& form) {
        form.RzButtonEdit1.OnButtonClick();
        EXPECT_EQ(form.RzButtonEdit1.Text(), dir / "Chosen");
        EXPECT_EQ(form.PendingLogPath, dir / "Chosen");
        // With no answer the folder dialog counts as cancelled, and the earlier choice stays.
        fileDialogs.folderAnswer.reset();  // the user cancels: nothing changes
        form.RzButtonEdit1.OnButtonClick();
        EXPECT_EQ(form.PendingLogPath, dir / "Chosen");
    });
    EXPECT_EQ(fileDialogs.folderTitles.back(), "Select Output Folder");
}

// The first click gets no answer, so PendingExeName09 stays empty. Only the dialog's answer sets
// the pending name and the hint, and the dialog is asked to filter for *.exe.
TEST_F(Settings, ExecutableIsChosenOnlyThroughTheFileDialog) {
    OpenSettings([&](TForm4& form) {
        form.RzButtonEdit2.OnButtonClick();  // cancelled
        EXPECT_EQ(form.PendingExeName09, "");
        fileDialogs.fileAnswer = "C:\\Games\\NHL 09\\nhl2009.exe";
        form.RzButtonEdit2.OnButtonClick();
        EXPECT_EQ(form.PendingExeName09, "C:\\Games\\NHL 09\\nhl2009.exe");
        EXPECT_EQ(form.RzButtonEdit2.Hint, "C:\\Games\\NHL 09\\nhl2009.exe");
    });
    ASSERT_FALSE(fileDialogs.fileAsked.empty());
    EXPECT_EQ(fileDialogs.fileAsked.back().filter, "*.exe|*.exe");
}

// Changing the language translates the main window and the settings window at once, leaving typed
// text alone. Cancel then writes no file, yet the language manager keeps Russian.
TEST_F(Settings, ChosenLanguageTranslatesEveryWindowAtOnceAndCancelKeepsIt) {
    OpenSettings([](TForm4& form) {
        form.RzButtonEdit1.SetText("typed path");
        form.cbLanguages.ItemIndex = 1;
        form.cbLanguages.OnChange();
        EXPECT_EQ(form.Caption, "Настройки");
        EXPECT_EQ(Form1->GroupSummary.Caption, "Ход игры");
        EXPECT_EQ(Form1->RzToolButton7.Hint, "Выход");
        EXPECT_EQ(form.RzButtonEdit1.Text(), "typed path");
        EXPECT_EQ(form.cbLanguages.Text(), "Russian");
        form.Button1.OnClick();
    });
    EXPECT_FALSE(FileExists(ini));
    EXPECT_EQ(Form1->bsPolyglotManager1.CurrentLanguage(), "Russian");
    EXPECT_EQ(Form1->GroupSummary.Caption, "Ход игры");
}

// A password stored in the older Base64 form is decoded at start and shown in the box. The next
// Apply stores it sealed. The fake vault's seal is "sealed:" plus the reversed text, and substr(6)
// removes the six-character "{PWP1}" prefix.
TEST_F(Settings, OlderPasswordFormIsSealedAtTheNextApply) {
    Stop();
    SetOption(settings::kHTTPPass, Base64Encode("old secret"));
    Start();
    EXPECT_EQ(MainState().HTTPPass, "old secret");
    OpenSettings([](TForm4& form) {
        EXPECT_EQ(form.HTTPPass.Text(), "old secret");
        form.Button2.OnClick();
    });
    const std::string stored = Options().at("HTTPPass");
    EXPECT_EQ(stored.rfind("{PWP1}", 0), 0u);
    EXPECT_EQ(Base64Decode(stored.substr(6)), "sealed:terces dlo");
}

// Both failing Applies throw and leave the window visible and the state untouched. The refused
// seal still leaves the earlier-written IRCNick in the file, but no HTTPPass key.
TEST_F(Settings, FailedApplyKeepsTheSettingsAndTheWindowOpen) {
    const MainModuleState before = MainState();
    OpenSettings([&](TForm4& form) {
        form.IRCNickName.SetText("Changed");
        form.HTTPPass.SetText("secret");
        vault.refuse = true;
        EXPECT_THROW(form.Button2Click(), ProgramError);
        EXPECT_TRUE(form.Visible);
        EXPECT_EQ(Options().at("IRCNick"), "Changed");  // written before the failure
        EXPECT_EQ(Options().count("HTTPPass"), 0u);
        EXPECT_EQ(MainState().IRCNick, before.IRCNick);

        vault.refuse = false;
        // With the settings path pointing at a folder, writing the file fails.
        MainState().IniFileName = dir.path();  // a folder: the file cannot be written
        EXPECT_THROW(form.Button2Click(), ProgramError);
        EXPECT_TRUE(form.Visible);
        EXPECT_EQ(MainState().IRCNick, before.IRCNick);
    });
}

// The report links are enabled only when ReportHost has an HTTP or HTTPS scheme, in any letter
// case. Each link opens index.php under the host without doubling a trailing slash, and the
// English link adds "lang=eng". An empty host or a file path disables both links and opens
// nothing.
TEST_F(Settings, ReportLinksOpenPagesOnlyOnAConfiguredWebHost) {
    const struct {
        const char* host;
        bool enabled;
        const char* english;
        const char* russian;
    } cases[] = {
        {"https://reports.example.org", true,
         "https://reports.example.org/index.php?lang=eng&fold=reports",
         "https://reports.example.org/index.php?fold=reports"},
        {"HTTP://h.example/", true, "HTTP://h.example/index.php?lang=eng&fold=reports",
         "HTTP://h.example/index.php?fold=reports"},
        {"", false, nullptr, nullptr},
        {"C:\\Windows\\notepad.exe", false, nullptr, nullptr},
    };
    for (const auto& c : cases) {
        // Cleared before each case, so only that case's clicks are compared.
        desktop.opened.clear();
        MainState().ReportHost = c.host;
        OpenSettings([](TForm4& form) {
            form.RzURLLabel1.OnClick();
            form.RzURLLabel2.OnClick();
        });
        EXPECT_EQ(Form4->RzURLLabel1.Enabled, c.enabled) << c.host;
        EXPECT_EQ(Form4->RzURLLabel2.Enabled, c.enabled) << c.host;
        const std::vector<std::string> expected =
            c.english ? std::vector<std::string>{c.english, c.russian} : std::vector<std::string>{};
        EXPECT_EQ(desktop.opened, expected) << c.host;
    }
}

}  // namespace
