#include "app/game_memory_reads.h"

#include <algorithm>
#include <cstring>
#include <vector>

#include "app/main_module_state.h"
#include "app/status_texts.h"
#include "gameaccess/game_access.h"
#include "platform/ui/controls.h"

GameMemoryReads::GameMemoryReads(StatusPanel& gameStatePanel)
    : panel_(gameStatePanel), process_(OpenGameProcess()) {}

GameMemoryReads::~GameMemoryReads() {
    if (process_) Os().game->CloseProcess(process_);
}

std::int32_t GameMemoryReads::Read(std::uint32_t address, std::uint32_t count, std::string& out) {
    out.assign(count, ' ');
    if (!process_) {
        // The next game check sees this and searches the game's addresses again.
        panel_.Text = kGameNotActive;
        return 0;
    }
    // The system may have written into the buffer beyond what it reports as read; only the
    // delivered bytes are kept.
    std::vector<char> buffer(count);
    const std::size_t got = std::min<std::size_t>(
        Os().game->ReadMemory(process_, address, buffer.data(), count), count);
    std::memcpy(out.data(), buffer.data(), got);
    panel_.Text = kGameActive + MainState().GameKind;
    return std::int32_t(got);
}

std::string TextUpToZero(const std::string& bytes) {
    return bytes.substr(0, bytes.find('\0'));
}
