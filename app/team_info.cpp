// The team table's refresh when "Start Game" is pressed.
#include "app/main_module_state.h"
#include "app/main_window.h"
#include "gameaccess/game_access.h"
#include "matchdata/game_libraries.h"
#include "matchdata/team_table_refresh.h"
#include "platform/os/filesystem.h"

void TForm1::GetTeamsInfo() {
    MainModuleState& state = MainState();
    if (!GameWindowExists()) return;
    // A copy an earlier refresh or check left behind must not stand in for a failed extraction.
    DeleteFileAt(state.TdbTempFile);
    Libraries().ExportFile(state.DbVivPath.c_str(), state.TdbFileName.c_str(),
                           state.TdbTempFile.c_str(), 1);
    ReadTeamTable(Libraries(), state.TdbTempFile, state.GameKind, state.LastTeamIndex,
                  state.TeamTable);
}
