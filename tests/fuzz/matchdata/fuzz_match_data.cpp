// The match data decoders over arbitrary game memory at arbitrary addresses: no crash, no read
// outside the ranges the decoders ask for (addresses wrap in 32 bits), a summary walk of at
// most its maximum of records, and the same cells whether the memory is read in blocks or one
// value a read.
//
// Input: byte 0 holds flags (bit 0 the game: NHL 09 or NHL 2004; bit 1 reads that stop part
// way); then five little-endian 32-bit words: the image's address, the home goals byte, the
// home team's record, the first player record and the summary list; the rest is the image,
// which is all the memory there is.
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "matchdata/block_reads.h"
#include "matchdata/game_summary.h"
#include "matchdata/player_statistics.h"
#include "matchdata/rules_decoding.h"
#include "matchdata/team_statistics.h"

namespace {

void Require(bool condition) {
    if (!condition) __builtin_trap();
}

struct Range {
    std::uint32_t from;
    std::uint32_t bytes;
};

// The image at its address; every read must fall inside one of the allowed ranges.
class FuzzMemory : public GameMemorySource {
  public:
    FuzzMemory(std::uint32_t base, const std::string& image, bool shortReads)
        : base_(base), image_(image), shortReads_(shortReads) {}

    std::vector<Range> allowed;
    std::size_t reads = 0;

    std::int32_t Read(std::uint32_t address, std::uint32_t count, std::string& out) override {
        ++reads;
        bool inside = false;
        for (const Range& r : allowed) {
            inside = inside || std::uint64_t(std::uint32_t(address - r.from)) + count <= r.bytes;
        }
        Require(inside);
        out.assign(count, ' ');
        const std::uint64_t from = std::uint64_t(address) - base_;
        if (address < base_ || from >= image_.size()) return 0;
        const std::uint64_t available = image_.size() - from;
        if (available < count && !shortReads_) return 0;
        const std::size_t got = std::size_t(std::min<std::uint64_t>(available, count));
        out.replace(0, got, image_, std::size_t(from), got);
        return std::int32_t(got);
    }

  private:
    std::uint32_t base_;
    const std::string& image_;
    bool shortReads_;
};

std::uint32_t Word(const std::uint8_t* p) {
    return std::uint32_t(p[0]) | std::uint32_t(p[1]) << 8 | std::uint32_t(p[2]) << 16 |
           std::uint32_t(p[3]) << 24;
}

// The same counts and the same text in every cell, without copying a cell.
bool SameCells(const GridModel& a, const GridModel& b) {
    if (a.ColCount() != b.ColCount() || a.RowCount() != b.RowCount()) return false;
    std::size_t filledA = 0, filledB = 0, alike = 0;
    a.ForEachFilledCell([&](int col, int row, const std::string& text) {
        ++filledA;
        alike += b.Cells(col, row) == text;
    });
    b.ForEachFilledCell([&](int, int, const std::string&) { ++filledB; });
    return alike == filledA && filledB == filledA;
}

struct Pass {
    GridModel stats, players, summary;
    std::size_t walkReads = 0;
};

// The rules are read in two blocks whatever the pass, so one grid serves both.
void FillRules(GridModel& rules, bool nhl09, bool shortReads, const std::uint32_t (&w)[5],
               const std::string& image) {
    FuzzMemory memory(w[0], image, shortReads);
    RulesBlocks blocks;
    const std::uint32_t rulesBytes = nhl09 ? kRulesBytes09 : kRulesBytes04;
    const std::uint32_t settingsAt = w[0] - (nhl09 ? 100u : 156u);
    memory.allowed = {{w[0], rulesBytes}, {settingsAt, kSettingsBytes}};
    blocks.rulesRead = std::uint32_t(memory.Read(w[0], rulesBytes, blocks.rules));
    blocks.settingsRead = std::uint32_t(memory.Read(settingsAt, kSettingsBytes, blocks.settings));
    if (nhl09) {
        FillRulesGrid09(rules, blocks);
    } else {
        FillRulesGrid04(rules, blocks);
    }
}

Pass Run(bool inBlocks, bool nhl09, bool shortReads, const std::uint32_t (&w)[5],
         const std::string& image) {
    FuzzMemory memory(w[0], image, shortReads);
    PlayerLayout layout;
    layout.nhl09 = nhl09;
    layout.homeTeamRecord = w[2];
    layout.teamRecordSize = nhl09 ? 1932 : 1704;
    layout.nameOffset = nhl09 ? 212 : 164;
    layout.nameStride = nhl09 ? 84 : 76;
    layout.playerStats = w[3];
    layout.statRecordSize = nhl09 ? 32 : 20;
    const std::uint32_t nameBytes = 19 * layout.nameStride + 32;
    memory.allowed = {
        {w[1] - 2, 62},
        {w[1] + 92 - 2, 62},
        {w[2] + layout.nameOffset, nameBytes},
        {w[2] + layout.teamRecordSize + layout.nameOffset, nameBytes},
        {w[3], 40 * layout.statRecordSize},
    };

    Pass pass;
    BlockReads blockReads(memory);
    GameMemorySource& values = inBlocks ? static_cast<GameMemorySource&>(blockReads) : memory;
    FillStatGrid(pass.stats, values, w[1], w[1] + 92, "H", "A");
    SummaryContext context;
    context.penalties = PenaltyNames(nhl09 ? "NHL09" : "NHL2004");
    FillPlayerStat(pass.players, values, layout, "H", "A", context.names);

    FuzzMemory walk(w[0], image, shortReads);
    walk.allowed = {{w[4], kMaxSummaryEvents * kSummaryRecordBytes}};
    BlockReads walkBlocks(walk);
    FillSummaryGrid(pass.summary, inBlocks ? static_cast<GameMemorySource&>(walkBlocks) : walk,
                    w[4], context);
    pass.walkReads = walk.reads;
    return pass;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size < 21 || size > (1u << 16)) return 0;
    const bool nhl09 = data[0] & 1;
    const bool shortReads = data[0] & 2;
    std::uint32_t w[5];
    for (int i = 0; i < 5; ++i)
        w[i] = Word(data + 1 + 4 * i);
    // The addresses lean towards the image, so that most reads meet its bytes.
    for (int i = 1; i < 5; ++i) {
        if (!(data[0] & (4 << (i - 1)))) w[i] = w[0] + (w[i] & 0xFFFF);
    }
    const std::string image(reinterpret_cast<const char*>(data + 21), size - 21);

    GridModel rules;
    FillRules(rules, nhl09, shortReads, w, image);
    const Pass each = Run(false, nhl09, shortReads, w, image);
    const Pass inBlocks = Run(true, nhl09, shortReads, w, image);
    Require(each.walkReads <= kMaxSummaryEvents);
    Require(std::size_t(each.summary.ColCount()) * std::size_t(each.summary.RowCount()) <=
            6 * (kMaxSummaryEvents + 1));
    Require(SameCells(each.stats, inBlocks.stats));
    Require(SameCells(each.players, inBlocks.players));
    Require(SameCells(each.summary, inBlocks.summary));
    return 0;
}
