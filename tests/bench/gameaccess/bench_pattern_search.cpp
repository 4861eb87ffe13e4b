// The address search's cost: NHL 09's eleven patterns over a snapshot of the game's full span,
// next to one memchr pass over the same bytes. Two images: random bytes, and bytes shaped like
// machine code (zero runs, common opcode bytes, the short first run "881D" every ~260 bytes);
// in both the patterns lie near the end, so every search crosses nearly the whole image.
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstring>
#include <functional>
#include <random>
#include <string>
#include <vector>

#include "gameaccess/chunk_scan.h"
#include "gameaccess/game_access.h"
#include "gameaccess/pattern_search.h"
#include "tools/gamesim/game_image.h"

namespace {

using gamesim::Kind;

constexpr int kRounds = 15;

std::vector<gamesim::CodePattern> AddressPatterns() {
    std::vector<gamesim::CodePattern> patterns = gamesim::FormatOf(Kind::Nhl09).patterns;
    patterns.resize(11);  // the address search's; the twelfth belongs to the match setup
    return patterns;
}

// The planted patterns, 4 KB apart in the last 64 KB.
std::vector<gamesim::Placement> Plants() {
    std::vector<gamesim::Placement> plants;
    std::uint32_t offset = GameImageSpan - 0x10000 + 0x155;
    for (const gamesim::CodePattern& p : AddressPatterns()) {
        plants.push_back(
            {offset, gamesim::PatternBytes(p.text, gamesim::CaptureOf(Kind::Nhl09, p.target))});
        offset += 0x1000;
    }
    return plants;
}

std::string RandomImage(std::mt19937_64& rng) {
    std::string image(GameImageSpan, '\0');
    for (std::size_t i = 0; i + 8 <= image.size(); i += 8) {
        const std::uint64_t v = rng();
        std::memcpy(image.data() + i, &v, 8);
    }
    return image;
}

std::string MachineCodeImage(std::mt19937_64& rng) {
    static const unsigned char kCommon[] = {0x8B, 0x89, 0x24, 0x44, 0x0F, 0x83, 0x85, 0xC0,
                                            0xE8, 0x74, 0x75, 0x8D, 0x50, 0xC3, 0xCC, 0x90,
                                            0x6A, 0x56, 0x57, 0x68, 0xC7, 0x05, 0x33, 0x3B};
    std::string image;
    image.reserve(GameImageSpan);
    while (image.size() < GameImageSpan) {
        const std::uint64_t r = rng();
        switch (r % 8) {
            case 0:
                image.append(16 + (r >> 8) % 240, '\0');
                break;  // padding and tables
            case 1:
                image += "\x88\x1D";
                break;  // mov [addr], bl
            case 2:
                image.append(4, char(r >> 8));
                break;
            default:
                for (int i = 0; i < 24; ++i) {
                    const std::uint64_t b = r >> (i * 2 + 8);
                    image += (b & 3) ? char(kCommon[(b >> 2) % sizeof kCommon]) : char(b >> 5);
                }
        }
    }
    image.resize(GameImageSpan);
    return image;
}

// A byte value that occurs nowhere in the image once removed from it, so memchr for it reads
// the whole image.
unsigned char MakeAbsentByte(std::string& image, const std::vector<gamesim::Placement>& plants) {
    for (int value = 0xF1; value < 0x100; ++value) {
        const bool planted = std::any_of(plants.begin(), plants.end(), [&](const auto& p) {
            return p.bytes.find(char(value)) != std::string::npos;
        });
        if (planted) continue;
        std::replace(image.begin(), image.end(), char(value), char(value - 1));
        return static_cast<unsigned char>(value);
    }
    return 0;
}

// Best and median of kRounds runs: the machine is shared, so the best shows what the code can do
// and the median how steady that is.
struct Timing {
    double best;
    double median;
};

Timing Time(const std::function<void()>& work) {
    std::vector<double> ms;
    for (int round = 0; round < kRounds; ++round) {
        const auto start = std::chrono::steady_clock::now();
        work();
        const std::chrono::duration<double, std::milli> took =
            std::chrono::steady_clock::now() - start;
        ms.push_back(took.count());
    }
    std::sort(ms.begin(), ms.end());
    return {ms.front(), ms[ms.size() / 2]};
}

volatile std::int64_t g_sink;

std::vector<ChunkWalk> StartWalks(const std::string& image, const std::vector<ChunkLayout>& layouts,
                                  Walker walker) {
    std::vector<ChunkWalk> walks;
    for (const ChunkLayout& layout : layouts) {
        if (walker == Walker::Portable || layout.pairs().empty()) {
            walks.push_back(
                StartWalk(layout, Walker::Portable, RarestFilter(image, layout.bytes(), false)));
        } else {
            walks.push_back(StartWalk(layout, walker, RarestFilter(image, layout.pairs(), true)));
        }
    }
    return walks;
}

void Measure(const char* name, std::string image) {
    const std::vector<gamesim::Placement> plants = Plants();
    for (const gamesim::Placement& p : plants)
        image.replace(p.offset, p.bytes.size(), p.bytes);
    const unsigned char absent = MakeAbsentByte(image, plants);

    // The found offsets must be the planted ones: a faster wrong search proves nothing.
    std::vector<std::string> patterns;
    for (const gamesim::CodePattern& p : AddressPatterns())
        patterns.push_back(p.text);
    std::vector<ChunkLayout> layouts;
    std::vector<TPattern> records;
    FindPatterns(image, patterns, records);
    for (std::size_t i = 0; i < patterns.size(); ++i) {
        TPattern record;
        if (FindPattern(image, patterns[i], record) != std::int32_t(plants[i].offset) ||
            records[i].Addr != record.Addr) {
            std::printf("%s: pattern %zu found at %d and %d, planted at %u\n", name, i + 1,
                        record.Addr, records[i].Addr, plants[i].offset);
        }
        const ParsedPattern parsed = ParsePattern(patterns[i]);
        layouts.push_back(*ChunkLayout::Make(parsed.literalRuns, parsed.wildcardCounts));
    }

    std::printf("%s image\n", name);
    const Timing memchrMs =
        Time([&] { g_sink = std::memchr(image.data(), absent, image.size()) != nullptr; });
    const auto print = [&](const std::string& what, const Timing& t) {
        std::printf("  %-34s %7.2f ms %7.2f ms %6.1f passes\n", what.c_str(), t.best, t.median,
                    t.best / memchrMs.best);
    };
    print("memchr pass", memchrMs);
    print("FindPattern, one by one", Time([&] {
              for (const std::string& p : patterns) {
                  TPattern record;
                  g_sink = FindPattern(image, p, record);
              }
          }));
    print("FindPatterns, together", Time([&] {
              std::vector<TPattern> together;
              FindPatterns(image, patterns, together);
              g_sink = together.back().Addr;
          }));
    for (const Walker walker : {Walker::Avx2, Walker::Sse2, Walker::Portable}) {
        if (!CanRun(walker)) continue;
        print(std::string(WalkerName(walker)) + " walks, one by one", Time([&] {
                  for (ChunkWalk& walk : StartWalks(image, layouts, walker)) {
                      Advance(image, walk, image.size());
                      g_sink = walk.found;
                  }
              }));
        print(std::string(WalkerName(walker)) + " walks, together", Time([&] {
                  std::vector<ChunkWalk> walks = StartWalks(image, layouts, walker);
                  AdvanceTogether(image, walks);
                  g_sink = walks.back().found;
              }));
    }
}

}  // namespace

int main() {
    std::printf("bench_pattern_search: NHL 09's 11 address patterns over %u bytes, %d rounds\n",
                GameImageSpan, kRounds);
    std::printf("  %-34s %10s %10s %13s\n", "", "best", "median", "best/memchr");
    std::mt19937_64 rng(2009);
    Measure("random", RandomImage(rng));
    Measure("machine code", MachineCodeImage(rng));
    return 0;
}
