#include "platform/os/os_services.h"

#include "platform/os/dialogs.h"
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

}  // namespace

OsServices& Os() {
    static EmptyRegistry registry;
    static SilentDialogs dialogs;
    static Cp1252Codec codec;
    static OsServices services{&registry, &dialogs, &codec};
    return services;
}
