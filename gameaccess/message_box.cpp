/*
 * Shows a platform dialog for one of three kinds: the kind picks the icon, the language code picks
 * a Russian or English caption, and the 8-bit text is converted to UTF-8 first.
 */
#include "gameaccess/message_box.h"

#include "platform/os/dialogs.h"
#include "platform/os/text_codec.h"

namespace {

struct Kind {
    const char* english;
    const char* russian;
    MessageIcon icon;
};

constexpr Kind kKinds[] = {
    {"Information!", "Информация!", MessageIcon::Information},
    {"Error!", "Ошибка!", MessageIcon::Error},
    {"Warning!", "Предупреждение!", MessageIcon::Warning},
};

}  // namespace

void ShowMessageBox(const std::string& text, int kind, WindowRef owner,
                    const std::string& languageCode) {
    // Any other kind would index past kKinds, so it shows nothing.
    if (kind < 0 || kind > 2) return;
    std::string code = languageCode;
    for (char& c : code) {
        if (c >= 'a' && c <= 'z') c = char(c - 32);
    }
    const Kind& k = kKinds[kind];
    Os().dialogs->ShowBox(owner, AnsiToUtf8(text), code == "RU" ? k.russian : k.english,
                             k.icon);
}
