#include "gameaccess/pattern_search.h"

#include <climits>
#include <exception>

#include "gameaccess/chunk_scan.h"
#include "gameaccess/hex_conversions.h"

namespace {

bool IsHexDigit(char c) {
    return (c >= '0' && c <= '9') || (c >= 'A' && c <= 'F') || (c >= 'a' && c <= 'f');
}

bool IsLiteralPair(const std::string& text, std::size_t i) {
    return IsHexDigit(text[i]) && IsHexDigit(text[i + 1]);
}

// The members that a capture letter fills.
struct Capture {
    std::string TPattern::*text;
    std::string TPattern::*back;
    std::int32_t TPattern::*number;
};

const Capture* CaptureOf(const std::string& runText) {
    static const Capture kX{&TPattern::X, &TPattern::XBack, &TPattern::XasAddr};
    static const Capture kY{&TPattern::Y, &TPattern::YBack, &TPattern::YasAddr};
    static const Capture kZ{&TPattern::Z, &TPattern::ZBack, &TPattern::ZasAddr};
    switch (runText.empty() ? '\0' : runText[0]) {
        case 'X':
        case 'x':
            return &kX;
        case 'Y':
        case 'y':
            return &kY;
        case 'Z':
        case 'z':
            return &kZ;
        default:
            return nullptr;
    }
}

}  // namespace

ParsedPattern ParsePattern(const std::string& text) {
    ParsedPattern parsed;
    if (text.size() % 2 != 0) return parsed;
    bool previousLiteral = false;
    for (std::size_t i = 0; i < text.size(); i += 2) {
        const bool literal = IsLiteralPair(text, i);
        const bool continues = i > 0 && literal == previousLiteral;
        if (literal) {
            if (!continues) parsed.literalRuns.emplace_back();
            parsed.literalRuns.back() += HexToBytes(text.substr(i, 2));
        } else {
            if (!continues) {
                parsed.wildcardCounts.push_back(0);
                parsed.wildcardTexts.emplace_back();
            }
            ++parsed.wildcardCounts.back();
            parsed.wildcardTexts.back().append(text, i, 2);
        }
        previousLiteral = literal;
    }
    return parsed;
}

std::int32_t SearchChunks(std::string_view snapshot, const ArrStr& literalRuns,
                          const ArrInt& wildcardCounts) {
    const std::optional<ChunkLayout> layout = ChunkLayout::Make(literalRuns, wildcardCounts);
    if (!layout) return -1;
    // Offsets are 32-bit: a match beyond that range could not be reported.
    const std::int64_t found = ScanChunks(snapshot.substr(0, INT32_MAX), *layout);
    return std::int32_t(found);
}

std::string WildcardHex(const std::string& patternText, const std::string& matchedHex,
                        const std::string& runText) {
    const std::size_t at = patternText.find(runText);
    if (at == std::string::npos || at >= matchedHex.size()) return {};
    return matchedHex.substr(at, runText.size());
}

std::int32_t FindPattern(std::string_view snapshot, const std::string& patternText,
                         TPattern& record) {
    record.StrPattern = patternText;
    record.StrFounded.clear();
    for (std::string TPattern::*text : {&TPattern::X, &TPattern::Y, &TPattern::Z, &TPattern::XBack,
                                        &TPattern::YBack, &TPattern::ZBack}) {
        (record.*text).clear();
    }
    record.Addr = 0;
    try {
        const ParsedPattern parsed = ParsePattern(patternText);
        // A pattern that starts with a wildcard has no place for its leading gap in the run
        // lists; searching it as if it started with its first literal run would match the
        // wrong bytes.
        if (parsed.literalRuns.empty() || !IsLiteralPair(patternText, 0)) return 0;
        record.Addr = SearchChunks(snapshot, parsed.literalRuns, parsed.wildcardCounts);
        if (record.Addr < 0) {
            for (const std::string& run : parsed.wildcardTexts) {
                if (const Capture* capture = CaptureOf(run)) record.*(capture->number) = 0;
            }
            return record.Addr;
        }
        const std::string matched(
            snapshot.substr(std::size_t(record.Addr), patternText.size() / 2));
        record.StrFounded = BytesToHex(matched);
        for (const std::string& run : parsed.wildcardTexts) {
            const Capture* capture = CaptureOf(run);
            if (!capture) continue;
            record.*(capture->text) = WildcardHex(patternText, record.StrFounded, run);
            record.*(capture->back) = ReverseHexBytes(record.*(capture->text));
            record.*(capture->number) = HexToInt(record.*(capture->back));
        }
        return record.Addr;
    } catch (const std::exception&) {
        // A search that cannot finish (no memory for its lists) reports "cannot be searched".
        record.Addr = 0;
        record.StrFounded.clear();
        return 0;
    }
}
