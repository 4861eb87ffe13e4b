#include "matchdata/game_memory_source.h"

#include <algorithm>
#include <cstring>
#include <vector>

unsigned ReadByte(GameMemorySource& memory, std::uint32_t address) {
    std::string byte;
    memory.Read(address, 1, byte);
    return static_cast<unsigned char>(byte[0]);
}

unsigned ReadWord(GameMemorySource& memory, std::uint32_t address) {
    std::string word;
    memory.Read(address, 2, word);
    return static_cast<unsigned char>(word[0]) | unsigned(static_cast<unsigned char>(word[1])) << 8;
}

std::int32_t ProcessReads::Read(std::uint32_t address, std::uint32_t count, std::string& out) {
    out.assign(count, ' ');
    if (!process_ || count == 0) return 0;
    // The system may have written into the buffer beyond what it reports as read; only the
    // delivered bytes are kept.
    std::vector<char> buffer(count);
    const std::size_t got = std::min<std::size_t>(
        Os().game->ReadMemory(process_, address, buffer.data(), count), count);
    std::memcpy(out.data(), buffer.data(), got);
    return std::int32_t(got);
}
