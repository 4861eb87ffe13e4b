/*
 * Maps a Walker to a vector kernel and runs the kernels that find two adjacent bytes in a
 * snapshot. CanRun, PairRoundsOf and PairSetRoundsOf give a kernel or nullptr, and MakePairSet
 * builds the half-byte tables the AVX2 set kernel reads. The SSE2 kernel compares one pair over 64
 * positions a round. The AVX2 kernel classifies 32 positions a round against up to sixteen pairs
 * through table lookups. AVX2 is compiled only for GCC-style x86-64 builds, and the processor is
 * asked about it once.
 */
#include "gameaccess/pair_rounds.h"

#if defined(__SSE2__)
#include <emmintrin.h>
#endif
#if defined(__x86_64__) && defined(__GNUC__)
#include <immintrin.h>
// Marks that the AVX2 kernel and ProcessorHasAvx2 exist in this build; CanRun and PairSetRoundsOf
// test it.
#define PW_AVX2_ROUNDS 1
#endif

namespace {

// The image is larger than the caches: asking for the memory a few kilobytes ahead keeps a walk
// at the speed of the memory instead of waiting for each line.
constexpr std::uint64_t kPrefetchAhead = 4096;

#if defined(__SSE2__)

// Four 16-byte lanes cover the 64 positions. Each lane loads the bytes at i and at i + 1
// separately, so that one compare tests first and the other tests second at the same index.
__attribute__((noinline)) std::uint64_t FindPairRoundSse2(const unsigned char* data,
                                                          std::uint64_t& s, std::uint64_t end,
                                                          unsigned char first, unsigned char second,
                                                          std::uint64_t prefetchEnd) {
    const __m128i wantFirst = _mm_set1_epi8(static_cast<char>(first));
    const __m128i wantSecond = _mm_set1_epi8(static_cast<char>(second));
    for (; s < end; s += 64) {
        const unsigned char* at = data + s;
        // The requested address is data + s + kPrefetchAhead, so this test keeps every request
        // below prefetchEnd near the end of the image.
        if (s + kPrefetchAhead < prefetchEnd) {
            _mm_prefetch(reinterpret_cast<const char*>(at) + kPrefetchAhead, _MM_HINT_T0);
        }
        __m128i m[4];
        for (int i = 0; i < 4; ++i) {
            const __m128i a = _mm_loadu_si128(reinterpret_cast<const __m128i*>(at + 16 * i));
            // The last lane's load reaches data[s + 64], one byte past the round, which is why a
            // round reads that byte.
            const __m128i b = _mm_loadu_si128(reinterpret_cast<const __m128i*>(at + 16 * i + 1));
            m[i] = _mm_and_si128(_mm_cmpeq_epi8(a, wantFirst), _mm_cmpeq_epi8(b, wantSecond));
        }
        // The four masks are ORed first, so a round with no hit costs one movemask; only a hit
        // builds the 64-bit result.
        const __m128i any = _mm_or_si128(_mm_or_si128(m[0], m[1]), _mm_or_si128(m[2], m[3]));
        if (_mm_movemask_epi8(any) != 0) {
            // Lane i fills bits 16i to 16i + 15, so bit k stands for position s + k. For example,
            // a pair at s + 17 sets bit 1 of m[1], which becomes bit 17.
            return std::uint64_t(std::uint16_t(_mm_movemask_epi8(m[0]))) |
                   std::uint64_t(std::uint16_t(_mm_movemask_epi8(m[1]))) << 16 |
                   std::uint64_t(std::uint16_t(_mm_movemask_epi8(m[2]))) << 32 |
                   std::uint64_t(std::uint16_t(_mm_movemask_epi8(m[3]))) << 48;
        }
    }
    return 0;
}

#endif

#if defined(PW_AVX2_ROUNDS)

// The table is copied into both 128-bit halves because the byte shuffle looks up within each half
// separately.
__attribute__((target("avx2"))) inline __m256i Table(const unsigned char* halves) {
    return _mm256_broadcastsi128_si256(_mm_loadu_si128(reinterpret_cast<const __m128i*>(halves)));
}

__attribute__((target("avx2"), noinline)) std::uint32_t FindPairSetRoundAvx2(
    const unsigned char* data, std::uint64_t& s, std::uint64_t end, const PairSet& set,
    std::uint16_t* masks) {
    // The [0] tables give one bit for each of pairs 0 to 7 and the [1] tables for pairs 8 to 15,
    // so one shuffle answers eight pairs.
    const __m256i firstLow0 = Table(set.firstLow[0]);
    const __m256i firstHigh0 = Table(set.firstHigh[0]);
    const __m256i secondLow0 = Table(set.secondLow[0]);
    const __m256i secondHigh0 = Table(set.secondHigh[0]);
    const __m256i firstLow1 = Table(set.firstLow[1]);
    const __m256i firstHigh1 = Table(set.firstHigh[1]);
    const __m256i secondLow1 = Table(set.secondLow[1]);
    const __m256i secondHigh1 = Table(set.secondHigh[1]);
    const __m256i lowHalf = _mm256_set1_epi8(0x0F);
    for (; s < end; s += 32) {
        const unsigned char* at = data + s;
        const __m256i a = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(at));
        const __m256i b = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(at + 1));
        const __m256i aLow = _mm256_and_si256(a, lowHalf);
        // There is no 8-bit shift, so the 16-bit shift is masked with 0x0F to keep only each
        // byte's own high half.
        const __m256i aHigh = _mm256_and_si256(_mm256_srli_epi16(a, 4), lowHalf);
        const __m256i bLow = _mm256_and_si256(b, lowHalf);
        const __m256i bHigh = _mm256_and_si256(_mm256_srli_epi16(b, 4), lowHalf);
        // A pair's bit survives only when all four lookups select it. For pair 3 = (0x8B, 0x45),
        // MakePairSet sets bit 3 in firstLow[0][0xB], firstHigh[0][0x8], secondLow[0][0x5] and
        // secondHigh[0][0x4]. A position holding 8B 45 then keeps bit 3 through every AND.
        const __m256i pairs0 =
            _mm256_and_si256(_mm256_and_si256(_mm256_shuffle_epi8(firstLow0, aLow),
                                              _mm256_shuffle_epi8(firstHigh0, aHigh)),
                             _mm256_and_si256(_mm256_shuffle_epi8(secondLow0, bLow),
                                              _mm256_shuffle_epi8(secondHigh0, bHigh)));
        const __m256i pairs1 =
            _mm256_and_si256(_mm256_and_si256(_mm256_shuffle_epi8(firstLow1, aLow),
                                              _mm256_shuffle_epi8(firstHigh1, aHigh)),
                             _mm256_and_si256(_mm256_shuffle_epi8(secondLow1, bLow),
                                              _mm256_shuffle_epi8(secondHigh1, bHigh)));
        const __m256i any = _mm256_or_si256(pairs0, pairs1);
        // Rounds with no pair move on without storing anything; s is advanced by the loop.
        if (_mm256_testz_si256(any, any)) continue;
        unsigned char low[32];
        unsigned char high[32];
        _mm256_storeu_si256(reinterpret_cast<__m256i*>(low), pairs0);
        _mm256_storeu_si256(reinterpret_cast<__m256i*>(high), pairs1);
        // Comparing with zero and inverting turns every nonzero byte, meaning a position with some
        // pair, into a set bit.
        const std::uint32_t bits =
            ~std::uint32_t(_mm256_movemask_epi8(_mm256_cmpeq_epi8(any, _mm256_setzero_si256())));
        // Clearing the lowest set bit each time visits only the hit positions, so masks is written
        // just there. The low byte holds pairs 0 to 7 and the high byte pairs 8 to 15.
        for (std::uint32_t rest = bits; rest; rest &= rest - 1) {
            const int k = __builtin_ctz(rest);
            masks[k] = std::uint16_t(low[k] | high[k] << 8);
        }
        return bits;
    }
    return 0;
}

bool ProcessorHasAvx2() {
    // __builtin_cpu_supports reads the processor data that __builtin_cpu_init fills in.
    __builtin_cpu_init();
    return __builtin_cpu_supports("avx2");
}

#endif

}  // namespace

const char* WalkerName(Walker walker) {
    switch (walker) {
        case Walker::Portable:
            return "portable";
        case Walker::Sse2:
            return "SSE2";
        case Walker::Avx2:
            return "AVX2";
    }
    return "?";
}

bool CanRun(Walker walker) {
    switch (walker) {
        case Walker::Portable:
            return true;
        case Walker::Sse2:
#if defined(__SSE2__)
            return true;
#else
            return false;
#endif
        case Walker::Avx2: {
#if defined(PW_AVX2_ROUNDS)
            // The static is set on the first call only, so the processor is asked once.
            static const bool has = ProcessorHasAvx2();
            return has;
#else
            return false;
#endif
        }
    }
    return false;
}

PairSet MakePairSet(const std::vector<std::pair<unsigned char, unsigned char>>& pairs) {
    PairSet set{};
    // Pairs past kPairSetSize are left out. Pair j goes to table j / 8 with bit j % 8; for
    // example, j = 10 gives table 1 and bit 0x04.
    for (std::size_t j = 0; j < pairs.size() && j < kPairSetSize; ++j) {
        const std::size_t half = j / 8;
        const auto bit = static_cast<unsigned char>(1u << (j % 8));
        set.firstLow[half][pairs[j].first & 0x0F] |= bit;
        set.firstHigh[half][pairs[j].first >> 4] |= bit;
        set.secondLow[half][pairs[j].second & 0x0F] |= bit;
        set.secondHigh[half][pairs[j].second >> 4] |= bit;
    }
    return set;
}

PairSetRoundFinder PairSetRoundsOf(Walker walker) {
#if defined(PW_AVX2_ROUNDS)
    // Only Avx2 has a set kernel; every other walker gets nullptr.
    if (walker == Walker::Avx2 && CanRun(walker)) return &FindPairSetRoundAvx2;
#endif
    (void)walker;
    return nullptr;
}

PairRoundFinder PairRoundsOf(Walker walker) {
    // This check comes first, so a walker the build or the processor lacks gets nullptr even if it
    // is Sse2 or Avx2.
    if (!CanRun(walker)) return nullptr;
    switch (walker) {
#if defined(__SSE2__)
        // Alone, an AVX2 walk is held up by the memory, not by its compares: the wider ones gain
        // nothing there.
        case Walker::Sse2:
        case Walker::Avx2:
            return &FindPairRoundSse2;
#endif
        default:
            return nullptr;
    }
}
