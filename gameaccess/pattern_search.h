#pragma once
// The byte-pattern search over a snapshot of the game's image (module Patcher).
//
// A pattern is hexadecimal text read in pairs: a pair of two hex digits (either case) is a
// literal byte, any other pair a wildcard byte. Neighbouring pairs of one kind form a run; a
// wildcard run whose text starts with X, Y or Z (either case) captures its bytes under that
// letter, any other wildcard run only skips bytes. "33C066813DXXXXXXXXFF000F94C0C3" finds
// cmp word ptr [addr], 0FFh and captures addr as X.

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

using ArrStr = std::vector<std::string>;
using ArrInt = std::vector<std::int32_t>;

// The result of one search; the caller owns it and may reuse it for the next pattern.
struct TPattern {
    std::string StrPattern;  // the pattern text as given
    std::string StrFounded;  // the matched bytes as upper-case hex; "" when not found
    std::int32_t Addr = 0;   // offset of the match; -1 not found; 0 when it cannot be searched
    std::string X;           // hex of the X run's bytes, in memory order
    std::string Y;
    std::string Z;
    std::string XBack;  // X with its bytes reversed
    std::string YBack;
    std::string ZBack;
    std::int32_t XasAddr = 0;  // the X bytes as a little-endian number
    std::int32_t YasAddr = 0;
    std::int32_t ZasAddr = 0;
};

// A pattern cut into its runs, each list in pattern order.
struct ParsedPattern {
    ArrStr literalRuns;     // the bytes of each literal run
    ArrInt wildcardCounts;  // the byte count of each wildcard run
    ArrStr wildcardTexts;   // each wildcard run's text as written ("XXXXXXXX")
};

// All three lists empty when the text has an odd number of characters.
ParsedPattern ParsePattern(const std::string& text);

// The offset of the first match in the snapshot, or -1. Run j must lie at the sum of the
// lengths of the runs and wildcard counts before it (wildcardCounts[i] follows run i). The
// candidates are the occurrences of the first run, in increasing order and without overlap: a
// candidate at p that fails is followed by the first occurrence at p + its length or later,
// so an occurrence inside a failed candidate's first run is never tried. A run reaching past
// the end of the snapshot is not found. Lists it cannot use (no run, an empty run, a negative
// or missing count) give -1.
std::int32_t SearchChunks(std::string_view snapshot, const ArrStr& literalRuns,
                          const ArrInt& wildcardCounts);

// The characters of matchedHex at the position of the first occurrence of runText in
// patternText, as many as runText has (fewer when matchedHex ends first).
std::string WildcardHex(const std::string& patternText, const std::string& matchedHex,
                        const std::string& runText);

// Searches the pattern and fills the record; the result is the record's Addr. A result of 1
// or more means found: 0 comes from a pattern that cannot be searched (odd length, empty,
// no literal byte, a wildcard first) and from a match at the snapshot's first byte alike.
std::int32_t FindPattern(std::string_view snapshot, const std::string& patternText,
                         TPattern& record);

// FindPattern for each pattern in order, records[i] taking the place of FindPattern's record for
// patterns[i] (records is resized to match; a record it already held is reused as FindPattern
// reuses one). The results are those of the searches one by one, but the snapshot is read from
// memory once instead of once for each pattern. When the searches cannot finish (no memory for
// their lists), the records not yet filled report "cannot be searched".
void FindPatterns(std::string_view snapshot, const std::vector<std::string>& patterns,
                  std::vector<TPattern>& records);
