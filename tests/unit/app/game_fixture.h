#pragma once
// The program started beside a simulated game: the fake game process serves the simulated
// game's image, whose data area a test sets as the game's match would.

#include <span>
#include <string>

#include "tests/unit/app/program_fixture.h"
#include "tests/unit/support/fake_clock.h"
#include "tools/gamesim/game_image.h"
#include "tools/gamesim/match_script.h"

class GameFixture : public ProgramFixture {
  protected:
    GameFixture();

    // The game's window appears (title 1, the kind's class) and its image is served; its
    // registry entry names dir/<Game> as the install folder, which holds "db\db.viv".
    void RunGame(gamesim::Kind kind);
    void CloseGame() { game.RemoveWindows(); }
    // Sets values in the game's memory: script lines without step numbers ("clock 1200").
    void Set(const std::string& lines);
    // The game's memory at the address one of its code patterns leads to.
    std::string At(gamesim::Target target, std::uint32_t plus, std::size_t count);
    void Tick();
    // Ticks with the clock running down by one second each time.
    void TickClock(int seconds, int times);

    std::string Read(const std::string& file);

    // A match script of the running game's kind.
    void LoadScript(const std::string& path);
    // The game's memory at one step of the loaded script.
    void SetStep(std::uint32_t step);
    // The game at one step of the loaded script (closed at a quit step), then one tick.
    void PlayStep(std::uint32_t step);
    gamesim::MatchScript script;

    gamesim::Kind kind = gamesim::Kind::Nhl09;
    FakeClock clock;

  private:
    ScopedService<Clock> clock_{Os().clock, &clock};
    int clockNow_ = 1200;
};
