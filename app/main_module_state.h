#pragma once
// The program's state shared between its windows, kept by the main window's module for the
// whole process. One instance; tests put it back to the start values with ResetMainState().

#include <cstdint>
#include <string>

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

    // The game in sight.
    std::string GameKind;        // "NHL09", "NHL2004" or "" when no game runs
    std::string GameInstallDir;  // the game's install folder as last found

    bool GameArmed = false;
    bool TweakAddrStale = false;
    bool TickInProgress = false;  // a polling tick is running; another one returns at once

    // Live reporting switches of the toolbar.
    bool IrcLive = false;
    bool HttpLive = false;

    std::uintptr_t InstanceMutex = 0;  // held until the process ends
};

MainModuleState& MainState();
void ResetMainState();
