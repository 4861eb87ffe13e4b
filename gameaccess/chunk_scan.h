#pragma once
// The candidate walk behind SearchChunks, in two forms that give the same answer: a portable
// one (memchr for one literal byte, then a full check) and, where the target has SSE2, a
// vectorised one (16-byte compares of a pair of adjacent literal bytes, then a full check).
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

// The offset of the first match by the candidate rule, or -1; the portable walk looks for the
// filter byte key (one of layout.bytes()), the vector walk for pair (one of layout.pairs()).
std::int64_t ScanPortable(std::string_view image, const ChunkLayout& layout,
                          const ChunkLayout::Filter& key);
#if defined(__SSE2__)
std::int64_t ScanSse2(std::string_view image, const ChunkLayout& layout,
                      const ChunkLayout::Filter& pair);
#endif
// The fastest walk the target has, with the rarest filter.
std::int64_t ScanChunks(std::string_view image, const ChunkLayout& layout);
