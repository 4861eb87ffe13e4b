#pragma once
// The game's memory as the statistics pass reads it. Every read has the main window's reader's
// form: the buffer always has the asked length, and bytes the read could not deliver are
// spaces. Addresses are the game's 32-bit addresses; callers compute them in unsigned 32-bit
// arithmetic, so an address wraps instead of overflowing.

#include <cstdint>
#include <string>

#include "platform/os/game_process.h"

class GameMemorySource {
  public:
    virtual ~GameMemorySource() = default;
    // count bytes at address into out (count bytes long, spaces where nothing came); the
    // number of bytes delivered.
    virtual std::int32_t Read(std::uint32_t address, std::uint32_t count, std::string& out) = 0;
    // Says that reads inside [address, address + count) follow, so a source that can may read
    // the whole range at once. Reads give the same bytes whether or not it does.
    virtual void Prefetch(std::uint32_t /*address*/, std::uint32_t /*count*/) {}
};

// The byte at address, one read of its own (a space when it was not delivered).
unsigned ReadByte(GameMemorySource& memory, std::uint32_t address);
// The little-endian 16-bit value at address, one read of two bytes.
unsigned ReadWord(GameMemorySource& memory, std::uint32_t address);

// Reads through a process handle that the caller opened and closes; touches nothing else.
// A handle of 0 delivers nothing.
class ProcessReads : public GameMemorySource {
  public:
    explicit ProcessReads(ProcessRef process) : process_(process) {}
    std::int32_t Read(std::uint32_t address, std::uint32_t count, std::string& out) override;

  private:
    ProcessRef process_;
};
