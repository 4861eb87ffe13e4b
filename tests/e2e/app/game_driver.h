#pragma once
// The simulated game beside the program under test, and what a test watches of both.

#include <windows.h>

#include <functional>
#include <string>

#include "tests/e2e/app/program_driver.h"
#include "tools/gamesim/game_kinds.h"

// Polls condition every 100 ms for up to ms.
bool WaitUntil(const std::function<bool()>& condition, DWORD ms);

// A control anywhere below the window, or nullptr.
HWND FindControl(HWND window, int id);
// The text of a control anywhere below the window (labels sit inside their group boxes).
std::wstring ControlText(HWND window, int id);

// gamesim.exe with a shipped match script (bin\scripts\), installed in the program's folder
// under "Game\"; closed, if still running, when the object goes.
class SimulatedGame {
  public:
    // ownCopy: the game runs from a copy of gamesim.exe inside its install folder, as a player's
    // own game does (its executable lies in the folder it was installed to).
    SimulatedGame(const ProgramFolder& folder, gamesim::Kind kind, const std::wstring& script,
                  const std::wstring& extra = L"", bool ownCopy = false);
    bool Started() const { return started_; }
    // The game's window, or nullptr once it is gone.
    HWND Window() const;
    void Close();
    const std::wstring& InstallDir() const { return installDir_; }

  private:
    gamesim::Kind kind_;
    std::wstring installDir_;
    ChildProcess process_;
    bool started_ = false;
};
