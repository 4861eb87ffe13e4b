// The list of known opponents is a file the user fills, often from what others send: any bytes
// must parse without a crash, and every entry must hold only cleaned fields of one line.
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "matchsetup/opponent_list.h"

namespace {

bool Clean(const std::string& field, bool trimmed) {
    if (field.size() > OpponentEntry::kCapacity) return false;
    for (char c : field) {
        if (c == ',' || c == '\r' || c == '\n' || (c >= 'a' && c <= 'z')) return false;
    }
    if (trimmed && !field.empty()) {
        if (static_cast<unsigned char>(field.front()) <= ' ') return false;
        // Trimmed before it is cut: a cut field may end in a blank.
        const bool cut = field.size() == OpponentEntry::kCapacity;
        if (!cut && static_cast<unsigned char>(field.back()) <= ' ') return false;
    }
    return true;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    const TOpponentList list = ParseOpponentList(text);
    std::size_t lineBreaks = 0;
    for (char c : text) {
        if (c == '\r' || c == '\n') ++lineBreaks;
    }
    if (list.size() > lineBreaks + 1) __builtin_trap();
    for (const OpponentEntry& entry : list) {
        if (entry.Nick.empty()) __builtin_trap();
        if (!Clean(entry.Nick, false) || !Clean(entry.Address, true) || !Clean(entry.Team, true)) {
            __builtin_trap();
        }
    }
    return 0;
}
