#pragma once
// A piece of game memory for the match data decoders: bytes from a base address, nothing
// mapped elsewhere. A read that runs past the end delivers the bytes up to it (a short read);
// every read is recorded.

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "matchdata/game_memory_source.h"

class MemoryImage : public GameMemorySource {
  public:
    MemoryImage(std::uint32_t base, std::size_t size) : base_(base), bytes_(size, '\0') {}

    void Put(std::uint32_t address, const std::string& bytes);
    void PutByte(std::uint32_t address, unsigned value) {
        Put(address, std::string(1, char(value)));
    }
    void PutWord(std::uint32_t address, unsigned value);

    std::int32_t Read(std::uint32_t address, std::uint32_t count, std::string& out) override;

    std::vector<std::pair<std::uint32_t, std::uint32_t>> reads;  // (address, count)

  private:
    std::uint32_t base_;
    std::string bytes_;
};
