/*
 * Holds the main window's model and its start, show and close handlers. The constructor sets
 * captions, hints, toolbar pictures and click handlers, and the timers. It registers every text
 * for translation and then wires the live reports. FormCreate fills the shared MainModuleState
 * with paths and settings. FormShow picks the language, then runs the game check and the address
 * search. FormClose shuts the live reports. The toolbar handlers open the other windows, or close
 * this one.
 */
#include "app/main_window.h"

#include "app/settings_window.h"
#include "app/help_support.h"
#include "app/main_module_state.h"
#include "app/status_texts.h"
#include "app/password_form.h"
#include "app/program_forms.h"
#include "app/search_form.h"
#include "app/program_settings.h"
#include "app/toolbar_pictures.h"
#include "gamelog/log_checker_window.h"
#include "gameaccess/registry_routines.h"
#include "platform/os/desktop.h"
#include "platform/os/filesystem.h"

namespace {

// Blanks in the sense of the user-name test: spaces and control characters.
bool IsBlankText(const std::string& text) {
    // Any byte above ' ' makes the text non-blank, so "" and " \t" are blank but " a" is not.
    // Reading the bytes as unsigned keeps bytes of 0x80 and above from counting as blank.
    for (unsigned char c : text) {
        if (c > ' ') return false;
    }
    return true;
}

// A label given a hint keeps its bare title there, and ResetGameLabels copies that title back into
// the caption.
void InitLabel(LabelModel& label, const char* title, bool withHint) {
    label.Caption = title;
    if (withHint) label.Hint = title;
}

}  // namespace

TForm1::TForm1() : FormModel("TForm1") {
    Caption = "NHL09 Puckwarden v1.0";

    GroupGameInfo = {"Game Info", false};
    GroupStatAndLog = {"Stat and Log", true};
    GroupRules = {"Rules and settings", true};
    GroupRoster = {"Roster info:", true};
    GroupPlayerStat = {"Player stat info:", true};
    GroupTeamStat = {"Team stat info:", true};
    GroupSummary = {"Game Summary info", true};

    InitLabel(Label1, "Now in Game Period #:", true);
    InitLabel(Label2, "Home Team:", true);
    InitLabel(Label3, "Away Team:", true);
    // The first three sit in the hidden group "Game Info".
    Label1.Visible = Label2.Visible = Label3.Visible = false;
    InitLabel(Label4, "Team stat:", false);
    InitLabel(Label7, "Player stat:", false);
    InitLabel(Label8, "Summary stat:", false);
    InitLabel(Label11, "Log:", false);

    // Four panels with widths 200, 170, 300 and 50. FormCreate and the IRC handlers write the IRC
    // state into index 3.
    StatusBar1.Panels = {{200, ""}, {170, ""}, {300, ""}, {50, ""}};

    StartGame.Caption = "Start Game";
    const auto tool = [](ToolButtonModel& button, const char* hint, int picture, bool enabled) {
        button.Hint = hint;
        button.ImageIndex = picture;
        button.Enabled = enabled;
    };
    // Mail, manual save and update start disabled. The third argument is the only enabled state
    // set here.
    tool(RzToolButton1, "Send Fairshift Log to opponent E-mail", pictures::kMail, false);
    tool(RzToolButton2, "Load Fairshift Log", pictures::kLoadLog, true);
    tool(RzToolButton3, "Manual Stat Save (Not Fairshift Log)", pictures::kSaveStat, false);
    tool(RzToolButton4, "Update Stat and Log Info", pictures::kUpdateStat, false);
    tool(RzToolButton5, "Check logs", pictures::kCheckLogs, true);
    // Each toggle's on state is its picture: the IRC code treats the button as on when ImageIndex
    // equals DownIndex. Both toggles share kReportOn as that picture.
    tool(IRCBotton, "IRC translate", pictures::kIrcOff, true);
    IRCBotton.DisabledIndex = pictures::kIrcOff;
    IRCBotton.DownIndex = pictures::kReportOn;
    tool(HTTPButton, "HTTP translate", pictures::kHttpOff, true);
    HTTPButton.DisabledIndex = pictures::kHttpOff;
    HTTPButton.DownIndex = pictures::kReportOn;
    tool(BtnUtilities, "Settings", pictures::kSettings, true);
    tool(RzToolButton6, "Help / Support", pictures::kHelp, true);
    tool(RzToolButton7, "Exit", pictures::kExit, true);
    RzBitBtn1.Caption = "Поддержите проект";
    RzBitBtn1.ImageIndex = pictures::kSupport;

    RzToolButton1.OnClick = [this] { RzToolButton1Click(); };
    RzToolButton2.OnClick = [this] { RzToolButton2Click(); };
    RzToolButton3.OnClick = [this] { RzToolButton3Click(); };
    RzToolButton4.OnClick = [this] { RzToolButton4Click(); };
    StartGame.OnClick = [this] { StartGameClick(); };
    RzToolButton5.OnClick = [this] { RzToolButton5Click(); };
    BtnUtilities.OnClick = [this] { BtnUtilitiesClick(); };
    RzToolButton6.OnClick = [this] { RzToolButton6Click(); };
    // The support button opens the same help window as RzToolButton6.
    RzBitBtn1.OnClick = [this] { RzToolButton6Click(); };
    RzToolButton7.OnClick = [this] { RzToolButton7Click(); };

    Timer1 = {1000, true, [this] { Timer1Timer(); }};
    // The keep-alive gets no handler here; SetUpLiveReports, called at the end of this
    // constructor, assigns IRCLiveTimerTimer.
    IRCLiveTimer = {10000, true, nullptr};

    OpenDialog1.filter = "*.log|*.log";
    OpenDialog1.defaultExt = "log";
    OpenDialog1.mustExist = true;

    // Each text is registered under "<control>.<property>". Labels 1 to 3 also register their
    // hints, because those hints hold the titles. The tool buttons register only their hints.
    AddText("Caption", Caption);
    for (auto [name, group] : {std::pair{"GroupGameInfo", &GroupGameInfo},
                               {"GroupStatAndLog", &GroupStatAndLog},
                               {"GroupRules", &GroupRules},
                               {"GroupRoster", &GroupRoster},
                               {"GroupPlayerStat", &GroupPlayerStat},
                               {"GroupTeamStat", &GroupTeamStat},
                               {"GroupSummary", &GroupSummary}}) {
        AddText(std::string(name) + ".Caption", group->Caption);
    }
    for (auto [name, label] :
         {std::pair{"Label1", &Label1}, {"Label2", &Label2}, {"Label3", &Label3}}) {
        AddText(std::string(name) + ".Caption", label->Caption);
        AddText(std::string(name) + ".Hint", label->Hint);
    }
    for (auto [name, label] : {std::pair{"Label4", &Label4},
                               {"Label7", &Label7},
                               {"Label8", &Label8},
                               {"Label11", &Label11}}) {
        AddText(std::string(name) + ".Caption", label->Caption);
    }
    AddText("StartGame.Caption", StartGame.Caption);
    for (auto [name, button] : {std::pair{"RzToolButton1", &RzToolButton1},
                                {"RzToolButton2", &RzToolButton2},
                                {"RzToolButton3", &RzToolButton3},
                                {"RzToolButton4", &RzToolButton4},
                                {"RzToolButton5", &RzToolButton5},
                                {"IRCBotton", &IRCBotton},
                                {"HTTPButton", &HTTPButton},
                                {"BtnUtilities", &BtnUtilities},
                                {"RzToolButton6", &RzToolButton6},
                                {"RzToolButton7", &RzToolButton7}}) {
        AddText(std::string(name) + ".Hint", button->Hint);
    }
    AddText("RzBitBtn1.Caption", RzBitBtn1.Caption);
    // The translator is created only after all the texts above are registered.
    bsPolyglotTranslator1 = std::make_unique<Translator>(bsPolyglotManager1, *this);
    SetUpLiveReports();
}

TForm1::~TForm1() = default;

void TForm1::FormCreate() {
    MainModuleState& state = MainState();
    const std::string programPath = Os().desktop->ProgramPath();
    state.IniFileName = ChangeFileExt(programPath, ".ini");
    state.GameArmed = false;
    state.TweakAddrStale = true;
    RzToolButton4.Enabled = false;
    // The game check runs here, before ProgramDir, TempDir and the settings below are read.
    checkwindow();

    state.ProgramDir = ExtractFilePath(programPath);
    // ProgramDir ends with a backslash, so "C:\P\" gives "C:\P\Temp\".
    state.TempDir = state.ProgramDir + "Temp\\";
    CreateFolder(state.TempDir);

    // The registry user name is kept only if it is not blank; otherwise the IRC nick replaces it,
    // once that has been read below.
    state.UserName = RegReadString(
        "HLM", "Software\\Microsoft\\Windows NT\\CurrentVersion\\Winlogon", "DefaultUserName");
    bsPolyglotManager1.SetFolder(state.ProgramDir);

    state.LogPath = ReadOption(settings::kLogPath);
    if (!DirectoryExists(state.LogPath)) state.LogPath.clear();
    // A stored log folder that does not exist is dropped. The fallback ProgramDir + "Logs" is
    // created further down.
    if (state.LogPath.empty()) state.LogPath = state.ProgramDir + "Logs";

    state.IRCServer = ReadOption(settings::kIRCServer);
    state.IRCChannel = ReadOption(settings::kIRCChannel);
    state.HTTPChannel = ReadOption(settings::kHTTPChannel);
    state.IRCNick = ReadOption(settings::kIRCNick);
    // The stored password is decoded once here and kept plain in memory.
    state.HTTPPass = DecodeStoredPassword(ReadOption(settings::kHTTPPass));
    state.ReportHost = ReadOption(settings::kReportHost);

    if (IsBlankText(state.UserName)) state.UserName = state.IRCNick;
    CreateFolder(state.LogPath);

    state.ExeName09 = ReadOption(settings::kExeName09);
    // With no stored name, the path is built from GameInstallDir as the game check above left it.
    // The result is kept only if that file exists, so "" means no executable was found.
    if (state.ExeName09.empty()) state.ExeName09 = state.GameInstallDir + "nhl2009.exe";
    if (!FileExists(state.ExeName09)) state.ExeName09.clear();

    // The IRC panel and toggle start in their off state.
    StatusBar1.Panels[3].Text = kIrcDisconnected;
    IRCBotton.ShowOnPicture(false);
}

void TForm1::FormShow() {
    // A stored language wins. Without one, the default is "Russian" when the desktop reports that
    // the given layout loads, and "English" otherwise. FillLanguages runs in between, and the
    // stored language is applied only if it differs from the current one.
    const bool russian = Os().desktop->KeyboardLayoutLoads("00000419");
    const std::string language = ReadOption(settings::kLanguage);
    if (language.empty()) bsPolyglotManager1.SetCurrentLanguage(russian ? "Russian" : "English");
    FillLanguages();
    if (!language.empty() && language != bsPolyglotManager1.CurrentLanguage()) {
        bsPolyglotManager1.SetCurrentLanguage(language);
    }
    // If the game window exists at showing, the search window stays visible during the address
    // search. CheckPeriod then fills the team names and the period label.
    if (checkwindow()) {
        SearchForm->Show();
        SearchForm->Repaint();
        findaddresses();
        SearchForm->Close();
        CheckPeriod();
    }
}

void TForm1::FormClose() {
    // Nothing is kept at exit but the window's placement, which the view writes as it closes.
    CloseLiveReports();
}

void TForm1::FillLanguages() {
    std::string folder = MainState().ProgramDir;
    // One trailing separator is dropped, so "C:\P\" becomes "C:\P".
    if (!folder.empty() && (folder.back() == '\\' || folder.back() == '/')) folder.pop_back();
    bsPolyglotManager1.SetFolder(folder);
    // Before the settings window exists, only the folder is set.
    if (!Form4) return;
    ComboListModel& list = Form4->cbLanguages;
    list.Items.clear();
    // ItemIndex stays -1 unless an entry matches the current language, in which case it becomes
    // that entry's index.
    list.ItemIndex = -1;
    for (const std::string& language : bsPolyglotManager1.Languages()) {
        list.Items.push_back(language);
        if (language == bsPolyglotManager1.CurrentLanguage())
            list.ItemIndex = int(list.Items.size()) - 1;
    }
}

void TForm1::RzToolButton4Click() {
    CheckRoster();
}

void TForm1::RzToolButton5Click() {
    if (Form3) Form3->ShowModal();
}

void TForm1::BtnUtilitiesClick() {
    Form4->ShowModal();
}

void TForm1::RzToolButton6Click() {
    // The help window is created on the first click and reused by later clicks and by
    // HelpWindow().
    if (!helpSupport_) helpSupport_ = std::make_unique<THelpSupport>(bsPolyglotManager1);
    helpSupport_->ShowModal();
}

void TForm1::RzToolButton7Click() {
    Close();
}

void TForm1::ResetGameLabels() {
    // Each label gets its bare title back, the hint InitLabel stored.
    Label1.Caption = Label1.Hint;
    Label2.Caption = Label2.Hint;
    Label3.Caption = Label3.Hint;
}
