/*
 * Os returns one OsServices object, built on the first call from function-local statics that live
 * until the program exits. The services defined here find, store and show nothing. SystemClock and
 * Cp1252Codec come from their own headers, and dates and times are written in plain digits. Code
 * written against these interfaces therefore runs with no game, no dialogs and no saved settings.
 */
#include "platform/os/os_services.h"

#include <cstdio>

#include "platform/os/clipboard.h"
#include "platform/os/clock.h"
#include "platform/os/desktop.h"
#include "platform/os/dialogs.h"
#include "platform/os/file_dialogs.h"
#include "platform/os/game_process.h"
#include "platform/os/locale_texts.h"
#include "platform/os/message_pump.h"
#include "platform/os/password_vault.h"
#include "platform/os/placement_store.h"
#include "platform/os/program_launcher.h"
#include "platform/os/registry.h"
#include "platform/os/text_codec.h"
#include "platform/os/window_front.h"
#include "platform/ui/form_host.h"

namespace {

// Every lookup reports that the value does not exist.
class EmptyRegistry : public Registry {
public:
    std::optional<RegValue> ReadValue(RegRoot, const std::string&, const std::string&) override {
        return std::nullopt;
    }
};

// Message boxes and beeps are dropped: nothing is shown and no answer is waited for.
class SilentDialogs : public Dialogs {
public:
    void ShowBox(WindowRef, const std::string&, const std::string&, MessageIcon) override {}
    void Beep() override {}
};

// No game runs: no window is found, so nothing is ever opened.
class AbsentGame : public GameProcess {
public:
    // No window is ever found, and each process, memory and module call answers 0, nullopt or an
    // empty text.
    WindowRef FindTopWindow(const std::string&, const std::string&) override { return 0; }
    std::uint32_t WindowProcessId(WindowRef) override { return 0; }
    ProcessRef OpenProcess(std::uint32_t) override { return 0; }
    void CloseProcess(ProcessRef) override {}
    std::size_t ReadMemory(ProcessRef, std::uint64_t, void*, std::size_t) override { return 0; }
    std::size_t WriteMemory(ProcessRef, std::uint64_t, const void*, std::size_t) override {
        return 0;
    }
    std::optional<MemoryRegion> QueryRegion(ProcessRef, std::uint64_t) override {
        return std::nullopt;
    }
    std::string FirstModuleFileName(ProcessRef) override { return {}; }
};

class NoDesktop : public Desktop {
public:
    std::string ProgramPath() override { return {}; }
    // The instance is claimed every time, with a handle of 0.
    bool ClaimSingleInstance(const std::string&, std::uintptr_t* handle) override {
        *handle = 0;
        return true;
    }
    bool KeyboardLayoutLoads(const std::string&) override { return false; }
    void OpenInBrowser(const std::string&) override {}
    void OpenMailLink(const std::string&) override {}
    // No long form is known for any path.
    std::optional<std::string> LongPathOf(const std::string&) override { return std::nullopt; }
};

class NoVault : public PasswordVault {
public:
    // Protecting and unprotecting both fail with nullopt.
    std::optional<std::string> Protect(const std::string&) override { return std::nullopt; }
    std::optional<std::string> Unprotect(const std::string&) override { return std::nullopt; }
};

class NoPlacementStore : public PlacementStore {
public:
    // Reads give a default StoredPlacement and writes are dropped, so window placement is not
    // remembered.
    StoredPlacement Read(const std::string&) override { return {}; }
    void Write(const std::string&, const NormalPlacement&) override {}
};

class NoFileDialogs : public FileDialogs {
public:
    // Both pickers answer nullopt without showing anything.
    std::optional<std::string> ChooseFile(WindowRef, const FileDialogOptions&) override {
        return std::nullopt;
    }
    std::optional<std::string> ChooseFolder(WindowRef, const std::string&,
                                            const std::string&) override {
        return std::nullopt;
    }
};

class NoFormHost : public FormHost {
public:
    // Forms are neither shown nor closed, and ShowModal returns at once.
    void ShowModal(FormModel&) override {}
    void Show(FormModel&) override {}
    void Close(FormModel&) override {}
    void Repaint(FormModel&) override {}
};

class NoLauncher : public ProgramLauncher {
public:
    // Starting a program always fails.
    bool StartInOwnFolder(const std::string&) override { return false; }
};

// No message loop runs: nothing to wait for.
class NoPump : public MessagePump {
public:
    // Turn returns true without waiting the ms, so a caller's wait loop neither sleeps nor is told
    // to give up.
    bool Turn(unsigned) override { return true; }
};

class NoWindowFront : public WindowFront {
public:
    void ShowMaximizedInFront(WindowRef) override {}
};

class NoClipboard : public Clipboard {
public:
    // No text reaches a clipboard; false reports the failure.
    bool SetText(WindowRef, const std::string&) override { return false; }
};

// Year, month and day, hours, minutes and seconds, all in digits.
class NumericLocaleTexts : public LocaleTexts {
public:
    std::string ShortDate(const LocalDateTime& t) override {
        char text[32];
        // Year, month and day are zero-padded to fixed widths: year 987, month 3 and day 7 give
        // "0987-03-07".
        std::snprintf(text, sizeof text, "%04d-%02d-%02d", t.year, t.month, t.day);
        return text;
    }
    std::string LongTime(const LocalDateTime& t) override {
        char text[32];
        std::snprintf(text, sizeof text, "%02d:%02d:%02d", t.hour, t.minute, t.second);
        return text;
    }
};

}  // namespace

OsServices& Os() {
    // The language rules build function-local statics once, on the first call and safely across
    // threads, and keep them until exit, so the addresses stored in services stay valid.
    static EmptyRegistry registry;
    static SilentDialogs dialogs;
    static Cp1252Codec codec;
    static AbsentGame game;
    static NoDesktop desktop;
    static NoVault vault;
    static NoPlacementStore placement;
    static NoFileDialogs fileDialogs;
    static NoFormHost forms;
    static SystemClock clock;
    static NoLauncher launcher;
    static NoPump pump;
    static NoWindowFront front;
    static NoClipboard clipboard;
    static NumericLocaleTexts locale;
    // Every caller gets this same object, holding all fifteen services.
    static OsServices services{&registry, &dialogs,   &codec,       &game,      &desktop,
                               &vault,    &placement, &fileDialogs, &forms,     &clock,
                               &launcher, &pump,      &front,       &clipboard, &locale};
    return services;
}
