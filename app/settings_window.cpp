/*
 * Builds the settings window, fills it from MainState() and the settings file when it is shown,
 * and stores it back on Apply. FormShow copies both paths into PendingLogPath and
 * PendingExeName09. The folder button, the typing handler and the file button update those fields,
 * and Button2Click stores them. Apply writes each value to the settings file, then to MainState(),
 * and closes the window. Cancel only closes it. The report links open pages under the ReportHost
 * setting, and only when that setting starts with an http or https scheme.
 */
#include "app/settings_window.h"

#include <exception>

#include "app/main_window.h"
#include "app/main_module_state.h"
#include "app/password_form.h"
#include "app/program_forms.h"
#include "app/program_settings.h"
#include "platform/lang/lng_file.h"
#include "platform/os/desktop.h"
#include "platform/os/filesystem.h"
#include "platform/os/text_codec.h"

namespace {

// Only a web address is handed to the browser: a setting naming a program or a file opens
// nothing.
bool IsWebAddress(const std::string& host) {
    const std::string lower = LowerAscii(host);
    return lower.starts_with("http://") || lower.starts_with("https://");
}

// A path edit shows the path, and its hint shows it whole.
void ShowPath(EditModel& edit, const std::string& path) {
    edit.SetText(path);
    // The edit gets the text as stored, and only the hint is converted from the ANSI code page to
    // UTF-8.
    edit.Hint = AnsiToUtf8(path);
}

}  // namespace

TForm4::TForm4(LanguageManager& languages) : FormModel("TForm4") {
    Caption = "Settings";
    GroupStatFormat.Caption = "Stat save format";
    CheckBox2.Caption = "CSV (Excel - Recommended)";
    CheckBox1.Caption = "XLS (Excel)";
    CheckBox3.Caption = "HTML  (Hypertext)";
    GroupStatPath.Caption = "Stat save path";
    RzButtonEdit1.HasButton = true;
    RzButtonEdit1.TabStop = false;
    GroupOptions.Caption = "Options";
    Label1.Caption = "NHL07.exe path:";
    RzButtonEdit2.HasButton = true;
    RzButtonEdit2.ReadOnly = true;
    Label2.Caption = "Language:";
    GroupIrc.Caption = "IRC report";
    Label3.Caption = "Server address";
    // This default stays in the edit whenever the stored server is empty (see FormShow).
    IRCServer.SetText(kDefaultIrcServer);
    Label4.Caption = "Channel name";
    IRCChannel.SetText("#nhlchanel");
    GroupHttp.Caption = "HTTP report";
    Label7.Caption = "Channel name";
    HTTPChannel.SetText("free");
    Label6.Caption = "Channel password";
    HTTPPass.PasswordChar = '*';
    Label8.Caption = "See game here:";
    RzURLLabel2.Caption = "Report (Rus)";
    RzURLLabel1.Caption = "Report (Eng)";
    GroupUser.Caption = "IRC (HTTP, stat, log) User name";
    Label5.Caption = "Nick or bot name";
    Label5.Hint = "Use prefix '@'  to use this nick in http channel";
    IRCNickName.SetText("PKW");
    IRCNickName.Hint = Label5.Hint;
    Button1.Caption = "Cancel";
    Button2.Caption = "Apply";
    RzSelectFolderDialog1.Title = "Select Output Folder";
    OpenDialog1.filter = "*.exe|*.exe";

    // All three boxes share one handler and pass it the box that was clicked, so it can check that
    // box again.
    CheckBox1.OnClick = [this] { CheckBox2Click(CheckBox1); };
    CheckBox2.OnClick = [this] { CheckBox2Click(CheckBox2); };
    CheckBox3.OnClick = [this] { CheckBox2Click(CheckBox3); };
    RzButtonEdit1.OnChange = [this] { RzButtonEdit1Change(); };
    RzButtonEdit1.OnButtonClick = [this] { RzButtonEdit1ButtonClick(); };
    RzButtonEdit2.OnButtonClick = [this] { RzButtonEdit2ButtonClick(); };
    cbLanguages.OnChange = [this] { cbLanguagesChange(); };
    RzURLLabel1.OnClick = [this] { RzURLLabel1Click(); };
    RzURLLabel2.OnClick = [this] { RzURLLabel2Click(); };
    Button1.OnClick = [this] { Button1Click(); };
    Button2.OnClick = [this] { Button2Click(); };

    // Texts are registered under the control name plus property, for example "GroupIrc.Caption".
    // The translator is made only after all of them are registered.
    AddText("Caption", Caption);
    for (auto [name, group] : {std::pair{"GroupStatFormat", &GroupStatFormat},
                               {"GroupStatPath", &GroupStatPath},
                               {"GroupOptions", &GroupOptions},
                               {"GroupIrc", &GroupIrc},
                               {"GroupHttp", &GroupHttp},
                               {"GroupUser", &GroupUser}}) {
        AddText(std::string(name) + ".Caption", group->Caption);
    }
    AddText("CheckBox1.Caption", CheckBox1.Caption);
    AddText("CheckBox2.Caption", CheckBox2.Caption);
    AddText("CheckBox3.Caption", CheckBox3.Caption);
    for (auto [name, label] : {std::pair{"Label1", &Label1},
                               {"Label2", &Label2},
                               {"Label3", &Label3},
                               {"Label4", &Label4},
                               {"Label5", &Label5},
                               {"Label6", &Label6},
                               {"Label7", &Label7},
                               {"Label8", &Label8}}) {
        AddText(std::string(name) + ".Caption", label->Caption);
    }
    AddText("Label5.Hint", Label5.Hint);
    AddText("IRCNickName.Hint", IRCNickName.Hint);
    AddText("RzURLLabel1.Caption", RzURLLabel1.Caption);
    AddText("RzURLLabel2.Caption", RzURLLabel2.Caption);
    AddText("Button1.Caption", Button1.Caption);
    AddText("Button2.Caption", Button2.Caption);
    AddText("RzSelectFolderDialog1.Title", RzSelectFolderDialog1.Title);
    translator_ = std::make_unique<Translator>(languages, *this);
}

void TForm4::FormShow() {
    const MainModuleState& state = MainState();
    ShowPath(RzButtonEdit1, state.LogPath);
    PendingLogPath = state.LogPath;

    // An empty stored value leaves the constructor's default text in place, for example the server
    // edit keeps kDefaultIrcServer. The password is copied even when it is empty.
    for (auto [edit, setting] : {std::pair{&IRCServer, &state.IRCServer},
                                 {&IRCChannel, &state.IRCChannel},
                                 {&HTTPChannel, &state.HTTPChannel},
                                 {&IRCNickName, &state.IRCNick}}) {
        if (!setting->empty()) edit->SetText(*setting);
    }
    HTTPPass.SetText(state.HTTPPass);

    ShowPath(RzButtonEdit2, state.ExeName09);
    PendingExeName09 = state.ExeName09;

    int32_t xls = 0, csv = 0, html = 0;
    try {
        xls = ReadIntegerOption(settings::kStatSaveFormat1);
        csv = ReadIntegerOption(settings::kStatSaveFormat2);
        html = ReadIntegerOption(settings::kStatSaveFormat3);
        // FillLanguages is inside the same try, so if it throws, the three formats already read
        // are reset to 0 as well.
        Form1->FillLanguages();
    } catch (const std::exception&) {
        xls = csv = html = 0;  // shown as CSV only; the failure itself is not shown
    }
    // Boxes are only checked here, never cleared: a box checked earlier and not applied stays.
    if (xls == 1) CheckBox1.SetChecked(true);
    // A missing key reads as 0, so with nothing stored only CSV is checked. Stored values 1,0,0
    // check only XLS. Values such as 2,0,0 check no box at all.
    if (csv == 1 || (xls == 0 && csv == 0 && html == 0)) CheckBox2.SetChecked(true);
    if (html == 1) CheckBox3.SetChecked(true);

    // The links are enabled only when ReportHost has a web scheme at the moment the window is
    // shown.
    RzURLLabel1.Enabled = RzURLLabel2.Enabled = IsWebAddress(state.ReportHost);
}

void TForm4::Button2Click() {
    MainModuleState& state = MainState();
    // Each format is stored as 1 or 0, the values FormShow compares against.
    WriteOption(settings::kStatSaveFormat1, CheckBox1.Checked() ? 1 : 0);
    WriteOption(settings::kStatSaveFormat2, CheckBox2.Checked() ? 1 : 0);
    WriteOption(settings::kStatSaveFormat3, CheckBox3.Checked() ? 1 : 0);
    // The language is stored as the combo's visible text.
    WriteOption(settings::kLanguage, cbLanguages.Text());
    WriteOption(settings::kIRCServer, IRCServer.Text());
    WriteOption(settings::kIRCChannel, IRCChannel.Text());
    WriteOption(settings::kHTTPChannel, HTTPChannel.Text());
    WriteOption(settings::kIRCNick, IRCNickName.Text());
    // Only the file gets the encoded password; MainState() keeps the plain text.
    WriteOption(settings::kHTTPPass, EncodeStoredPassword(HTTPPass.Text()));
    state.IRCServer = IRCServer.Text();
    state.IRCChannel = IRCChannel.Text();
    state.HTTPChannel = HTTPChannel.Text();
    state.IRCNick = IRCNickName.Text();
    state.HTTPPass = HTTPPass.Text();
    // The pending paths are stored, not the edits' texts. A typed folder that does not exist never
    // reaches the file or MainState().
    WriteOption(settings::kLogPath, PendingLogPath);
    state.LogPath = PendingLogPath;
    WriteOption(settings::kExeName09, PendingExeName09);
    state.ExeName09 = PendingExeName09;
    Close();
}

void TForm4::Button1Click() {
    Close();
}

void TForm4::RzButtonEdit1ButtonClick() {
    const auto folder =
        Os().fileDialogs->ChooseFolder(Handle, RzSelectFolderDialog1.Title, PendingLogPath);
    if (!folder) return;
    PendingLogPath = *folder;
    ShowPath(RzButtonEdit1, *folder);
}

void TForm4::RzButtonEdit1Change() {
    const std::string& text = RzButtonEdit1.Text();
    // Typed text is taken only when it names an existing directory. Partial text while typing
    // leaves the last valid folder pending and the hint as it was.
    if (!DirectoryExists(text)) return;
    PendingLogPath = text;
    RzButtonEdit1.Hint = AnsiToUtf8(text);
}

void TForm4::RzButtonEdit2ButtonClick() {
    // The dialog receives a copy, so OpenDialog1 itself never keeps an initial path.
    FileDialogOptions options = OpenDialog1;
    options.initialPath = PendingExeName09;
    const auto file = Os().fileDialogs->ChooseFile(Handle, options);
    if (!file) return;
    PendingExeName09 = *file;
    ShowPath(RzButtonEdit2, *file);
}

void TForm4::cbLanguagesChange() {
    // The two paths stay as the user left them, whatever the new language does to the window.
    const std::string folder = RzButtonEdit1.Text();
    const std::string exe = RzButtonEdit2.Text();
    // The language is switched on the main window's manager, which ProgramForms gave to every
    // window. After that the main window refills its language list.
    Form1->bsPolyglotManager1.SetCurrentLanguage(cbLanguages.Text());
    Form1->FillLanguages();
    RzButtonEdit1.SetText(folder);
    RzButtonEdit2.SetText(exe);
}

void TForm4::CheckBox2Click(CheckBoxModel& sender) {
    // If a click leaves no format checked, the clicked box is checked again, so at least one
    // format is always checked.
    if (!CheckBox1.Checked() && !CheckBox2.Checked() && !CheckBox3.Checked()) {
        sender.SetChecked(true);
    }
}

void TForm4::RzURLLabel1Click() {
    OpenReportPage("index.php?lang=eng&fold=reports");
}

void TForm4::RzURLLabel2Click() {
    OpenReportPage("index.php?fold=reports");
}

void TForm4::OpenReportPage(const std::string& page) {
    // A copy is taken so a slash can be appended. A host that passes the check below is never
    // empty, so back() has a character to read.
    std::string host = MainState().ReportHost;
    // Checked again here because the links' Enabled state reflects ReportHost only as it was when
    // FormShow ran.
    if (!IsWebAddress(host)) return;
    if (host.back() != '/') host += '/';
    Os().desktop->OpenInBrowser(host + page);
}
