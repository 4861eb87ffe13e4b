#include "tools/gamesim/match_script.h"

#include <algorithm>

namespace gamesim {

namespace {

constexpr std::size_t kMaxAbbr = 4;
constexpr std::size_t kMaxName = 32;

bool IsBlank(char c) {
    return c == ' ' || c == '\t';
}

std::string_view TrimBlanks(std::string_view text) {
    while (!text.empty() && IsBlank(text.front()))
        text.remove_prefix(1);
    while (!text.empty() && IsBlank(text.back()))
        text.remove_suffix(1);
    return text;
}

// Cuts the next blank-separated word off the front of text.
std::string_view NextWord(std::string_view& text) {
    text = TrimBlanks(text);
    std::size_t end = 0;
    while (end < text.size() && !IsBlank(text[end]))
        ++end;
    const std::string_view word = text.substr(0, end);
    text.remove_prefix(end);
    return word;
}

bool ParseNumber(std::string_view word, std::uint32_t max, std::uint32_t& value) {
    if (word.empty() || word.size() > 10) return false;
    std::uint64_t v = 0;
    for (char c : word) {
        if (c < '0' || c > '9') return false;
        v = v * 10 + std::uint64_t(c - '0');
    }
    if (v > max) return false;
    value = std::uint32_t(v);
    return true;
}

struct FieldName {
    const char* word;
    ScriptField field;
};
constexpr FieldName kFields[] = {
    {"clock", ScriptField::Clock}, {"period", ScriptField::Period}, {"goals", ScriptField::Goals},
    {"end", ScriptField::End},     {"home", ScriptField::Home},     {"away", ScriptField::Away},
    {"rules", ScriptField::Rules}, {"settings", ScriptField::Settings}, {"quit", ScriptField::Quit},
};

constexpr std::size_t kMaxRulesBytes = 16;
constexpr std::size_t kMaxSettingsBytes = 18;

int HexDigit(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    return -1;
}

bool ParseHexBytes(std::string_view word, std::size_t maxBytes, std::string& bytes) {
    if (word.empty() || word.size() % 2 || word.size() / 2 > maxBytes) return false;
    bytes.clear();
    for (std::size_t i = 0; i < word.size(); i += 2) {
        const int high = HexDigit(word[i]);
        const int low = HexDigit(word[i + 1]);
        if (high < 0 || low < 0) return false;
        bytes += char(high * 16 + low);
    }
    return true;
}

// Reads the values of one instruction from rest; "" when they are good, else what is wrong.
std::string ParseValues(std::string_view rest, ScriptAction& action) {
    const auto number = [&](const char* what, std::uint32_t max, std::uint32_t& out) {
        return ParseNumber(NextWord(rest), max, out)
                   ? std::string()
                   : std::string(what) + " must be a number from 0 to " + std::to_string(max);
    };
    std::string problem;
    switch (action.field) {
        case ScriptField::Clock:
            problem = number("clock", 0xFFFFFFFFu, action.first);
            break;
        case ScriptField::Period:
            problem = number("period", 255, action.first);
            break;
        case ScriptField::End:
            problem = number("end", 255, action.first);
            break;
        case ScriptField::Goals:
            problem = number("home goals", 255, action.first);
            if (problem.empty()) problem = number("away goals", 255, action.second);
            break;
        case ScriptField::Rules:
        case ScriptField::Settings: {
            const bool rules = action.field == ScriptField::Rules;
            const std::size_t max = rules ? kMaxRulesBytes : kMaxSettingsBytes;
            if (!ParseHexBytes(NextWord(rest), max, action.bytes)) {
                problem = std::string(rules ? "rules" : "settings") + " take 1 to " +
                          std::to_string(max) + " bytes in hex";
            }
            break;
        }
        case ScriptField::Quit:
            break;
        case ScriptField::Home:
        case ScriptField::Away: {
            const std::string_view abbr = NextWord(rest);
            const std::string_view name = TrimBlanks(rest);
            if (abbr.empty() || abbr.size() > kMaxAbbr) {
                return "a team abbreviation has 1 to 4 bytes";
            }
            if (name.size() > kMaxName) return "a team name has at most 32 bytes";
            action.abbr = std::string(abbr);
            action.name = std::string(name);
            return {};
        }
    }
    if (problem.empty() && !TrimBlanks(rest).empty()) problem = "unexpected text at the end";
    return problem;
}

}  // namespace

bool ParseMatchScript(std::string_view text, MatchScript& script, std::string& error) {
    script = MatchScript{};
    std::size_t lineNumber = 0;
    const auto fail = [&](const std::string& problem) {
        error = "line " + std::to_string(lineNumber) + ": " + problem;
        script = MatchScript{};
        return false;
    };
    if (text.size() > kMaxScriptBytes) {
        error = "a script has at most " + std::to_string(kMaxScriptBytes) + " bytes";
        return false;
    }
    while (!text.empty()) {
        ++lineNumber;
        const std::size_t end = std::min(text.find('\n'), text.size());
        std::string_view line = text.substr(0, end);
        text.remove_prefix(std::min(end + 1, text.size()));
        if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
        if (TrimBlanks(line).empty() || TrimBlanks(line).front() == '#') continue;

        ScriptAction action;
        if (!ParseNumber(NextWord(line), 0xFFFFFFFFu, action.step)) {
            return fail("a line starts with its step number");
        }
        const std::string_view word = NextWord(line);
        const auto known = std::find_if(std::begin(kFields), std::end(kFields),
                                        [&](const FieldName& f) { return word == f.word; });
        if (known == std::end(kFields)) return fail("unknown field '" + std::string(word) + "'");
        action.field = known->field;
        const std::string problem = ParseValues(line, action);
        if (!problem.empty()) return fail(problem);
        script.lastStep = std::max(script.lastStep, action.step);
        script.actions.push_back(std::move(action));
    }
    return true;
}

bool QuitsAt(const MatchScript& script, std::uint32_t step) {
    return std::any_of(script.actions.begin(), script.actions.end(), [&](const ScriptAction& a) {
        return a.step == step && a.field == ScriptField::Quit;
    });
}

}  // namespace gamesim
