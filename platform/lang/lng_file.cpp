/*
 * Reads a language file. Load reads at most kMaxLngBytes and hands the bytes to Parse, which
 * splits them into lines and keeps the section headers and key lines. Section and key names are
 * stored lower-cased, so Section finds them whatever their letter case.
 */
#include "platform/lang/lng_file.h"

#include "platform/os/filesystem.h"

namespace {

constexpr size_t kMaxLngBytes = 1u << 20;

// Only spaces and tabs count as blanks here, and an all-blank text gives the empty text.
std::string Trim(const std::string& text) {
    const size_t begin = text.find_first_not_of(" \t");
    if (begin == std::string::npos) return {};
    const size_t end = text.find_last_not_of(" \t");
    return text.substr(begin, end - begin + 1);
}

std::string Unescape(const std::string& raw) {
    std::string value = raw;
    // Quotes are removed only when they both open and close the value. Unescape runs after Trim,
    // so the blanks inside the quotes survive.
    if (value.size() >= 2 && value.front() == '"' && value.back() == '"') {
        value = value.substr(1, value.size() - 2);
    }
    std::string out;
    out.reserve(value.size());
    for (size_t i = 0; i < value.size(); ++i) {
        if (value[i] == '\\' && i + 1 < value.size()) {
            const char next = value[i + 1];
            if (next == 'n' || next == '\\') {
                out += next == 'n' ? '\n' : '\\';
                ++i;
                continue;
            }
        }
        out += value[i];
    }
    return out;
}

}  // namespace

LngFile LngFile::Parse(const std::string& text) {
    LngFile file;
    LngSection* section = nullptr;
    size_t start = text.compare(0, 3, "\xEF\xBB\xBF") == 0 ? 3 : 0;  // a UTF-8 mark
    while (start < text.size()) {
        size_t end = text.find('\n', start);
        if (end == std::string::npos) end = text.size();
        std::string line = text.substr(start, end - start);
        start = end + 1;
        if (!line.empty() && line.back() == '\r') line.pop_back();
        const std::string trimmed = Trim(line);
        if (trimmed.empty() || trimmed[0] == ';') continue;
        if (trimmed[0] == '[') {
            const size_t close = trimmed.find(']');
            // A header without "]" clears the section, so the lines after it are dropped until the
            // next valid header. Key lines before any header are dropped too.
            section = close == std::string::npos
                          ? nullptr
                          : &file.sections_[LowerAscii(Trim(trimmed.substr(1, close - 1)))];
            continue;
        }
        const size_t eq = trimmed.find('=');
        if (!section || eq == std::string::npos) continue;
        const std::string key = Trim(trimmed.substr(0, eq));
        // An empty key is skipped, and a repeated key keeps its last value.
        if (key.empty()) continue;
        (*section)[LowerAscii(key)] = Unescape(Trim(trimmed.substr(eq + 1)));
    }
    return file;
}

std::optional<LngFile> LngFile::Load(const std::string& path) {
    const auto bytes = ReadWholeFile(path, kMaxLngBytes);
    if (!bytes) return std::nullopt;
    return Parse(*bytes);
}

const LngSection* LngFile::Section(const std::string& name) const {
    const auto it = sections_.find(LowerAscii(name));
    return it == sections_.end() ? nullptr : &it->second;
}
