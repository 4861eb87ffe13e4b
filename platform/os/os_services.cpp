#include "platform/os/os_services.h"

#include "platform/os/dialogs.h"
#include "platform/os/game_process.h"
#include "platform/os/registry.h"
#include "platform/os/text_codec.h"

namespace {

class EmptyRegistry : public Registry {
public:
    std::optional<RegValue> ReadValue(RegRoot, const std::string&, const std::string&) override {
        return std::nullopt;
    }
};

class SilentDialogs : public Dialogs {
public:
    void ShowBox(WindowRef, const std::string&, const std::string&, MessageIcon) override {}
};

// No game runs: no window is found, so nothing is ever opened.
class AbsentGame : public GameProcess {
public:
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

}  // namespace

OsServices& Os() {
    static EmptyRegistry registry;
    static SilentDialogs dialogs;
    static Cp1252Codec codec;
    static AbsentGame game;
    static OsServices services{&registry, &dialogs, &codec, &game};
    return services;
}
