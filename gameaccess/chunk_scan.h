#pragma once
// The candidate walk behind SearchChunks, in forms that give the same answer: a portable one
// (memchr for one literal byte, then a full check) and, where the processor has them, vector
// ones (compares of a pair of adjacent literal bytes, then a full check). Several searches of
// one image walk it together, so that it is read from memory once, not once per search.
//
// Only occurrences of the first run are candidates, and a failed candidate at p hides every
// occurrence before p + its length. A filter byte may therefore come from any run only when
// the first run cannot overlap itself (then no two occurrences overlap and hiding never
// happens); a first run like "0000" or "ABAB" takes its filter bytes from itself, so each
// occurrence is seen and judged in order.
//
// Which filter is used decides the speed: every place where it matches costs a full check. A
// short first run can be everywhere in code ("881D", mov [addr], bl), so the walk counts its
// few most promising filters in a small sample of the image and takes the rarest.

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "gameaccess/pair_rounds.h"

class ChunkLayout {
  public:
    struct Run {
        std::uint64_t offset;  // from the start of a match
        std::string bytes;
    };

    // nullopt when the lists cannot describe a search: no run, an empty run, a negative count,
    // or fewer counts than gaps between runs.
    static std::optional<ChunkLayout> Make(const std::vector<std::string>& literalRuns,
                                           const std::vector<std::int32_t>& wildcardCounts);

    const std::vector<Run>& runs() const { return runs_; }

    // A literal byte, or two adjacent ones, that every match has at offset from its start.
    struct Filter {
        std::uint64_t offset;
        unsigned char first;
        unsigned char second;  // pairs only
    };
    // The filters that may be used, the bytes least common in code first; pairs is empty when
    // no run that may give filters has two bytes.
    const std::vector<Filter>& bytes() const { return bytes_; }
    const std::vector<Filter>& pairs() const { return pairs_; }

    enum class Verdict { NotCandidate, Failed, Match };
    // Judges offset p: the first run is not there; it is there but a later run is not; or all
    // runs are there.
    Verdict Judge(std::string_view image, std::uint64_t p) const;

  private:
    std::vector<Run> runs_;
    std::vector<Filter> bytes_;
    std::vector<Filter> pairs_;
};

// Of filters (bytes() or pairs() of a layout, not empty), the one that matches least often in a
// small sample of the image; the first on a tie, and always the first for a small image.
ChunkLayout::Filter RarestFilter(std::string_view image,
                                 const std::vector<ChunkLayout::Filter>& filters, bool pairs);

// One pattern's walk through the image, taken in steps so that many walks can cross the image
// together while each part of it is in the cache. A walk looks at the positions where its
// filter may sit, in increasing order; the portable walker looks for a byte (memchr), the
// vector walkers for a pair.
struct ChunkWalk {
    const ChunkLayout* layout;
    Walker walker;
    ChunkLayout::Filter filter;
    std::uint64_t next;       // the first filter position not yet looked at
    std::uint64_t from = 0;   // candidates before it are hidden by a failed one
    std::int64_t found = -1;  // the match, once finished with one
    bool finished = false;    // found, or no position left
};

// A walk from the image's start. The filter must be one of layout.bytes() for Portable, one of
// layout.pairs() for a vector walker, and the walker one that CanRun.
ChunkWalk StartWalk(const ChunkLayout& layout, Walker walker, const ChunkLayout::Filter& filter);

// The walk a search uses: the fastest walker this processor runs, with the rarest filter.
ChunkWalk BestWalk(std::string_view image, const ChunkLayout& layout);

// Looks at every filter position from walk.next up to until (a vector walker up to 63 more);
// walk.next then stands past them. Stops early when finished. Judging a candidate reads the
// image wherever the pattern lies, beyond until too.
void Advance(std::string_view image, ChunkWalk& walk, std::uint64_t until);

// The bytes a block holds when walks cross the image together: small enough that it stays in
// the processor's own cache while every walk crosses it.
constexpr std::size_t kCacheBlock = 64 * 1024;

// Takes every walk to its end, block by block: each block is read from memory once and is still
// cached while the other walks cross it. AVX2 walks cross it in one pass for up to sixteen.
void AdvanceTogether(std::string_view image, std::vector<ChunkWalk>& walks,
                     std::size_t blockSize = kCacheBlock);

// The offset of the first match by the candidate rule, or -1, with the best walk.
std::int64_t ScanChunks(std::string_view image, const ChunkLayout& layout);

// ScanChunks for each layout, from one pass over the image.
std::vector<std::int64_t> ScanChunksTogether(std::string_view image,
                                             const std::vector<ChunkLayout>& layouts);
