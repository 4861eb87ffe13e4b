/*
 * Parses match script text into the ordered actions of a MatchScript. Each line that is not blank
 * or a # comment holds a step number, a field word from kFields and that field's values, each
 * checked for range and size. ParseMatchScript splits the lines, ParseValues dispatches on the
 * field, and ParseMatchData handles the team, player-name, player-statistic and event
 * instructions. On any error the script is reset to empty and the message names the line. QuitsAt
 * tells whether a quit action sits at a given step.
 */
#include "tools/gamesim/match_script.h"

#include <algorithm>

namespace gamesim {

namespace {

constexpr std::size_t kMaxAbbr = 4;
constexpr std::size_t kMaxName = 32;

bool IsBlank(char c) {
    return c == ' ' || c == '\t';
}

// Only spaces and tabs count as blanks; a '\r' or other whitespace stays part of the text.
std::string_view TrimBlanks(std::string_view text) {
    while (!text.empty() && IsBlank(text.front()))
        text.remove_prefix(1);
    while (!text.empty() && IsBlank(text.back()))
        text.remove_suffix(1);
    return text;
}

// Cuts the next blank-separated word off the front of text.
std::string_view NextWord(std::string_view& text) {
    // Returns an empty word when nothing is left, which every number, hex and name parser rejects.
    text = TrimBlanks(text);
    std::size_t end = 0;
    while (end < text.size() && !IsBlank(text[end]))
        ++end;
    const std::string_view word = text.substr(0, end);
    text.remove_prefix(end);
    return word;
}

bool ParseNumber(std::string_view word, std::uint32_t max, std::uint32_t& value) {
    // Ten digits at most keep v within 64 bits (9999999999 fits) before the comparison with max;
    // signs, blanks and hex are rejected, and "256" with a max of 255 fails.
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
// Field words match exactly and are case-sensitive, so "Clock" is an unknown field.
constexpr FieldName kFields[] = {
    {"clock", ScriptField::Clock}, {"period", ScriptField::Period},
    {"goals", ScriptField::Goals}, {"end", ScriptField::End},
    {"home", ScriptField::Home},   {"away", ScriptField::Away},
    {"rules", ScriptField::Rules}, {"settings", ScriptField::Settings},
    {"quit", ScriptField::Quit},   {"teamstat", ScriptField::TeamStat},
    {"name", ScriptField::Name},   {"playerstat", ScriptField::PlayerStat},
    {"event", ScriptField::Event},
};

constexpr std::size_t kMaxRulesBytes = 16;
constexpr std::size_t kMaxSettingsBytes = 18;
constexpr std::int32_t kFirstTeamStat = -2;
constexpr std::int32_t kLastTeamStat = 59;
constexpr std::uint32_t kSlots = 20;
constexpr std::size_t kMaxPlayerName = 16;
constexpr std::size_t kMaxPlayerStatBytes = 32;

int HexDigit(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    return -1;
}

bool ParseHexBytes(std::string_view word, std::size_t maxBytes, std::string& bytes) {
    // An odd length such as "0A1" fails here, and a word of more than maxBytes bytes fails before
    // bytes is cleared.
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

// "home" or "away".
bool ParseTeam(std::string_view word, std::uint32_t& team) {
    if (word != "home" && word != "away") return false;
    // Home is team 0 and away is team 1.
    team = word == "away" ? 1 : 0;
    return true;
}

// A player's name word: "-" stands for the empty name.
bool ParsePlayerName(std::string_view word, std::string& name) {
    if (word.empty() || word.size() > kMaxPlayerName) return false;
    name = word == "-" ? std::string() : std::string(word);
    return true;
}

// The values of the teamstat, name, playerstat and event instructions.
std::string ParseMatchData(std::string_view& rest, ScriptAction& action) {
    // Every field routed here except event starts with a home or away word.
    const bool needsTeam = action.field != ScriptField::Event;
    if (needsTeam && !ParseTeam(NextWord(rest), action.team)) return "the team is home or away";
    switch (action.field) {
        case ScriptField::TeamStat: {
            const std::string bad = "a team statistics offset is a number from -2 to 59";
            const std::string_view word = NextWord(rest);
            // A lone "-" is not read as negative; it reaches ParseNumber and fails as a non-digit.
            // "-2" gives -2, while "-3" passes ParseNumber but fails the range check.
            const bool negative = word.size() > 1 && word.front() == '-';
            std::uint32_t magnitude = 0;
            if (!ParseNumber(negative ? word.substr(1) : word, 99, magnitude)) return bad;
            action.offset = negative ? -std::int32_t(magnitude) : std::int32_t(magnitude);
            if (action.offset < kFirstTeamStat || action.offset > kLastTeamStat) return bad;
            // The bytes must end by offset 59: offset 56 leaves room for 4 bytes, and offset -2
            // leaves room for 62.
            const std::size_t room = std::size_t(kLastTeamStat - action.offset + 1);
            if (!ParseHexBytes(NextWord(rest), room, action.bytes)) {
                return "team statistics take 1 to " + std::to_string(room) +
                       " bytes in hex from that offset";
            }
            return {};
        }
        case ScriptField::Name:
            // ParseNumber allows 0 to 20, and slot 0 is rejected here, leaving 1 to 20.
            if (!ParseNumber(NextWord(rest), kSlots, action.slot) || action.slot == 0) {
                return "a player slot is a number from 1 to 20";
            }
            if (!ParsePlayerName(NextWord(rest), action.name) ||
                !ParsePlayerName(NextWord(rest), action.lastName)) {
                return "a player has a first and a last name of 1 to 16 bytes (\"-\" for none)";
            }
            return {};
        case ScriptField::PlayerStat: {
            std::uint32_t offset = 0;
            if (!ParseNumber(NextWord(rest), kSlots, action.slot) || action.slot == 0) {
                return "a player slot is a number from 1 to 20";
            }
            if (!ParseNumber(NextWord(rest), kMaxPlayerStatBytes - 1, offset)) {
                return "a player statistics offset is a number from 0 to 31";
            }
            action.offset = std::int32_t(offset);
            // The bytes end within the 32-byte record: offset 30 allows at most 2 bytes.
            if (!ParseHexBytes(NextWord(rest), kMaxPlayerStatBytes - offset, action.bytes)) {
                return "player statistics take 1 to " +
                       std::to_string(kMaxPlayerStatBytes - offset) +
                       " bytes in hex from that offset";
            }
            return {};
        }
        default:
            // Only Event reaches this branch. ParseHexBytes caps the run at the record size, and
            // the size check also rejects shorter runs, so exactly kSummaryRecordBytes bytes are
            // accepted.
            if (!ParseNumber(NextWord(rest), kSummaryRecords - 1, action.slot)) {
                return "an event index is a number from 0 to " +
                       std::to_string(kSummaryRecords - 1);
            }
            if (!ParseHexBytes(NextWord(rest), kSummaryRecordBytes, action.bytes) ||
                action.bytes.size() != kSummaryRecordBytes) {
                return "an event takes 8 bytes in hex";
            }
            return {};
    }
}

// Reads the values of one instruction from rest; "" when they are good, else what is wrong.
std::string ParseValues(std::string_view rest, ScriptAction& action) {
    // The lambda takes rest by reference, so successive calls read successive words; goals reads
    // the home count and then the away count.
    const auto number = [&](const char* what, std::uint32_t max, std::uint32_t& out) {
        return ParseNumber(NextWord(rest), max, out)
                   ? std::string()
                   : std::string(what) + " must be a number from 0 to " + std::to_string(max);
    };
    std::string problem;
    switch (action.field) {
        case ScriptField::Clock:
            // The clock accepts any 32-bit value.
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
        case ScriptField::TeamStat:
        case ScriptField::Name:
        case ScriptField::PlayerStat:
        case ScriptField::Event:
            problem = ParseMatchData(rest, action);
            break;
        // The name is the whole rest of the line after trimming, so it may hold blanks or be
        // empty. This branch returns directly and skips the trailing-text check.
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
    // Trailing text is checked only after the values parsed cleanly, so the first problem found is
    // the one reported.
    if (problem.empty() && !TrimBlanks(rest).empty()) problem = "unexpected text at the end";
    return problem;
}

}  // namespace

bool ParseMatchScript(std::string_view text, MatchScript& script, std::string& error) {
    // The reset at the start means a script reused after an earlier parse never keeps its old
    // actions.
    script = MatchScript{};
    std::size_t lineNumber = 0;
    const auto fail = [&](const std::string& problem) {
        error = "line " + std::to_string(lineNumber) + ": " + problem;
        script = MatchScript{};
        return false;
    };
    // This size error carries no line number, since no line has been read yet.
    if (text.size() > kMaxScriptBytes) {
        error = "a script has at most " + std::to_string(kMaxScriptBytes) + " bytes";
        return false;
    }
    while (!text.empty()) {
        ++lineNumber;
        // find returns npos when there is no newline, and the min makes the last unterminated line
        // end at the text's end; the min below keeps remove_prefix within the text.
        const std::size_t end = std::min(text.find('\n'), text.size());
        std::string_view line = text.substr(0, end);
        text.remove_prefix(std::min(end + 1, text.size()));
        if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
        // A line whose first non-blank character is '#' is a comment, and it still counts toward
        // the line numbers.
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
        // lastStep is the largest step seen even when lines are out of order, while the actions
        // stay in file order.
        script.lastStep = std::max(script.lastStep, action.step);
        script.actions.push_back(std::move(action));
    }
    return true;
}

// Any quit action at the step counts, wherever it stands among the actions.
bool QuitsAt(const MatchScript& script, std::uint32_t step) {
    return std::any_of(script.actions.begin(), script.actions.end(), [&](const ScriptAction& a) {
        return a.step == step && a.field == ScriptField::Quit;
    });
}

}  // namespace gamesim
