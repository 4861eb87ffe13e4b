#pragma once
// The main window's model: the tables, labels, status bar, toolbar and timers of the program's
// main window, and the handlers that run at start, at showing, at closing and from its toolbar.

#include <cstdint>
#include <memory>
#include <string>

#include "gamelog/game_log_reader.h"
#include "platform/lang/language_manager.h"
#include "platform/os/file_dialogs.h"
#include "platform/ui/controls.h"
#include "platform/ui/form_model.h"
#include "platform/ui/grid_model.h"
#include "reporting/http_report_sender.h"
#include "reporting/irc_client.h"

class StepFailures;
class THelpSupport;

class TForm1 : public FormModel {
  public:
    TForm1();
    ~TForm1() override;

    // Tables.
    GridModel PlayerGrid;          // roster of the two teams
    GridModel PlayerStat;          // player statistics
    GridModel StatGrid;            // team statistics
    GridModel SummaryGrid;         // game summary
    GridModel RulesGrid;           // rules and settings in force
    GridModel SummaryGridForIRC;   // hidden: the summary before the last statistics pass
    GridModel SummaryGridForHTTP;  // hidden: the same, for the HTTP report

    // Groups, top to bottom: a band of three (the first hidden), then one group per table.
    GroupBoxModel GroupGameInfo;
    GroupBoxModel GroupStatAndLog;
    GroupBoxModel GroupRules;
    GroupBoxModel GroupRoster;
    GroupBoxModel GroupPlayerStat;
    GroupBoxModel GroupTeamStat;
    GroupBoxModel GroupSummary;

    // A label with a hint shows its hint, or its hint followed by a value.
    LabelModel Label1, Label2, Label3;  // in "Game Info": period, home team, away team
    LabelModel Label4, Label7, Label8;  // in "Stat and Log": the last statistics files
    LabelModel Label11;                 // in "Stat and Log": the last game log
    MemoModel Memo1;                    // hidden scratch lines for the diagnostic files

    // Panels: 0 the game's archive, 1 the game state, 2 the last log, 3 the IRC state.
    StatusBarModel StatusBar1;

    // The toolbar, from the left.
    ButtonModel StartGame;
    ToolButtonModel RzToolButton1;  // mail the log
    ToolButtonModel RzToolButton2;  // load a log
    ToolButtonModel RzToolButton3;  // manual statistics save
    ToolButtonModel RzToolButton4;  // update statistics and log info; enabled while the game runs
    ToolButtonModel RzToolButton5;  // log checker
    ToolButtonModel IRCBotton;      // IRC reporting on/off
    ToolButtonModel HTTPButton;     // HTTP reporting on/off
    ToolButtonModel BtnUtilities;   // settings
    ToolButtonModel RzToolButton6;  // help
    ToolButtonModel RzToolButton7;  // exit
    ButtonModel RzBitBtn1;          // opens the help window as well

    TimerModel Timer1;         // the polling tick
    TimerModel IRCLiveTimer;   // the IRC keep-alive
    IrcClient XiRCSock1;       // the IRC report's connection
    HttpReportSender IdHTTP1;  // the HTTP report's posts, off the GUI thread; keeps the cookies
    FileDialogOptions OpenDialog1;

    LanguageManager bsPolyglotManager1;

    void FormCreate();
    void FormShow();
    void FormClose();
    void FillLanguages();

    void RzToolButton4Click();
    // "Start Game": the team table refreshed, then the online match setup window.
    void StartGameClick();
    void RzToolButton5Click();
    void BtnUtilitiesClick();
    void RzToolButton6Click();
    void RzToolButton7Click();

    // The game check: true when the game window exists. Sets the game kind and its
    // constants, and searches the game's addresses when the game has just (re)appeared.
    bool checkwindow();
    // The game's install folder, ending with a backslash; also writes the note
    // "NHL_Folder.txt" when the current folder takes it.
    std::string GetNHLPath();
    // The address search over one snapshot of the game's image; writes the note "addr.txt"
    // when the current folder takes it.
    void findaddresses();
    // Team names, abbreviations and the period label from the game's memory.
    void CheckPeriod();
    // count bytes of the game's memory at address into out, which is always count bytes long
    // (spaces where nothing was delivered); the number of bytes read. Opens and closes the game
    // process and keeps the game state panel up to date.
    std::int32_t ReadNHLMem(std::uint32_t address, std::uint32_t count, std::string& out);
    void Timer1Timer();

    // Refreshes TeamTable from the game's database while the game runs ("Start Game").
    void GetTeamsInfo();

    // The statistics pass: the rules, team, player and summary grids rebuilt from the game's
    // memory, then the live reports of a new summary row. Reads each team's and the players'
    // data in a few block reads; every cell and the game state panel end up as
    // readstatValueByValue leaves them.
    void readstat();
    // The same pass with one ReadNHLMem call for every team and player value and one read for
    // every summary record: the measure of readstat's block reads.
    void readstatValueByValue();
    void readrules09();
    void readrules04();
    // The roster check: the statistics pass first (check_roster.cpp).
    void CheckRoster();

    // The game log of the current match, written into LogPath; throws ProgramError when the
    // file cannot be written.
    void SaveLog();
    // Reads a log into five tables, four byte sections and a header on behalf of sender (the
    // log checker, or the main window itself, whose Label11 then names the log's owner). Never
    // throws: a log that cannot be read ends in a beep; the outcome says how far it got.
    LogReadResult EnCoding(const FormModel* sender, const std::string& path, GridModel& roster,
                           GridModel& playerStat, GridModel& teamStat, GridModel& summary,
                           GridModel& rules, LogStreams& streams, TLogHeader& header);
    void RzToolButton1Click();  // mail the log named in status panel 2
    void RzToolButton2Click();  // load a log into the main window
    // The statistics files of the tables in the formats the settings choose, into LogPath;
    // throws ProgramError when a file cannot be written.
    void SaveStat();
    void RzToolButton3Click();  // manual statistics save
    // The live reports of the summary's newest row.
    void SaytoIRCAboutNewEvent(const GridModel& grid);
    void SaytoHTTPAboutNewEvent(const GridModel& grid);

    // The live reports: the toolbar's two toggles, the IRC client's notifications, the
    // keep-alive and the report request.
    void IRCBottonClick();
    void HTTPButtonClick();
    void XiRCSock1Connect();
    void XiRCSock1LoggedIn();
    void XiRCSock1Join();
    void XiRCSock1DisConnect();
    void XiRCSock1ServerError();
    void IRCLiveTimerTimer();
    // One HTTP report request carrying fragment, formed now and handed to the sender, which
    // posts it in turn; raises ProgramError when no report host is set or the sender refuses it.
    void postsummary(const std::string& fragment);
    // Hands the IRC client's waiting notifications to the handlers above, in the order they
    // arose (GUI thread; the view calls it when the client wakes it).
    void DeliverIrcNotifications();
    // Raises the failed HTTP posts' errors, in the order they failed (GUI thread; the view
    // calls it when the sender wakes it).
    void DeliverHttpFailures();

    // The help window, once it has been opened.
    THelpSupport* HelpWindow() const { return helpSupport_.get(); }

    void DoShow() override { FormShow(); }
    void DoClose() override { FormClose(); }

  private:
    // The game's table database extracted from its archive into TdbTempFile; a copy an earlier
    // extraction left there goes first, so that a failed extraction leaves no file.
    void ExtractGameDatabase();
    void StatisticsPass(bool inBlocks);
    void ResetGameLabels();
    // The tick's steps after its guard; a failed report post or file write ends only its own
    // step and is kept in failures.
    void TickSteps(StepFailures& failures);
    void AnnouncePeriods(unsigned period, StepFailures& failures);
    void EndOfMatch(unsigned homeGoals, unsigned awayGoals, StepFailures& failures);
    // The roster from the game's database and the exhibition save (the check after its pass).
    void RebuildRoster();

    // The live reports as the tick drives them.
    // The IRC report is switched on and its client is logged in (past the server's welcome).
    bool IrcReporting() const;
    void SendIrcLine(const std::string& text);
    void SendIrcGameStart();
    void SendIrcMatchEnd(const std::string& finalScore);
    void SendIrcQuit();
    void IrcDisconnect();
    void PostHttpGameStart();
    void PostHttpPeriodRow(const std::string& text);
    void PostHttpFinalScore(const std::string& finalScore);
    void SetUpLiveReports();
    void CloseLiveReports();

    // A toggle's handler lets waiting messages through: a second click meanwhile is ignored.
    bool ircToggleBusy_ = false;
    bool httpToggleBusy_ = false;

    std::string LogName;  // the bare file name of the last log written

    std::unique_ptr<Translator> bsPolyglotTranslator1;
    std::unique_ptr<THelpSupport> helpSupport_;
};
