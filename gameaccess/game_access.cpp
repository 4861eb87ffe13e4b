#include "gameaccess/game_access.h"

#include <algorithm>

std::string GameWindowTitle1;
std::string GameWindowTitle2;
std::string GameWindowClass;

namespace {

GameProcess& Game() {
    return *Os().game;
}

// How many bytes from GameImageBase on lie in committed, readable regions, up to the span.
// A single read over the whole span cannot tell this: Windows fails a read that meets an
// unreadable page and may report 0 bytes moved, and Wine returns zeros for reserved pages and
// the bytes of no-access pages as if they had been read. The regions the system reports are
// right on both.
std::uint64_t ReadableSpan(ProcessRef process) {
    const std::uint64_t end = std::uint64_t(GameImageBase) + GameImageSpan;
    std::uint64_t reached = GameImageBase;
    while (reached < end) {
        const std::optional<MemoryRegion> region = Game().QueryRegion(process, reached);
        if (!region || !region->committed || !region->readable) break;
        const std::uint64_t regionEnd = region->base + region->size;
        if (regionEnd <= reached) break;  // a region that does not move us on
        reached = regionEnd;
    }
    return std::min(reached, end) - GameImageBase;
}

}  // namespace

WindowRef FindGameWindow() {
    if (WindowRef window = Game().FindTopWindow(GameWindowClass, GameWindowTitle1)) return window;
    return Game().FindTopWindow(GameWindowClass, GameWindowTitle2);
}

bool GameWindowExists() {
    return FindGameWindow() != 0;
}

ProcessRef OpenGameProcess() {
    const WindowRef window = FindGameWindow();
    if (!window) return 0;
    return Game().OpenProcess(Game().WindowProcessId(window));
}

GameProcessHandle::~GameProcessHandle() {
    if (process_) Game().CloseProcess(process_);
}

std::string ReadGameImage() {
    const GameProcessHandle access;
    if (!access.get()) return {};
    std::string snapshot(ReadableSpan(access.get()), '\0');
    // Everything that can be read; whatever the system reports as moved is the snapshot, up to
    // the first step that moved less than asked, and nothing that was not read.
    std::size_t moved = 0;
    while (moved < snapshot.size()) {
        const std::size_t asked = std::min(GameImageReadStep, snapshot.size() - moved);
        const std::size_t got = std::min(
            asked, Game().ReadMemory(access.get(), GameImageBase + moved, &snapshot[moved], asked));
        moved += got;
        if (got < asked) break;
    }
    snapshot.resize(moved);
    return snapshot;
}

void WriteGameMemory(std::uint32_t address, std::int32_t byteCount, const std::string& bytes) {
    if (byteCount <= 0) return;
    std::string data = bytes;
    data.resize(std::size_t(byteCount), '\0');
    const GameProcessHandle access;
    if (!access.get()) return;
    Game().WriteMemory(access.get(), address, data.data(), data.size());
}

// The program is a 64-bit Windows program, so the Windows 9x way (the window's module file
// name) can never apply; the first module of the opened process is the executable everywhere
// the program runs.
std::string GetGameExePath() {
    const GameProcessHandle access;
    if (!access.get()) return {};
    return Game().FirstModuleFileName(access.get());
}
