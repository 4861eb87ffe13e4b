// The roster check: the grids rebuilt from the game's memory, then the roster of the two teams
// from the game's table database and the user's exhibition save.
#include "app/main_module_state.h"
#include "app/main_window.h"
#include "app/step_failures.h"
#include "gameaccess/game_access.h"
#include "gameaccess/registry_routines.h"
#include "matchdata/exhibition_save.h"
#include "matchdata/game_libraries.h"
#include "matchdata/roster_grid.h"
#include "matchdata/roster_sources.h"
#include "platform/os/filesystem.h"
#include "platform/os/locale_texts.h"
#include "platform/os/os_services.h"

void TForm1::CheckRoster() {
    // A report that cannot be handed over ends the statistics pass only: the roster is checked all
    // the same, and the error raised after it.
    StepFailures failures;
    failures.Run([this] { readstat(); });
    failures.Run([this] { RebuildRoster(); });
    failures.Raise();
}

void TForm1::RebuildRoster() {
    MainModuleState& state = MainState();
    ResetRosterGrid(PlayerGrid);

    ExtractGameDatabase();
    const std::string documents = GetUserFolders();
    state.GameFolder = GetNHLPath();
    state.GameExePath = GetGameExePath();
    state.ExhSavePath = ExhibitionSavePath(documents, state.GameKind, state.ExhName);
    Memo1.Lines = {ExhibitionNoteLine(state.ExhWord, state.Exh, state.ExhSavePath)};
    // A note for the user only: when it cannot be written the check goes on.
    Memo1.SaveToFile(state.ExhWord + ".txt");

    // Bytes of game memory that could lead the copy, its reading or its deletion to another
    // folder are not used: the check goes on as without a save.
    std::string saveCopy;
    if (IsSafeExhSuffix(state.Exh)) {
        saveCopy = state.TempDir + state.ExhName;
        // Our own copy goes first, so that a failed copy is never made good by a copy an
        // earlier check left behind.
        DeleteFileAt(saveCopy);
        CopyFileReplacing(state.ExhSavePath, saveCopy);
    }
    const auto entries =
        ReadRosterSources(Libraries(), state.TdbTempFile, saveCopy,
                          {state.GameKind, state.LastTeamIndex, state.HomeAbbr, state.AwayAbbr});
    if (!entries) return;
    FillRosterGrid(PlayerGrid, PlayerStat, *entries, Os().locale->DecimalSeparator());
    RzToolButton3.Enabled = true;
}
