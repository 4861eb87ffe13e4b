/*
 * Drives the program under test beside a simulated game. RunGame serves a freshly built image of
 * the chosen kind, shows its window and registers dir/Game as its install folder. Set and SetStep
 * write match values into the image's data area through the match-script parser, and Tick runs one
 * timer event of the main window. kind, set by RunGame, picks the layout that later writes and
 * address lookups use, so RunGame has to come first.
 */
#include "tests/unit/app/game_fixture.h"

#include "app/main_window.h"
#include "platform/os/filesystem.h"
#include "tools/gamesim/data_area.h"
#include "tools/gamesim/game_kinds.h"
#include "tools/gamesim/match_script.h"

using namespace gamesim;

// Every test gets a Game folder holding an empty db/db.viv, the folder RunGame registers as the
// install folder.
GameFixture::GameFixture() {
    CreateFolder(dir / "Game");
    CreateFolder(dir / "Game/db");
    WriteWholeFile(dir / "Game/db/db.viv", "");
}

void GameFixture::RunGame(Kind k) {
    kind = k;
    const KindFormat& format = FormatOf(k);
    game.ServeImage(BuildImage(k));
    game.AddWindow(format.windowClass, format.title1);
    registry.Set(RegRoot::LocalMachine,
                 k == Kind::Nhl09 ? "SOFTWARE\\EA SPORTS\\NHL 09" : "SOFTWARE\\EA SPORTS\\NHL 2004",
                 "Install Dir", dir.path() + "/Game\\");
}

void GameFixture::Set(const std::string& lines) {
    std::string text;
    size_t start = 0;
    while (start < lines.size()) {
        // find returns npos for a last line with no newline, so min clamps end to the size; each
        // line gets step 0, so "clock 1200" becomes "0 clock 1200\n".
        const size_t end = std::min(lines.find('\n', start), lines.size());
        text += "0 " + lines.substr(start, end - start) + "\n";
        start = end + 1;
    }
    MatchScript script;
    std::string error;
    ASSERT_TRUE(ParseMatchScript(text, script, error)) << error;
    ApplyStep(script, 0, kind,
              std::span<unsigned char>(
                  reinterpret_cast<unsigned char*>(game.image().data()) + kDataOffset, kDataSize));
}

std::string GameFixture::At(Target target, std::uint32_t plus, std::size_t count) {
    // Subtracting kImageBase turns the target's address into an offset into the served image.
    return game.image().substr(TargetAddress(kind, target) + plus - kImageBase, count);
}

void GameFixture::Tick() {
    Form1->Timer1Timer();
}

void GameFixture::TickClock(int seconds, int times) {
    for (int i = 0; i < times; ++i) {
        // TickClock(1200, 3) shows 1200, 1199 and 1198, with one tick and one clock second for
        // each.
        clockNow_ = seconds - i;
        Set("clock " + std::to_string(clockNow_));
        Tick();
        clock.Advance(1);
    }
}

std::string GameFixture::Read(const std::string& file) {
    return ReadWholeFile(dir / file).value_or("(missing)");
}

void GameFixture::LoadScript(const std::string& path) {
    const auto text = ReadWholeFile(path);
    ASSERT_TRUE(text) << path;
    std::string error;
    ASSERT_TRUE(ParseMatchScript(*text, script, error)) << error;
}

void GameFixture::SetStep(std::uint32_t step) {
    ApplyStep(script, step, kind,
              std::span<unsigned char>(
                  reinterpret_cast<unsigned char*>(game.image().data()) + kDataOffset, kDataSize));
}

void GameFixture::PlayStep(std::uint32_t step) {
    SetStep(step);
    if (QuitsAt(script, step)) CloseGame();
    Tick();
    clock.Advance(1);
}
