#pragma once
// Table and field names: a 4-byte name field holds the name up to its first NUL byte. A name is
// kept as its 4 bytes with everything from the first NUL on cleared, so that two names compare
// as one 32-bit number, exactly, letter case included.

#include <cstdint>
#include <optional>
#include <string>

struct TdbName {
    uint32_t key = 0;

    static TdbName FromField(const uint8_t* field) {
        TdbName n;
        for (int i = 0; i < 4 && field[i] != 0; ++i)
            n.key |= uint32_t(field[i]) << (8 * i);
        return n;
    }
    // A caller's text; nothing when it cannot be a name (none, or longer than four characters).
    static std::optional<TdbName> FromText(const char* text) {
        if (!text) return std::nullopt;
        TdbName n;
        for (int i = 0; text[i] != 0; ++i) {
            if (i == 4) return std::nullopt;
            n.key |= uint32_t(uint8_t(text[i])) << (8 * i);
        }
        return n;
    }
    std::string Text() const {
        std::string s;
        for (int i = 0; i < 4 && uint8_t(key >> (8 * i)) != 0; ++i)
            s += char(key >> (8 * i));
        return s;
    }
    bool operator==(const TdbName&) const = default;
};
