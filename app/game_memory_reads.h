#pragma once
// A series of reads of the game's memory within one routine: the game process is opened once
// for the series and closed when it ends, and every read has the main window's reader's
// outcome (a buffer of the asked length, spaces where nothing was delivered, the game state
// panel following whether the process could be opened).

#include <cstdint>
#include <string>

#include "gameaccess/game_access.h"
#include "matchdata/game_memory_source.h"
#include "platform/os/game_process.h"

struct StatusPanel;

class GameMemoryReads : public GameMemorySource {
  public:
    // gameStatePanel: the main window's status panel 1, kept up to date by every read.
    explicit GameMemoryReads(StatusPanel& gameStatePanel);
    // The same over a handle that the caller opened (0 when that failed) and closes.
    GameMemoryReads(StatusPanel& gameStatePanel, ProcessRef borrowed);
    GameMemoryReads(const GameMemoryReads&) = delete;
    GameMemoryReads& operator=(const GameMemoryReads&) = delete;

    // count bytes at address into out (always count bytes long); the number of bytes the
    // system delivered, 0 when the game process could not be opened or the read failed.
    std::int32_t Read(std::uint32_t address, std::uint32_t count, std::string& out) override;

  private:
    StatusPanel& panel_;
    GameProcessHandle owned_;  // 0 over a borrowed handle
    ProcessRef process_;
};

// The text up to the first zero byte.
std::string TextUpToZero(const std::string& bytes);
