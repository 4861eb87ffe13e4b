/*
 * Turns a game kind and a log's name or path into a mailto link whose body carries that text
 * percent-encoded.
 */
#include "gamelog/mail_link.h"

std::string PercentEncode(const std::string& bytes) {
    static const char digits[] = "0123456789ABCDEF";
    std::string out;
    // Three bytes per input byte is the most the encoding can need, so the string grows only once.
    out.reserve(bytes.size() * 3);
    for (char c : bytes) {
        const auto b = static_cast<unsigned char>(c);
        const bool plain = (b >= 'A' && b <= 'Z') || (b >= 'a' && b <= 'z') ||
                           (b >= '0' && b <= '9') || b == '-' || b == '.' || b == '_' || b == '~';
        if (plain) {
            out += c;
        } else {
            out += '%';
            // The high nibble comes first, so the byte 0x2F becomes "%2F".
            out += digits[b >> 4];
            out += digits[b & 15];
        }
    }
    return out;
}

std::optional<std::string> GameLogMailLink(const std::string& gameKind,
                                           const std::string& logText) {
    if (gameKind != "NHL09" && gameKind != "NHL2004") return std::nullopt;
    return "MailTo:?subject=" + gameKind + "%20Fairshift%20Online%20Game%20Log&body=Attach%20it:%20" +
           PercentEncode(logText);
}
