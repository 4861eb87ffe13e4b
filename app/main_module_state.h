#pragma once
// The program's state shared between its windows, kept by the main window's module for the
// whole process. One instance; tests put it back to the start values with ResetMainState().

#include <array>
#include <cstdint>
#include <string>

#include "app/game_addresses.h"
#include "matchdata/team_table.h"

struct MainModuleState {
    // Paths and settings read at start (texts in the ANSI code page).
    std::string IniFileName;  // the program's path with ".ini"
    std::string ProgramDir;   // the program's folder, with a trailing backslash
    std::string TempDir;      // ProgramDir + "Temp\"
    std::string UserName;     // the Windows user name, or the IRC nick when that is blank
    std::string LogPath;      // folder of the game logs and statistics files
    std::string IRCServer;
    std::string IRCChannel;
    std::string HTTPChannel;
    std::string IRCNick;
    std::string HTTPPass;    // plain, in memory only
    std::string ExeName09;   // the game's executable, or "" when none exists
    std::string ReportHost;  // scheme and host of the report site; "" when not configured

    // The game in sight. While no game runs GameKind is "" and the per-game values below keep
    // those of the kind seen last (0 or "" before any).
    std::string GameKind;        // "NHL09", "NHL2004" or "" when no game runs
    std::string GameInstallDir;  // the game's install folder as last found, with a backslash
    std::string DbVivPath;       // GameInstallDir + "db\db.viv", the game's archive
    std::string TdbFileName;     // the game database's name inside the archive
    std::string TdbTempFile;     // TempDir + TdbFileName, where the database is extracted to
    std::string ExhWord;         // first part of the exhibition save's file name
    std::string Exh;             // four bytes found after the save-name strings in the image
    std::string ExhName;         // ExhWord + Exh: the exhibition save's file name
    std::int32_t LastTeamIndex = 0;
    std::int32_t LogVersionTag = 0;
    std::int32_t LogVersionTag09 = 0;
    std::int32_t LogVersionTag04 = 0;
    std::int32_t TeamRecordSize = 0;
    std::int32_t AbbrOffset = 0;
    std::int32_t PlayerNameOffset = 0;
    std::int32_t PlayerNameStride = 0;
    std::int32_t PlayerStatRecordSize = 0;
    std::int32_t SettingsOffset = 0;
    TGameAddresses GameAddresses;

    // The match as the polling tick follows it.
    std::string LastHomeGoals;  // the goal bytes, one character each, at the last snapshot
    std::string LastAwayGoals;
    std::array<bool, 3> PeriodStartSnapped{};  // by period byte 0, 1, 2
    std::string RulesHistory;  // 30-byte snapshots: 12 rules bytes, then 18 settings bytes
    // The four above back to their start for the next match: no goals seen ("-"), no snapshot.
    void ClearMatchRecords();
    bool IrcStartPending = false;
    bool HttpStartPending = false;
    // The second period, the third, overtime and the shootout are still to be announced: to
    // the IRC channel, and apart from it to the HTTP page, whose post may fail and be retried.
    std::array<bool, 4> PeriodAnnouncePending{};
    std::array<bool, 4> HttpPeriodAnnouncePending{};
    std::string HttpStartTime;  // "dd.mm.yy hh:nn:ss" of the HTTP game-start post
    std::string HomeTeamName;
    std::string AwayTeamName;
    std::string HomeAbbr;
    std::string AwayAbbr;
    double EndTime = 0.0;  // when the last match ended, as an OLE Automation date
    // Taken by the roster check; the game log records them.
    std::string GameFolder;   // the game's install folder
    std::string GameExePath;  // the running game executable's full path
    std::string ExhSavePath;  // the user's exhibition save, as the last roster check found it
    bool IrcBannerSent = false;
    bool HttpGameStarted = false;

    bool GameArmed = false;
    bool TweakAddrStale = false;
    bool TickInProgress = false;  // a polling tick is running; another one returns at once

    // Live reporting switches of the toolbar.
    bool IrcLive = false;
    bool HttpLive = false;

    TTeamTable TeamTable{};  // zero at start; refreshed by GetTeamsInfo

    std::uintptr_t InstanceMutex = 0;  // held until the process ends
};

MainModuleState& MainState();
void ResetMainState();
