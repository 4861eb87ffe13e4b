#include "gameaccess/ini_file.h"

#include <optional>
#include <vector>

#include "platform/os/program_error.h"
#include "platform/os/filesystem.h"

namespace {

// An ini file larger than this is not a settings file of ours; reading it gives nothing.
constexpr size_t kMaxIniBytes = 4u << 20;

bool IsBlank(char c) { return c == ' ' || c == '\t'; }

std::string Trim(const std::string& text) {
    size_t begin = 0;
    size_t end = text.size();
    while (begin < end && IsBlank(text[begin])) ++begin;
    while (end > begin && IsBlank(text[end - 1])) --end;
    return text.substr(begin, end - begin);
}

bool SameName(const std::string& a, const std::string& b) {
    if (a.size() != b.size()) return false;
    for (size_t i = 0; i < a.size(); ++i) {
        const auto lower = [](char c) { return (c >= 'A' && c <= 'Z') ? char(c + 32) : c; };
        if (lower(a[i]) != lower(b[i])) return false;
    }
    return true;
}

std::vector<std::string> SplitLines(const std::string& data) {
    std::vector<std::string> lines;
    size_t start = 0;
    while (start < data.size()) {
        size_t end = data.find('\n', start);
        if (end == std::string::npos) end = data.size();
        std::string line = data.substr(start, end - start);
        if (!line.empty() && line.back() == '\r') line.pop_back();
        lines.push_back(std::move(line));
        start = end + 1;
    }
    return lines;
}

// "[name]" lines open a section; the name is what stands between the brackets.
std::optional<std::string> SectionName(const std::string& line) {
    const std::string text = Trim(line);
    if (text.empty() || text.front() != '[') return std::nullopt;
    const size_t close = text.find(']');
    return Trim(text.substr(1, close == std::string::npos ? std::string::npos : close - 1));
}

struct KeyLine {
    std::string key;
    std::string value;
};

std::optional<KeyLine> ParseKeyLine(const std::string& line) {
    const size_t eq = line.find('=');
    if (eq == std::string::npos) return std::nullopt;
    KeyLine kl{Trim(line.substr(0, eq)), Trim(line.substr(eq + 1))};
    if (kl.key.empty() || kl.key.front() == ';') return std::nullopt;
    // A value enclosed in a pair of the same quotes is read without them.
    if (kl.value.size() >= 2 && (kl.value.front() == '"' || kl.value.front() == '\'') &&
        kl.value.back() == kl.value.front()) {
        kl.value = kl.value.substr(1, kl.value.size() - 2);
    }
    return kl;
}

struct Location {
    std::optional<size_t> sectionLine;  // the "[section]" line
    std::optional<size_t> keyLine;      // the key's line inside it
    size_t sectionEnd = 0;              // one past the section's last non-blank line
};

Location Find(const std::vector<std::string>& lines, const std::string& section,
              const std::string& key) {
    Location at;
    bool inside = false;
    for (size_t i = 0; i < lines.size(); ++i) {
        if (const auto name = SectionName(lines[i])) {
            if (inside) break;  // the first section of that name is the one used
            inside = SameName(*name, section);
            if (inside) {
                at.sectionLine = i;
                at.sectionEnd = i + 1;
            }
            continue;
        }
        if (!inside) continue;
        if (!Trim(lines[i]).empty()) at.sectionEnd = i + 1;
        if (at.keyLine) continue;
        if (const auto kl = ParseKeyLine(lines[i]); kl && SameName(kl->key, key)) at.keyLine = i;
    }
    return at;
}

std::vector<std::string> LoadLines(const std::string& fileName) {
    const auto data = ReadWholeFile(fileName, kMaxIniBytes);
    return data ? SplitLines(*data) : std::vector<std::string>{};
}

}  // namespace

std::string IniReadString(const std::string& fileName, const std::string& section,
                          const std::string& key) {
    const std::vector<std::string> lines = LoadLines(fileName);
    const Location at = Find(lines, section, key);
    if (!at.keyLine) return {};
    return ParseKeyLine(lines[*at.keyLine])->value;
}

int32_t IniTextToInteger(const std::string& text) {
    size_t i = 0;
    bool negative = false;
    if (i < text.size() && (text[i] == '-' || text[i] == '+')) negative = text[i++] == '-';
    unsigned base = 10;
    if (i < text.size() && text[i] == '$') {
        base = 16;
        ++i;
    } else if (i + 1 < text.size() && text[i] == '0' && (text[i + 1] == 'x' || text[i + 1] == 'X')) {
        base = 16;
        i += 2;
    }
    if (i >= text.size()) return 0;
    uint64_t value = 0;
    for (; i < text.size(); ++i) {
        const char c = text[i];
        int digit = -1;
        if (c >= '0' && c <= '9') digit = c - '0';
        else if (base == 16 && c >= 'a' && c <= 'f') digit = c - 'a' + 10;
        else if (base == 16 && c >= 'A' && c <= 'F') digit = c - 'A' + 10;
        if (digit < 0) return 0;
        value = value * base + unsigned(digit);
        if (value > 0xFFFFFFFFu) return 0;
    }
    if (base == 10) {
        // Decimal must fit a signed 32-bit number; hexadecimal may use all 32 bits ($FFFFFFFF = -1).
        if (value > (negative ? 0x80000000u : 0x7FFFFFFFu)) return 0;
        return negative ? int32_t(-int64_t(value)) : int32_t(value);
    }
    const int32_t bits = int32_t(uint32_t(value));
    return negative ? int32_t(0u - uint32_t(bits)) : bits;
}

int32_t IniReadInteger(const std::string& fileName, const std::string& section,
                       const std::string& key) {
    return IniTextToInteger(IniReadString(fileName, section, key));
}

void IniWriteString(const std::string& fileName, const std::string& section,
                    const std::string& key, const std::string& value) {
    std::vector<std::string> lines;
    if (FileExists(fileName)) {
        const auto data = ReadWholeFile(fileName, kMaxIniBytes);
        if (!data) throw ProgramError("Unable to write to " + fileName);
        lines = SplitLines(*data);
    }
    const std::string entry = key + "=" + value;
    const Location at = Find(lines, section, key);
    if (at.keyLine) {
        lines[*at.keyLine] = entry;
    } else if (at.sectionLine) {
        lines.insert(lines.begin() + std::ptrdiff_t(at.sectionEnd), entry);
    } else {
        if (!lines.empty() && !Trim(lines.back()).empty()) lines.emplace_back();
        lines.push_back("[" + section + "]");
        lines.push_back(entry);
    }
    std::string data;
    for (const std::string& line : lines) data += line + "\r\n";
    if (!ReplaceFileWith(fileName, data)) throw ProgramError("Unable to write to " + fileName);
}

void IniWriteInteger(const std::string& fileName, const std::string& section,
                     const std::string& key, int32_t value) {
    IniWriteString(fileName, section, key, std::to_string(value));
}
