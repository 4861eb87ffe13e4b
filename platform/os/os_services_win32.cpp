/*
 * Fills the shared service table with the Win32 implementations, plus a codec that converts
 * through the system's ANSI code page. Each implementation is a function-local static, built on
 * the first call and kept until the program ends, so the pointers stored in Os() stay valid for
 * the whole run. The form host, clock and message pump are not set here and keep whatever Os()
 * already holds.
 */
#include "platform/os/os_services_win32.h"

#include "platform/os/clipboard_win32.h"
#include "platform/os/desktop_win32.h"
#include "platform/os/dialogs_win32.h"
#include "platform/os/file_dialogs_win32.h"
#include "platform/os/game_process_win32.h"
#include "platform/os/locale_texts_win32.h"
#include "platform/os/os_services.h"
#include "platform/os/password_vault_win32.h"
#include "platform/os/placement_store_win32.h"
#include "platform/os/program_launcher_win32.h"
#include "platform/os/registry_win32.h"
#include "platform/os/text_codec.h"
#include "platform/os/wide_text_win32.h"
#include "platform/os/window_front_win32.h"

namespace {

// The system's own ANSI code page, whatever it is.
class AcpCodec : public TextCodec {
  public:
    // Both directions go through UTF-16, so what each byte means follows the machine's code page
    // rather than a fixed table.
    std::string AnsiToUtf8(const std::string& ansi) override {
        return WideToUtf8(AnsiToWide(ansi));
    }
    std::string Utf8ToAnsi(const std::string& utf8) override {
        return WideToAnsi(Utf8ToWide(utf8));
    }
};

}  // namespace

void InstallWin32Services() {
    static Win32Registry registry;
    static Win32Dialogs dialogs;
    static AcpCodec codec;
    static Win32GameProcess game;
    static Win32Desktop desktop;
    static Win32PasswordVault vault;
    static Win32PlacementStore placement;
    static Win32FileDialogs fileDialogs;
    static Win32ProgramLauncher launcher;
    static Win32WindowFront front;
    static Win32Clipboard clipboard;
    static Win32LocaleTexts locale;
    OsServices& os = Os();
    os.registry = &registry;
    os.dialogs = &dialogs;
    os.codec = &codec;
    os.game = &game;
    os.desktop = &desktop;
    os.vault = &vault;
    os.placement = &placement;
    os.fileDialogs = &fileDialogs;
    os.launcher = &launcher;
    os.front = &front;
    os.clipboard = &clipboard;
    os.locale = &locale;
}
