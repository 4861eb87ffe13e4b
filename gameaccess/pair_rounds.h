#pragma once
// The vector kernels of the pattern walks: each looks for two adjacent bytes in rounds of
// positions, one pair for one walk (SSE2) or up to sixteen pairs for as many walks at once
// (AVX2). They hold no state and call nothing, so that the wide registers they use never have
// to be saved on the stack around a call (MinGW-w64 cannot align the stack for them).

#include <cstddef>
#include <cstdint>
#include <utility>
#include <vector>

// Portable looks for one byte with memchr. Sse2 looks for a pair, one walk at a time. Avx2 walks
// that cross the image together do so in sets of sixteen pairs; alone, an Avx2 walk walks as
// Sse2 does.
enum class Walker { Portable, Sse2, Avx2 };

// "portable", "SSE2" or "AVX2", for reports.
const char* WalkerName(Walker walker);

// True when this program has the walker and this processor runs it; Portable always.
bool CanRun(Walker walker);

// Every kernel looks at rounds of 64 positions, s, s + 64, ..., while s < end, and stops at the
// first round in which some position i holds first and i + 1 holds second: it returns that
// round's bits (bit k for position s + k) with s left at the round's start. Without such a
// round it returns 0 with s at end or later. A round reads data[s] to data[s + 64]. Memory is
// asked for ahead of the reads but never at or past prefetchEnd.
using PairRoundFinder = std::uint64_t (*)(const unsigned char* data, std::uint64_t& s,
                                          std::uint64_t end, unsigned char first,
                                          unsigned char second, std::uint64_t prefetchEnd);

// The kernel of a vector walker that CanRun; nullptr for Portable.
PairRoundFinder PairRoundsOf(Walker walker);

// Up to sixteen pairs looked for in one pass, pair j answering to bit j: each byte value's
// low and high half select the pairs whose first (second) byte has that half. A pair is at a
// position only when all four halves agree, so the set finds exactly its pairs.
struct PairSet {
    unsigned char firstLow[2][16];  // [0] for pairs 0 to 7, [1] for pairs 8 to 15
    unsigned char firstHigh[2][16];
    unsigned char secondLow[2][16];
    unsigned char secondHigh[2][16];
};
constexpr std::size_t kPairSetSize = 16;

// The set of up to kPairSetSize pairs (first, second), in this order.
PairSet MakePairSet(const std::vector<std::pair<unsigned char, unsigned char>>& pairs);

// Like a PairRoundFinder, for every pair of the set at once, in rounds of 32 positions: returns
// the positions of the round that hold some pair (bit k for position s + k) and fills masks[k]
// with the pairs found there. A round reads data[s] to data[s + 32]. It asks for no memory
// ahead: the processor's own prefetch keeps up with one pass, measurably as well.
using PairSetRoundFinder = std::uint32_t (*)(const unsigned char* data, std::uint64_t& s,
                                             std::uint64_t end, const PairSet& set,
                                             std::uint16_t* masks);

// The set kernel of a walker that CanRun and has one (Avx2); nullptr otherwise.
PairSetRoundFinder PairSetRoundsOf(Walker walker);
