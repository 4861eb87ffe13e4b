// The pattern search over arbitrary snapshots: every walk with every filter it may use must
// agree, and FindPattern must hold its record's promises.
//
// Input: byte 0 gives the pattern's length in characters; that many bytes spell the pattern
// (each mapped onto hex digits and wildcard letters); the rest is the snapshot.
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <string>

#include "gameaccess/chunk_scan.h"
#include "gameaccess/pattern_search.h"

namespace {

void Require(bool condition) {
    if (!condition) __builtin_trap();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size == 0) return 0;
    static const char kAlphabet[] = "0123456789ABCDEFaf0XXNNxyZ";
    const std::size_t length = std::min<std::size_t>(data[0] % 48, size - 1);
    std::string pattern;
    for (std::size_t i = 1; i <= length; ++i)
        pattern += kAlphabet[data[i] % (sizeof kAlphabet - 1)];
    const std::string image(reinterpret_cast<const char*>(data) + 1 + length, size - 1 - length);

    TPattern record;
    const std::int32_t found = FindPattern(image, pattern, record);
    Require(found == record.Addr && record.StrPattern == pattern);
    Require(found >= 0 || (record.StrFounded.empty() && record.X.empty()));
    Require(record.StrFounded.size() <= pattern.size());

    const ParsedPattern parsed = ParsePattern(pattern);
    const std::optional<ChunkLayout> layout =
        ChunkLayout::Make(parsed.literalRuns, parsed.wildcardCounts);
    if (!layout) return 0;
    const std::int64_t expected = ScanChunks(image, *layout);
    for (const ChunkLayout::Filter& key : layout->bytes()) {
        Require(ScanPortable(image, *layout, key) == expected);
    }
#if defined(__SSE2__)
    for (const ChunkLayout::Filter& pair : layout->pairs()) {
        Require(ScanSse2(image, *layout, pair) == expected);
    }
#endif
    return 0;
}
