/*
 * Puts fixture files where the program looks for the game's data: the NHL 09 base database packed
 * into Game\db\db.viv beside a decoy entry, and an exhibition save under Documents. Paths are ANSI
 * strings, and the path WriteExhibitionSave returns is the one RemoveExhibitionSave takes.
 */
#include "tests/e2e/app/game_files.h"

#include <windows.h>

#include "platform/os/filesystem.h"
#include "platform/os/wide_text_win32.h"
#include "tests/fixtures/game_database.h"
#include "tests/fixtures/viv_fixture.h"

namespace {

constexpr const char* kSaveFolder = "NHL09\\";

}  // namespace

bool PackGameArchive(const ProgramFolder& folder) {
    const std::string game = WideToAnsi(folder.Path()) + "Game\\";
    CreateFolder(game);
    CreateFolder(game + "db");
    const auto image =
        tdbfixture::Build(gamedb::Build(gamedb::SimulatedBase(gamedb::Game::Nhl09))).bytes;
    return vivfixture::WriteArchive(
        game + "db\\db.viv", {{"nhl2009PC.tdb.bak", "decoy"},
                              {"nhl2009PC.tdb", std::string(image.begin(), image.end())}});
}

std::string WriteExhibitionSave(const std::string& documents) {
    if (documents.empty()) return {};
    CreateFolder(documents + kSaveFolder);
    const std::string savePath = documents + kSaveFolder + "exhibition.exh";
    if (!tdbfixture::WriteFile(savePath,
                               gamedb::Build(gamedb::SimulatedSave(gamedb::Game::Nhl09)))) {
        return {};
    }
    return savePath;
}

void RemoveExhibitionSave(const std::string& savePath) {
    if (savePath.empty()) return;
    DeleteFileAt(savePath);
    RemoveDirectoryW(AnsiToWide(ExtractFilePath(savePath)).c_str());
}
