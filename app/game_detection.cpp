// The game check that opens every polling tick, and the lookup of the game's install folder.
#include "app/main_window.h"
#include "app/game_kinds.h"
#include "app/main_module_state.h"
#include "app/status_texts.h"
#include "app/program_settings.h"
#include "gameaccess/game_access.h"
#include "gameaccess/registry_routines.h"
#include "platform/os/desktop.h"
#include "platform/os/filesystem.h"

namespace {

bool HasArchive(const std::string& folder) {
    // Joined as texts: a folder that ends in a backslash gives a doubled one, which the file
    // system accepts.
    return !folder.empty() && FileExists(folder + "\\db\\db.viv");
}

// The path in its long form (no 8.3 short components). A path the shell cannot parse (a folder
// that is gone) stays as given: the archive test then fails and the lookup moves on to its next
// source.
std::string ShortToLongPath(const std::string& path) {
    return Os().desktop->LongPathOf(path).value_or(path);
}

}  // namespace

bool TForm1::checkwindow() {
    MainModuleState& state = MainState();
    const std::string kind = DetectGameKind();
    state.LogVersionTag09 = kLogVersionTag09;
    state.LogVersionTag04 = kLogVersionTag04;
    if (const GameKindConstants* game = ConstantsOf(kind)) {
        state.LogVersionTag = game->LogVersionTag;
        state.LastTeamIndex = game->LastTeamIndex;
        state.TdbFileName = game->TdbFileName;
        state.ExhWord = game->ExhWord;
        state.TeamRecordSize = game->TeamRecordSize;
        state.AbbrOffset = game->AbbrOffset;
        state.PlayerNameOffset = game->PlayerNameOffset;
        state.PlayerNameStride = game->PlayerNameStride;
        state.PlayerStatRecordSize = game->PlayerStatRecordSize;
        state.SettingsOffset = game->SettingsOffset;
    }
    state.GameInstallDir = GetNHLPath();
    state.DbVivPath = state.GameInstallDir + "db\\db.viv";
    state.TdbTempFile = state.TempDir + state.TdbFileName;

    if (GameWindowExists()) {
        if (StatusBar1.Panels[1].Text == kGameNotActive) {
            // The game has appeared again, or a read failed: its addresses may have moved.
            state.TweakAddrStale = true;
            state.GameArmed = false;
            findaddresses();
            CheckPeriod();
        }
        RzToolButton4.Enabled = true;
        StatusBar1.Panels[1].Text = kGameActive + kind;
        return true;
    }
    RzToolButton4.Enabled = false;
    state.GameArmed = false;
    StatusBar1.Panels[1].Text = kGameNotActive;
    ResetGameLabels();
    return false;
}

std::string TForm1::GetNHLPath() {
    const MainModuleState& state = MainState();
    std::string path;
    if (const GameKindConstants* game = ConstantsOf(state.GameKind)) {
        path = RegReadString("HLM", game->InstallKey, "Install Dir");
    }
    Memo1.Lines = {"NHL Folder: " + path};
    // A note for the user only: when the current folder takes no file, the lookup goes on.
    Memo1.SaveToFile("NHL_Folder.txt");

    if (path.find('~') != std::string::npos) path = ShortToLongPath(path) + "\\";
    if (!HasArchive(path)) path = ExtractFilePath(GetGameExePath());
    if (!HasArchive(path)) {
        // The setting as stored, not the value checked at start.
        path = ExtractFilePath(ReadOption(settings::kExeName09));
    }
    if (!HasArchive(path)) {
        if (path.empty()) path = "\\";
    }
    if (!path.empty() && path.back() != '\\') path += '\\';
    return path;
}
