#pragma once
// The outside world as the portable core sees it. Every service is an interface with a Win32
// implementation (installed by the program at start) and a fake for the native tests. The core
// reaches them through Os(); tests swap single services with ScopedService.

#include <cstdint>
#include <string>

class Registry;
class Dialogs;
class TextCodec;
class GameProcess;
class Desktop;
class PasswordVault;
class PlacementStore;
class FileDialogs;
class FormHost;
class Clock;
class ProgramLauncher;
class MessagePump;
class WindowFront;
class Clipboard;
class LocaleTexts;

using WindowRef = std::uintptr_t;  // an opaque top-level window (HWND on Windows), 0 for none

struct OsServices {
    Registry* registry = nullptr;
    Dialogs* dialogs = nullptr;
    TextCodec* codec = nullptr;
    GameProcess* game = nullptr;
    Desktop* desktop = nullptr;
    PasswordVault* vault = nullptr;
    PlacementStore* placement = nullptr;
    FileDialogs* fileDialogs = nullptr;
    FormHost* forms = nullptr;  // shows, closes and repaints the program's windows
    Clock* clock = nullptr;
    ProgramLauncher* launcher = nullptr;  // starts the game
    MessagePump* pump = nullptr;          // turns the message loop while a handler waits
    WindowFront* front = nullptr;         // brings the game's window to the front
    Clipboard* clipboard = nullptr;
    LocaleTexts* locale = nullptr;  // date and time texts
};

// The services in force. Never null members: a default set (fakes that hold nothing and show
// nothing) stands until the program or a test installs its own.
OsServices& Os();

// Installs one service for the lifetime of this object and puts the old one back afterwards.
template <typename T>
class ScopedService {
public:
    ScopedService(T*& slot, T* service) : slot_(slot), saved_(slot) { slot_ = service; }
    ~ScopedService() { slot_ = saved_; }
    ScopedService(const ScopedService&) = delete;
    ScopedService& operator=(const ScopedService&) = delete;

private:
    T*& slot_;
    T* saved_;
};
