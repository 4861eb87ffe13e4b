#pragma once
// The online match setup window (the tweak window): the user's own team, the opponent's team,
// the opponent by nick from the list of known opponents, the opponent's network address, and
// whether the user creates the server. Every choice is saved in the settings file the moment it
// is made. Set starts the game when it does not run, writes the opponent's address and the two
// default teams into the game's memory and hands the screen to the game.

#include <cstdint>
#include <memory>
#include <string>

#include "matchdata/team_table.h"
#include "matchsetup/opponent_list.h"
#include "matchsetup/team_choices.h"
#include "platform/lang/language_manager.h"
#include "platform/ui/controls.h"
#include "platform/ui/form_model.h"

// What the window shares with the rest of the program, all of it living for the whole process.
struct MatchSetupLinks {
    const std::string& IniFileName;  // the settings file
    const std::string& ProgramDir;   // holds "IP.cfg"; ends with a backslash
    const std::string& ExeName09;    // the game's executable, "" when none is set
    const TTeamTable& TeamTable;
    const std::int32_t& IpAdress;  // the game's address text field, 0 when not found
    bool& TweakAddrStale;          // the game's addresses were searched anew since the last Set
    FormModel& SearchForm;         // "Please wait"
    FormModel& SettingsForm;
    FormModel& MainForm;
};

// The game's code that loads the default teams of its quick match; X is the home team's byte.
inline constexpr char kDefaultTeamPattern[] = "C746100100000033DB885E14A1XXXXXXXX";
inline constexpr std::uint32_t kDefaultAwayAfterHome = 4;
inline constexpr std::int32_t kGameAddressLength = 15;  // bytes of the game's address field

class TTweakForm1 : public FormModel {
  public:
    TTweakForm1(LanguageManager& languages, const MatchSetupLinks& links);
    ~TTweakForm1() override;

    // Only this panel shows: each showing sizes the client area to it.
    struct {
        int Width = 232;
        int Height = 235;
    } Panel1;

    GroupBoxModel GroupBox3;
    LabelModel Label7;
    ComboListModel MyTeamComboBox;
    LabelModel Label8;
    ComboListModel OpponentTeamComboBox;
    LabelModel Label10;
    ComboListModel OpponentNickName;
    LabelModel Label9;
    EditModel IPEdit1;
    CheckBoxModel IamServer;  // checked: the user creates the server and is the home team
    ButtonModel SetBut;
    ButtonModel Button4;  // Cancel

    // The known opponents; entry i is position i of the nick list.
    TOpponentList OpponentList;
    // The game's default home team byte and away team byte, found by FindAdresses in the game
    // process that runs now; 0 while unknown, and never written to then.
    std::uint32_t DefaultHomeTeamAddress = 0;
    std::uint32_t DefaultAwayTeamAddress = 0;

    void FormShow();
    void SetButClick();
    void Button4Click();
    void MyTeamComboBoxChange();
    void OpponentTeamComboBoxChange();
    void OpponentNickNameChange();
    void IPEdit1Change();

    // The window's own game check: the game's window exists.
    bool checkwindow();
    // The default-team address, searched in a snapshot of the game's image.
    void FindAdresses();

    // A Set is under way (it may be waiting for the game): "Start Game" and another Set or
    // Cancel return at once meanwhile.
    bool SetRunning() const { return setRunning_; }
    // Which TeamTable record each position of the two team lists shows.
    const TeamChoices& Teams() const { return teams_; }

    void DoShow() override { FormShow(); }

  private:
    bool StartGameAndWait();
    void WriteOpponentAddress();
    void WriteDefaultTeams();
    void PlainMessage(const std::string& text);

    MatchSetupLinks links_;
    TeamChoices teams_;
    bool setRunning_ = false;
    std::unique_ptr<Translator> translator_;
};
