/*
 * Cuts hex pattern texts into literal runs and wildcard counts, hands them to the chunk scanner,
 * and writes each match and its X, Y and Z captures into TPattern records. StartRecord clears a
 * record and prepares its pattern, a scan finds an offset, and FinishRecord fills the record from
 * that offset. FindPattern does this for one pattern, and FindPatterns does it for many with one
 * shared scan. Searches cover at most the first INT32_MAX bytes so that offsets fit Addr, and an
 * exception leaves records reading "cannot be searched".
 */
#include "gameaccess/pattern_search.h"

#include <climits>
#include <exception>
#include <optional>

#include "gameaccess/chunk_scan.h"
#include "gameaccess/hex_conversions.h"

namespace {

bool IsHexDigit(char c) {
    return (c >= '0' && c <= '9') || (c >= 'A' && c <= 'F') || (c >= 'a' && c <= 'f');
}

// Reads text[i + 1]. ParsePattern calls it only for even lengths, and StartRecord only when a
// literal run exists, which needs at least two characters.
bool IsLiteralPair(const std::string& text, std::size_t i) {
    return IsHexDigit(text[i]) && IsHexDigit(text[i + 1]);
}

// The members that a capture letter fills.
struct Capture {
    // Pointers to members let FinishRecord fill X, Y or Z through one code path.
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

// Offsets are 32-bit: a match beyond that range could not be reported.
std::string_view Searched(std::string_view snapshot) {
    // substr clamps, so a shorter snapshot is searched whole.
    return snapshot.substr(0, INT32_MAX);
}

}  // namespace

ParsedPattern ParsePattern(const std::string& text) {
    ParsedPattern parsed;
    // An odd length leaves all lists empty, which StartRecord treats as not searchable.
    if (text.size() % 2 != 0) return parsed;
    bool previousLiteral = false;
    for (std::size_t i = 0; i < text.size(); i += 2) {
        const bool literal = IsLiteralPair(text, i);
        // A pair joins the current run when it is of the same kind as the previous pair; the first
        // pair always opens a run. For example, "8BXX45" gives two one-byte literal runs,
        // wildcardCounts [1] and wildcardTexts ["XX"].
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
            // The run keeps its pairs as written, so CaptureOf and WildcardHex can see the
            // letters.
            parsed.wildcardTexts.back().append(text, i, 2);
        }
        previousLiteral = literal;
    }
    return parsed;
}

std::int32_t SearchChunks(std::string_view snapshot, const ArrStr& literalRuns,
                          const ArrInt& wildcardCounts) {
    // Make gives nullopt for lists it cannot use, and that case reports -1.
    const std::optional<ChunkLayout> layout = ChunkLayout::Make(literalRuns, wildcardCounts);
    if (!layout) return -1;
    return std::int32_t(ScanChunks(Searched(snapshot), *layout));
}

std::string WildcardHex(const std::string& patternText, const std::string& matchedHex,
                        const std::string& runText) {
    // Pattern text and matched hex both take two characters per byte, so a position in one is the
    // same byte in the other.
    const std::size_t at = patternText.find(runText);
    if (at == std::string::npos || at >= matchedHex.size()) return {};
    return matchedHex.substr(at, runText.size());
}

namespace {

// A pattern made ready for its search.
struct Prepared {
    ParsedPattern parsed;
    bool searchable = false;
    std::optional<ChunkLayout> layout;  // nullopt when the runs cannot describe a search
};

// Resets the record as every search does and prepares the pattern.
Prepared StartRecord(const std::string& patternText, TPattern& record) {
    // Every text field is cleared and Addr is set to 0, so a search that stops early reads as
    // "cannot be searched".
    record.StrPattern = patternText;
    record.StrFounded.clear();
    for (std::string TPattern::*text : {&TPattern::X, &TPattern::Y, &TPattern::Z, &TPattern::XBack,
                                        &TPattern::YBack, &TPattern::ZBack}) {
        (record.*text).clear();
    }
    record.Addr = 0;
    Prepared prepared;
    prepared.parsed = ParsePattern(patternText);
    // A pattern that starts with a wildcard has no place for its leading gap in the run
    // lists; searching it as if it started with its first literal run would match the
    // wrong bytes.
    prepared.searchable = !prepared.parsed.literalRuns.empty() && IsLiteralPair(patternText, 0);
    if (prepared.searchable) {
        // A searchable pattern whose runs give no layout keeps nullopt, which its callers turn
        // into -1.
        prepared.layout =
            ChunkLayout::Make(prepared.parsed.literalRuns, prepared.parsed.wildcardCounts);
    }
    return prepared;
}

// Fills the record from the search's result.
void FinishRecord(std::string_view snapshot, const std::string& patternText,
                  const ParsedPattern& parsed, std::int64_t found, TPattern& record) {
    // Not found: the number of each capture letter in the pattern becomes 0, and its texts stay as
    // StartRecord cleared them.
    if (found < 0) {
        for (const std::string& run : parsed.wildcardTexts) {
            if (const Capture* capture = CaptureOf(run)) record.*(capture->number) = 0;
        }
        record.Addr = -1;
        return;
    }
    // Takes one byte per two pattern characters from the match; substr stops at the snapshot's
    // end.
    const std::string matched(snapshot.substr(std::size_t(found), patternText.size() / 2));
    record.StrFounded = BytesToHex(matched);
    for (const std::string& run : parsed.wildcardTexts) {
        const Capture* capture = CaptureOf(run);
        if (!capture) continue;
        record.*(capture->text) = WildcardHex(patternText, record.StrFounded, run);
        // Reversing the byte order turns the memory-order bytes into a number's digits. For
        // example, X "78563412" gives XBack "12345678" and XasAddr 0x12345678.
        record.*(capture->back) = ReverseHexBytes(record.*(capture->text));
        record.*(capture->number) = HexToInt(record.*(capture->back));
    }
    // The cast keeps the value because Searched limits offsets to INT32_MAX.
    record.Addr = std::int32_t(found);
}

}  // namespace

std::int32_t FindPattern(std::string_view snapshot, const std::string& patternText,
                         TPattern& record) {
    try {
        const Prepared prepared = StartRecord(patternText, record);
        // A pattern that cannot be searched keeps the 0 that StartRecord put in Addr.
        if (prepared.searchable) {
            const std::int64_t found =
                prepared.layout ? ScanChunks(Searched(snapshot), *prepared.layout) : -1;
            FinishRecord(snapshot, patternText, prepared.parsed, found, record);
        }
        return record.Addr;
    } catch (const std::exception&) {
        // A search that cannot finish (no memory for its lists) reports "cannot be searched".
        record.Addr = 0;
        record.StrFounded.clear();
        return 0;
    }
}

void FindPatterns(std::string_view snapshot, const std::vector<std::string>& patterns,
                  std::vector<TPattern>& records) {
    // Resizing first means every pattern has a record even if a later step throws.
    records.resize(patterns.size());
    std::size_t finished = 0;
    try {
        std::vector<Prepared> prepared;
        prepared.reserve(patterns.size());
        std::vector<ChunkLayout> layouts;
        for (std::size_t i = 0; i < patterns.size(); ++i) {
            prepared.push_back(StartRecord(patterns[i], records[i]));
            // layouts holds only patterns that have a layout, in pattern order, and found follows
            // the same order. That is why nextFound advances only for those patterns.
            if (prepared[i].layout) layouts.push_back(*prepared[i].layout);
        }
        const std::vector<std::int64_t> found = ScanChunksTogether(Searched(snapshot), layouts);
        std::size_t nextFound = 0;
        // finished counts the completed records, so the catch resets only the records after them.
        for (; finished < patterns.size(); ++finished) {
            const Prepared& p = prepared[finished];
            if (!p.searchable) continue;
            // A searchable pattern without a layout gets -1, as FindPattern gives it.
            const std::int64_t at = p.layout ? found[nextFound++] : -1;
            FinishRecord(snapshot, patterns[finished], p.parsed, at, records[finished]);
        }
    } catch (const std::exception&) {
        for (std::size_t i = finished; i < records.size(); ++i) {
            records[i].Addr = 0;
            records[i].StrFounded.clear();
        }
    }
}
