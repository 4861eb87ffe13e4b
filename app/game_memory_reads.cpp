/*
 * Reads bytes from the game process and keeps the game-state status panel showing whether a
 * process was there to read.
 */
#include "app/game_memory_reads.h"

#include "app/main_module_state.h"
#include "app/status_texts.h"
#include "platform/ui/controls.h"

GameMemoryReads::GameMemoryReads(StatusPanel& gameStatePanel)
    : panel_(gameStatePanel), process_(owned_.get()) {}

GameMemoryReads::GameMemoryReads(StatusPanel& gameStatePanel, ProcessRef borrowed)
    : panel_(gameStatePanel), owned_(0), process_(borrowed) {}

std::int32_t GameMemoryReads::Read(std::uint32_t address, std::uint32_t count, std::string& out) {
    // Filled with count spaces first, so without a process out holds count spaces.
    out.assign(count, ' ');
    if (!process_) {
        // The next game check sees this and searches the game's addresses again.
        panel_.Text = kGameNotActive;
        return 0;
    }
    const std::int32_t got = ProcessReads(process_).Read(address, count, out);
    panel_.Text = kGameActive + MainState().GameKind;
    return got;
}

// With no zero byte, find gives npos and the whole text is kept.
std::string TextUpToZero(const std::string& bytes) {
    return bytes.substr(0, bytes.find('\0'));
}
