// The main window's game log: written at the end of a match, read back into the window from
// the load button, and named in an e-mail draft to the opponent from the mail button.
#include "app/busy_mark.h"
#include "app/main_module_state.h"
#include "app/main_window.h"
#include "app/program_forms.h"
#include "gameaccess/message_box.h"
#include "gamelog/game_log_bounds.h"
#include "gamelog/log_file_names.h"
#include "gamelog/mail_link.h"
#include "platform/os/clock.h"
#include "platform/os/desktop.h"
#include "platform/os/file_dialogs.h"
#include "platform/os/filesystem.h"
#include "platform/os/program_error.h"
#include "platform/os/text_codec.h"
#include "platform/ui/grid_text_stream.h"

void TForm1::SaveLog() {
    MainModuleState& state = MainState();
    RzToolButton1.Enabled = true;
    LogName = GameLogFileName(state.GameKind, state.UserName, state.HomeAbbr, state.AwayAbbr,
                              Os().clock->Now());

    GameLogContent log;
    const GridModel* tables[] = {&PlayerGrid, &PlayerStat, &StatGrid, &SummaryGrid, &RulesGrid};
    for (std::size_t i = 0; i < kLogTableCount; ++i) log.Sections[i] = SaveGridToStream(*tables[i]);

    const TGameAddresses& a = state.GameAddresses;
    // A wrong address set can put the two addresses far apart or in the wrong order: the copy
    // is then written empty rather than asking the game for gigabytes.
    const std::int64_t rosterBytes = std::int64_t(a.settingssaddr) - a.AddrHomeTeamName - 1;
    if (rosterBytes > 0 && rosterBytes <= kMaxRosterDumpBytes) {
        ReadNHLMem(std::uint32_t(a.AddrHomeTeamName), std::uint32_t(rosterBytes),
                   log.Sections[kRosterDumpSection]);
    }
    ReadNHLMem(std::uint32_t(a.Rulesaddr), kLoggedRulesBytes, log.Sections[kRulesDumpSection]);
    ReadNHLMem(std::uint32_t(a.settingssaddr), kLoggedSettingsBytes,
               log.Sections[kSettingsDumpSection]);
    log.Sections[kRulesHistorySection] = state.RulesHistory;

    Label11.Caption = "Log: " + AnsiToUtf8(LogName);

    log.LogVersionTag = state.LogVersionTag;
    log.SavedTime = ToOleDate(Os().clock->Now());
    log.EndTime = state.EndTime;
    log.UserName = state.UserName;
    log.HomeAbbr = state.HomeAbbr;
    log.AwayAbbr = state.AwayAbbr;
    log.LogName = LogName;
    log.GameExePath = state.GameExePath;
    log.GameFolder = state.GameFolder;
    const std::string path = state.LogPath + "\\" + LogName;
    if (!ReplaceFileWith(path, AssembleGameLog(log))) {
        throw ProgramError("Cannot create file " + path);
    }
    StatusBar1.Panels[2].Text = " " + AnsiToUtf8(LogName);
}

LogReadResult TForm1::EnCoding(const FormModel* sender, const std::string& path,
                               GridModel& roster, GridModel& playerStat, GridModel& teamStat,
                               GridModel& summary, GridModel& rules, LogStreams& streams,
                               TLogHeader& header) {
    const bool forChecker = sender != nullptr && sender == Form3;
    return ReadGameLog(path, {&roster, &playerStat, &teamStat, &summary, &rules}, streams, header,
                       forChecker ? nullptr : &Label11, forChecker ? sender->Handle : Handle);
}

void TForm1::RzToolButton2Click() {
    const std::optional<std::string> path = Os().fileDialogs->ChooseFile(Handle, OpenDialog1);
    if (!path) return;
    {
        // The polling tick is held off while the load runs: the load resets the tables that
        // the end of a match writes into its log, and the load's warning box keeps the timer
        // firing.
        BusyMark heldOff(MainState().TickInProgress);
        LogStreams streams;
        TLogHeader header;
        EnCoding(this, *path, PlayerGrid, PlayerStat, StatGrid, SummaryGrid, RulesGrid, streams,
                 header);
    }
    // Fewer than four roster columns: the read failed before the roster was loaded.
    if (PlayerGrid.ColCount() < 4) return;
    PlayerGrid.SetColWidths(3, -1);
    StatusBar1.Panels[2].Text = " " + AnsiToUtf8(*path);
    RzToolButton1.Enabled = true;
}

void TForm1::RzToolButton1Click() {
    const std::string logText = Utf8ToAnsi(StatusBar1.Panels[2].Text);
    ShowMessageBox("Attach file to e-mail manually:\r\n" + logText, 0, Handle, "en");
    if (const auto link = GameLogMailLink(MainState().GameKind, logText)) {
        Os().desktop->OpenMailLink(*link);
    }
}
