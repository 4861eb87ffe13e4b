#pragma once
// How the whole program reaches the running game: its window, its process, a snapshot of its
// image, writes into its memory and the path of its executable. Access is stateless: every
// routine finds the window again and closes every process handle it opened; a caller of
// OpenGameProcess closes its handle itself (Os().game->CloseProcess, or by holding it in a
// GameProcessHandle) when its reads are done.
// No routine shows or raises anything: no window, no process or a refused read or write all
// come back as 0, an empty text or nothing done.

#include <cstddef>
#include <cstdint>
#include <string>

#include "platform/os/game_process.h"

// The accepted titles and the class of the game's window, Windows-1252 bytes; an empty class
// means any class. The game check sets them before each detection; until then they are empty.
extern std::string GameWindowTitle1;
extern std::string GameWindowTitle2;
extern std::string GameWindowClass;

// The game's executable is loaded here; a snapshot is GameImageSpan bytes from this address.
constexpr std::uint32_t GameImageBase = 0x400000;
constexpr std::uint32_t GameImageSpan = 35788048;

// The game's top-level window: class GameWindowClass and title GameWindowTitle1, else title
// GameWindowTitle2; 0 when neither exists.
WindowRef FindGameWindow();
bool GameWindowExists();

// A handle of the game's process opened with all access, or 0 when there is no game window
// or the open fails (nothing is opened without a window).
ProcessRef OpenGameProcess();

// Holds a game process handle, 0 for none, and closes it when the holder goes, however the
// holder's routine ends. Made with no argument it opens one with OpenGameProcess.
class GameProcessHandle {
  public:
    GameProcessHandle() : GameProcessHandle(OpenGameProcess()) {}
    explicit GameProcessHandle(ProcessRef process) : process_(process) {}
    ~GameProcessHandle();
    GameProcessHandle(const GameProcessHandle&) = delete;
    GameProcessHandle& operator=(const GameProcessHandle&) = delete;
    ProcessRef get() const { return process_; }

  private:
    ProcessRef process_;
};

// The snapshot: byte k is the game's byte at GameImageBase + k. Only bytes that were really
// read: all GameImageSpan when the whole span can be read, the readable beginning when the
// span stops being readable part way, "" when nothing can be read or there is no game. It is
// read in steps of GameImageReadStep bytes: under Wine one read of the whole span takes about
// twice as long as the same bytes read a megabyte at a time, and the GUI thread waits for it.
std::string ReadGameImage();
constexpr std::size_t GameImageReadStep = std::size_t(1) << 20;

// Writes bytes brought to exactly byteCount bytes (cut, or padded with zero bytes) at address
// in the game's memory. The outcome is not examined; a byteCount of 0 or less writes nothing.
void WriteGameMemory(std::uint32_t address, std::int32_t byteCount, const std::string& bytes);

// The full path of the running game's executable (its process's first module), or "".
std::string GetGameExePath();
