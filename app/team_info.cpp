// The team table's refresh when "Start Game" is pressed, and the extraction of the game's
// database that it shares with the roster check.
#include "app/main_module_state.h"
#include "app/main_window.h"
#include "gameaccess/game_access.h"
#include "matchdata/game_libraries.h"
#include "matchdata/team_table_refresh.h"
#include "platform/os/filesystem.h"

void TForm1::ExtractGameDatabase() {
    const MainModuleState& state = MainState();
    DeleteFileAt(state.TdbTempFile);
    Libraries().ExportFile(state.DbVivPath.c_str(), state.TdbFileName.c_str(),
                           state.TdbTempFile.c_str(), 1);
}

void TForm1::GetTeamsInfo() {
    MainModuleState& state = MainState();
    if (!GameWindowExists()) return;
    ExtractGameDatabase();
    ReadTeamTable(Libraries(), state.TdbTempFile, state.GameKind, state.LastTeamIndex,
                  state.TeamTable);
}
