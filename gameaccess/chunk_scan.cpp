#include "gameaccess/chunk_scan.h"

#include <algorithm>
#include <array>
#include <cstring>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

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

std::int64_t ScanPortable(std::string_view image, const ChunkLayout& layout,
                          const ChunkLayout::Filter& key) {
    const char* data = image.data();
    const std::uint64_t size = image.size();
    const std::uint64_t firstLength = layout.runs()[0].bytes.size();
    std::uint64_t q = key.offset;  // where to look for the key; candidates before it are gone
    while (q < size) {
        const void* hit = std::memchr(data + q, key.first, size - q);
        if (!hit) break;
        q = std::uint64_t(static_cast<const char*>(hit) - data);
        const std::uint64_t p = q - key.offset;
        switch (layout.Judge(image, p)) {
            case ChunkLayout::Verdict::Match:
                return std::int64_t(p);
            case ChunkLayout::Verdict::Failed:
                q = p + firstLength + key.offset;
                break;
            case ChunkLayout::Verdict::NotCandidate:
                ++q;
                break;
        }
    }
    return -1;
}

#if defined(__SSE2__)

constexpr std::uint64_t kPrefetchAhead = 4096;

std::int64_t ScanSse2(std::string_view image, const ChunkLayout& layout,
                      const ChunkLayout::Filter& pair) {
    const auto* data = reinterpret_cast<const unsigned char*>(image.data());
    const std::uint64_t size = image.size();
    const std::uint64_t firstLength = layout.runs()[0].bytes.size();
    const std::uint64_t shift = pair.offset;
    const unsigned char first = pair.first;
    const unsigned char second = pair.second;
    std::uint64_t from = 0;

    // Judges candidate p = s - shift, where the pair sits at s; true when it matched.
    const auto judge = [&](std::uint64_t s) {
        const std::uint64_t p = s - shift;
        if (p < from) return false;
        switch (layout.Judge(image, p)) {
            case ChunkLayout::Verdict::Match:
                return true;
            case ChunkLayout::Verdict::Failed:
                from = p + firstLength;
                break;
            case ChunkLayout::Verdict::NotCandidate:
                break;
        }
        return false;
    };

    const __m128i wantFirst = _mm_set1_epi8(static_cast<char>(first));
    const __m128i wantSecond = _mm_set1_epi8(static_cast<char>(second));
    const auto pairMask = [&](const unsigned char* at) {
        const __m128i a = _mm_loadu_si128(reinterpret_cast<const __m128i*>(at));
        const __m128i b = _mm_loadu_si128(reinterpret_cast<const __m128i*>(at + 1));
        return _mm_and_si128(_mm_cmpeq_epi8(a, wantFirst), _mm_cmpeq_epi8(b, wantSecond));
    };

    std::uint64_t s = shift;
    // 64 positions a round; the loads reach one byte past them for the second byte.
    while (s + 65 <= size) {
        if (s < from + shift) {
            s = from + shift;
            continue;
        }
        const unsigned char* at = data + s;
        // The image is larger than the caches: asking for the memory a few kilobytes ahead
        // keeps the walk at the speed of the memory instead of waiting for each line.
        if (s + kPrefetchAhead < size) {
            _mm_prefetch(reinterpret_cast<const char*>(at) + kPrefetchAhead, _MM_HINT_T0);
        }
        const __m128i m0 = pairMask(at);
        const __m128i m1 = pairMask(at + 16);
        const __m128i m2 = pairMask(at + 32);
        const __m128i m3 = pairMask(at + 48);
        const __m128i any = _mm_or_si128(_mm_or_si128(m0, m1), _mm_or_si128(m2, m3));
        if (_mm_movemask_epi8(any) != 0) {
            std::uint64_t bits = std::uint64_t(std::uint16_t(_mm_movemask_epi8(m0))) |
                                 std::uint64_t(std::uint16_t(_mm_movemask_epi8(m1))) << 16 |
                                 std::uint64_t(std::uint16_t(_mm_movemask_epi8(m2))) << 32 |
                                 std::uint64_t(std::uint16_t(_mm_movemask_epi8(m3))) << 48;
            while (bits) {
                const std::uint64_t hit = s + std::uint64_t(__builtin_ctzll(bits));
                bits &= bits - 1;
                if (judge(hit)) return std::int64_t(hit - shift);
            }
        }
        s += 64;
    }
    for (s = std::max(s, from + shift); s + 1 < size; ++s) {
        if (data[s] == first && data[s + 1] == second && judge(s)) {
            return std::int64_t(s - shift);
        }
    }
    return -1;
}

#endif

std::int64_t ScanChunks(std::string_view image, const ChunkLayout& layout) {
#if defined(__SSE2__)
    if (!layout.pairs().empty()) {
        return ScanSse2(image, layout, RarestFilter(image, layout.pairs(), true));
    }
#endif
    return ScanPortable(image, layout, RarestFilter(image, layout.bytes(), false));
}
