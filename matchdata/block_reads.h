#pragma once
// Fewer game accesses for the same bytes: a range announced by Prefetch is read from the
// underlying source in one read, and later reads that lie wholly inside a range that came back
// whole are served from it. A range that came back short, or that would run past the end of
// the 32-bit address space, is not used: reads inside it go to the underlying source one by
// one, exactly as they would have without the prefetch.

#include <cstdint>
#include <string>
#include <vector>

#include "matchdata/game_memory_source.h"

class BlockReads : public GameMemorySource {
  public:
    explicit BlockReads(GameMemorySource& direct) : direct_(direct) {}
    std::int32_t Read(std::uint32_t address, std::uint32_t count, std::string& out) override;
    void Prefetch(std::uint32_t address, std::uint32_t count) override;

  private:
    struct Block {
        std::uint32_t address;
        std::string bytes;
    };
    GameMemorySource& direct_;
    std::vector<Block> blocks_;  // only those that came back whole
};
