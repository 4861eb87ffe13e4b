#include "gameaccess/chunk_scan.h"

#include <algorithm>
#include <array>
#include <cstring>

namespace {

// How often a byte turns up in x86 code and its data, most common first (zero padding,
// -1 immediates, mov, ModRM and SIB bytes of stack access, 0F escapes, short jumps, int3 and
// nop fill...). A filter byte from further down this list, or from outside it, meets fewer
// false candidates in a game image.
constexpr unsigned char kCommonBytes[] = {
    0x00, 0xFF, 0x8B, 0x89, 0x24, 0x44, 0x0F, 0x83, 0x48, 0x45, 0x04, 0x01, 0x85, 0xC0,
    0x08, 0xE8, 0x74, 0x75, 0x10, 0x8D, 0x4C, 0x50, 0x54, 0xC3, 0xCC, 0x90, 0x02, 0x03,
    0x0C, 0x14, 0x18, 0x20, 0x40, 0x80, 0x33, 0x3B, 0x6A, 0x56, 0x57, 0x53, 0x55, 0x5D,
    0x5E, 0x5F, 0x68, 0xC7, 0x84, 0x8C, 0xE9, 0xEB, 0xF0, 0xFE, 0x46, 0x4D, 0x51, 0x52};

constexpr std::array<int, 256> MakeCommonness() {
    std::array<int, 256> rank{};
    const int count = int(sizeof kCommonBytes);
    for (int i = 0; i < count; ++i) {
        rank[kCommonBytes[i]] = count - i;
    }
    return rank;
}
constexpr std::array<int, 256> kCommonness = MakeCommonness();

int Commonness(char byte) {
    return kCommonness[static_cast<unsigned char>(byte)];
}

// True when some proper suffix of the run is also its prefix, so two occurrences can overlap.
bool OverlapsItself(const std::string& run) {
    for (std::size_t shift = 1; shift < run.size(); ++shift) {
        if (run.compare(shift, run.size() - shift, run, 0, run.size() - shift) == 0) return true;
    }
    return false;
}

constexpr std::size_t kFiltersTried = 6;

std::vector<ChunkLayout::Filter> BestFilters(
    std::vector<std::pair<int, ChunkLayout::Filter>> scored) {
    std::stable_sort(scored.begin(), scored.end(),
                     [](const auto& a, const auto& b) { return a.first < b.first; });
    std::vector<ChunkLayout::Filter> best;
    for (const auto& entry : scored) {
        const ChunkLayout::Filter& filter = entry.second;
        const bool seen = std::any_of(best.begin(), best.end(), [&](const auto& f) {
            return f.first == filter.first && f.second == filter.second;
        });
        if (!seen) best.push_back(filter);
        if (best.size() == kFiltersTried) break;
    }
    return best;
}

// The sample: kSampleBlocks blocks of kSampleBlock bytes spread evenly over the image. Images
// smaller than kSampledFrom are searched fast enough with any filter.
constexpr std::size_t kSampleBlocks = 8;
constexpr std::size_t kSampleBlock = 1024;
constexpr std::size_t kSampledFrom = 1 << 16;

}  // namespace

ChunkLayout::Filter RarestFilter(std::string_view image,
                                 const std::vector<ChunkLayout::Filter>& filters, bool pairs) {
    if (filters.size() == 1 || image.size() < kSampledFrom) return filters[0];
    const auto* data = reinterpret_cast<const unsigned char*>(image.data());
    std::size_t best = 0;
    std::size_t fewest = SIZE_MAX;
    for (std::size_t f = 0; f < filters.size(); ++f) {
        std::size_t count = 0;
        for (std::size_t b = 0; b < kSampleBlocks; ++b) {
            const std::size_t start = (image.size() - kSampleBlock) / (kSampleBlocks - 1) * b;
            for (std::size_t i = start; i + 1 < start + kSampleBlock; ++i) {
                count +=
                    data[i] == filters[f].first && (!pairs || data[i + 1] == filters[f].second);
            }
        }
        if (count < fewest) {
            fewest = count;
            best = f;
        }
    }
    return filters[best];
}

std::optional<ChunkLayout> ChunkLayout::Make(const std::vector<std::string>& literalRuns,
                                             const std::vector<std::int32_t>& wildcardCounts) {
    if (literalRuns.empty() || wildcardCounts.size() + 1 < literalRuns.size()) return {};
    ChunkLayout layout;
    std::uint64_t offset = 0;
    for (std::size_t i = 0; i < literalRuns.size(); ++i) {
        if (literalRuns[i].empty()) return {};
        if (i > 0) {
            if (wildcardCounts[i - 1] < 0) return {};
            offset += std::uint64_t(wildcardCounts[i - 1]);
        }
        layout.runs_.push_back({offset, literalRuns[i]});
        offset += literalRuns[i].size();
    }

    // Every filter a run may give, scored by how common its bytes are in code; the few best
    // of each kind are kept, one per distinct value.
    const std::size_t filterRuns = OverlapsItself(literalRuns[0]) ? 1 : layout.runs_.size();
    std::vector<std::pair<int, Filter>> bytes;
    std::vector<std::pair<int, Filter>> pairs;
    for (std::size_t r = 0; r < filterRuns; ++r) {
        const Run& run = layout.runs_[r];
        for (std::size_t i = 0; i < run.bytes.size(); ++i) {
            const auto first = static_cast<unsigned char>(run.bytes[i]);
            bytes.push_back({Commonness(first), {run.offset + i, first, 0}});
            if (i + 1 == run.bytes.size()) continue;
            const auto second = static_cast<unsigned char>(run.bytes[i + 1]);
            pairs.push_back(
                {Commonness(first) + Commonness(second), {run.offset + i, first, second}});
        }
    }
    layout.bytes_ = BestFilters(bytes);
    layout.pairs_ = BestFilters(pairs);
    return layout;
}

ChunkLayout::Verdict ChunkLayout::Judge(std::string_view image, std::uint64_t p) const {
    const std::uint64_t size = image.size();
    for (std::size_t r = 0; r < runs_.size(); ++r) {
        const Run& run = runs_[r];
        const std::uint64_t at = p + run.offset;
        if (at + run.bytes.size() > size ||
            std::memcmp(image.data() + at, run.bytes.data(), run.bytes.size()) != 0) {
            return r == 0 ? Verdict::NotCandidate : Verdict::Failed;
        }
    }
    return Verdict::Match;
}

ChunkWalk StartWalk(const ChunkLayout& layout, Walker walker, const ChunkLayout::Filter& filter) {
    return ChunkWalk{&layout, walker, filter, filter.offset};
}

ChunkWalk BestWalk(std::string_view image, const ChunkLayout& layout) {
    if (!layout.pairs().empty()) {
        for (const Walker walker : {Walker::Avx2, Walker::Sse2}) {
            if (CanRun(walker)) {
                return StartWalk(layout, walker, RarestFilter(image, layout.pairs(), true));
            }
        }
    }
    return StartWalk(layout, Walker::Portable, RarestFilter(image, layout.bytes(), false));
}

namespace {

// Judges the candidate whose filter sits at s, unless an earlier failure hides it.
void Consider(std::string_view image, ChunkWalk& walk, std::uint64_t s) {
    const std::uint64_t p = s - walk.filter.offset;
    if (p < walk.from) return;
    switch (walk.layout->Judge(image, p)) {
        case ChunkLayout::Verdict::Match:
            walk.found = std::int64_t(p);
            walk.finished = true;
            break;
        case ChunkLayout::Verdict::Failed:
            walk.from = p + walk.layout->runs()[0].bytes.size();
            break;
        case ChunkLayout::Verdict::NotCandidate:
            break;
    }
}

void AdvancePortable(std::string_view image, ChunkWalk& walk, std::uint64_t until) {
    const char* data = image.data();
    const std::uint64_t end = std::min<std::uint64_t>(until, image.size());
    std::uint64_t s = walk.next;
    while (!walk.finished) {
        s = std::max(s, walk.from + walk.filter.offset);
        if (s >= end) break;
        const void* hit = std::memchr(data + s, walk.filter.first, end - s);
        if (!hit) {
            s = end;
            break;
        }
        s = std::uint64_t(static_cast<const char*>(hit) - data);
        Consider(image, walk, s);
        ++s;
    }
    walk.next = s;
    if (s >= image.size()) walk.finished = true;
}

void AdvanceVector(std::string_view image, ChunkWalk& walk, std::uint64_t until) {
    const auto* data = reinterpret_cast<const unsigned char*>(image.data());
    const std::uint64_t size = image.size();
    const std::uint64_t shift = walk.filter.offset;
    const unsigned char first = walk.filter.first;
    const unsigned char second = walk.filter.second;
    const PairRoundFinder findRound = PairRoundsOf(walk.walker);
    // Whole rounds while their reads, one byte past their 64 positions, stay in the image.
    const std::uint64_t roundsEnd = size >= 65 ? std::min(until, size - 64) : 0;
    std::uint64_t s = walk.next;
    while (!walk.finished) {
        s = std::max(s, walk.from + shift);
        if (s >= roundsEnd) break;
        std::uint64_t bits = findRound(data, s, roundsEnd, first, second, size);
        if (bits == 0) break;
        while (bits && !walk.finished) {
            Consider(image, walk, s + std::uint64_t(__builtin_ctzll(bits)));
            bits &= bits - 1;
        }
        s += 64;
    }
    for (s = std::max(s, walk.from + shift); !walk.finished && s < until && s + 1 < size; ++s) {
        if (data[s] == first && data[s + 1] == second) Consider(image, walk, s);
    }
    walk.next = s;
    if (s + 1 >= size) walk.finished = true;
}

}  // namespace

void Advance(std::string_view image, ChunkWalk& walk, std::uint64_t until) {
    if (walk.finished) return;
    if (walk.walker == Walker::Portable) {
        AdvancePortable(image, walk, until);
    } else {
        AdvanceVector(image, walk, until);
    }
}

namespace {

// Vector walks that cross each block in one pass of a set kernel instead of one pass each.
struct WalkGroup {
    PairSetRoundFinder findRound;
    PairSet set;
    std::vector<ChunkWalk*> walks;  // walk j looks for pair j of the set
};

std::vector<WalkGroup> GroupWalks(std::vector<ChunkWalk>& walks) {
    std::vector<WalkGroup> groups;
    const PairSetRoundFinder findRound = PairSetRoundsOf(Walker::Avx2);
    if (!findRound) return groups;
    std::vector<ChunkWalk*> members;
    for (ChunkWalk& walk : walks) {
        if (walk.walker == Walker::Avx2) members.push_back(&walk);
    }
    for (std::size_t at = 0; at < members.size(); at += kPairSetSize) {
        WalkGroup group{findRound, {}, {}};
        std::vector<std::pair<unsigned char, unsigned char>> pairs;
        for (std::size_t j = at; j < members.size() && j < at + kPairSetSize; ++j) {
            group.walks.push_back(members[j]);
            pairs.emplace_back(members[j]->filter.first, members[j]->filter.second);
        }
        group.set = MakePairSet(pairs);
        groups.push_back(std::move(group));
    }
    return groups;
}

// Advance for every walk of the group. The set kernel looks at each position once for all
// walks; a walk takes only the positions it has not looked at and its failures have not hidden,
// and finishes the image's last bytes on its own.
void AdvanceGroup(std::string_view image, WalkGroup& group, std::uint64_t until) {
    const auto* data = reinterpret_cast<const unsigned char*>(image.data());
    const std::uint64_t size = image.size();
    std::uint32_t unfinished = 0;
    std::uint64_t s = UINT64_MAX;
    for (std::size_t j = 0; j < group.walks.size(); ++j) {
        const ChunkWalk& walk = *group.walks[j];
        if (walk.finished) continue;
        unfinished |= 1u << j;
        s = std::min(s, std::max(walk.next, walk.from + walk.filter.offset));
    }
    if (unfinished == 0) return;
    // Whole rounds while their reads, one byte past their 32 positions, stay in the image.
    const std::uint64_t roundsEnd = size >= 33 ? std::min(until, size - 32) : 0;
    std::uint16_t masks[32];
    while (s < roundsEnd && unfinished != 0) {
        std::uint32_t bits = group.findRound(data, s, roundsEnd, group.set, masks);
        if (bits == 0) break;
        for (; bits; bits &= bits - 1) {
            const int k = __builtin_ctz(bits);
            for (std::uint32_t found = masks[k] & unfinished; found; found &= found - 1) {
                ChunkWalk& walk = *group.walks[std::size_t(__builtin_ctz(found))];
                if (s + std::uint64_t(k) < walk.next) continue;
                Consider(image, walk, s + std::uint64_t(k));
                if (walk.finished) unfinished &= ~(1u << __builtin_ctz(found));
            }
        }
        s += 32;
    }
    for (ChunkWalk* walk : group.walks) {
        if (walk->finished) continue;
        walk->next = std::max(walk->next, s);
        if (walk->next < until) Advance(image, *walk, until);
    }
}

}  // namespace

void AdvanceTogether(std::string_view image, std::vector<ChunkWalk>& walks, std::size_t blockSize) {
    std::vector<WalkGroup> groups = GroupWalks(walks);
    const std::uint64_t size = image.size();
    for (std::uint64_t until = 0; until < size;) {
        until = size - until > blockSize ? until + blockSize : size;
        for (WalkGroup& group : groups)
            AdvanceGroup(image, group, until);
        for (ChunkWalk& walk : walks)
            Advance(image, walk, until);
    }
    // An empty image has no block; every walk ends at once.
    for (ChunkWalk& walk : walks)
        Advance(image, walk, size);
}

std::int64_t ScanChunks(std::string_view image, const ChunkLayout& layout) {
    ChunkWalk walk = BestWalk(image, layout);
    Advance(image, walk, image.size());
    return walk.found;
}

std::vector<std::int64_t> ScanChunksTogether(std::string_view image,
                                             const std::vector<ChunkLayout>& layouts) {
    std::vector<ChunkWalk> walks;
    walks.reserve(layouts.size());
    for (const ChunkLayout& layout : layouts)
        walks.push_back(BestWalk(image, layout));
    AdvanceTogether(image, walks);
    std::vector<std::int64_t> found;
    found.reserve(walks.size());
    for (const ChunkWalk& walk : walks)
        found.push_back(walk.found);
    return found;
}
