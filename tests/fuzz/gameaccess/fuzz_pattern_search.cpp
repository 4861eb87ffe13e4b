// The pattern search over arbitrary snapshots: every walk, alone and together in blocks, must
// follow the candidate rule, FindPatterns must give FindPattern's records, and FindPattern must
// hold its record's promises.
//
// Input: byte 0 gives the patterns' length in characters (its low six bits) and the size of the
// blocks the walks cross together (its high two); that many bytes spell the patterns (each
// mapped onto hex digits, wildcard letters and a space that parts two patterns); the rest is
// the snapshot.
#include <algorithm>
#include <cctype>
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "gameaccess/chunk_scan.h"
#include "gameaccess/pattern_search.h"
#include "tests/fixtures/pattern_rule.h"

namespace {

void Require(bool condition) {
    if (!condition) __builtin_trap();
}

std::vector<std::string> Split(const std::string& text) {
    std::vector<std::string> parts(1);
    for (const char c : text) {
        if (c == ' ') {
            parts.emplace_back();
        } else {
            parts.back() += c;
        }
    }
    return parts;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size == 0) return 0;
    static const char kAlphabet[] = "0123456789ABCDEFaf0XXNNxyZ ";
    static const std::size_t kBlockSizes[] = {1, 31, 64, kCacheBlock};
    const std::size_t length = std::min<std::size_t>(data[0] % 64, size - 1);
    const std::size_t blockSize = kBlockSizes[data[0] / 64];
    std::string text;
    for (std::size_t i = 1; i <= length; ++i)
        text += kAlphabet[data[i] % (sizeof kAlphabet - 1)];
    const std::string image(reinterpret_cast<const char*>(data) + 1 + length, size - 1 - length);
    const std::vector<std::string> patterns = Split(text);

    std::vector<TPattern> records;
    FindPatterns(image, patterns, records);
    Require(records.size() == patterns.size());
    PatternBatch batch{image, {}};
    for (std::size_t i = 0; i < patterns.size(); ++i) {
        TPattern record;
        const std::int32_t found = FindPattern(image, patterns[i], record);
        Require(found == record.Addr && record.StrPattern == patterns[i]);
        Require(found >= 0 || (record.StrFounded.empty() && record.X.empty()));
        Require(record.StrFounded.size() <= patterns[i].size());
        Require(SameRecord(records[i], record));

        const ParsedPattern parsed = ParsePattern(patterns[i]);
        const bool searchable = !parsed.literalRuns.empty() && patterns[i].size() >= 2 &&
                                std::isxdigit(static_cast<unsigned char>(patterns[i][0])) &&
                                std::isxdigit(static_cast<unsigned char>(patterns[i][1]));
        if (!searchable) continue;
        RunsPattern runs{parsed.literalRuns, parsed.wildcardCounts};
        runs.counts.resize(runs.runs.size(), 0);
        Require(RuleSearch(image, runs) == found);
        batch.patterns.push_back(runs);
    }
    if (!batch.patterns.empty()) Require(WalksDisagree(batch, blockSize).empty());
    return 0;
}
