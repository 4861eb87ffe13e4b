#include "matchdata/team_statistics.h"

#include <gtest/gtest.h>

#include "matchdata/block_reads.h"
#include "tests/unit/matchdata/memory_image.h"

namespace {

constexpr std::uint32_t kHome = 0x2010;
constexpr std::uint32_t kAway = kHome + 92;

// Every byte of both blocks holds a value of its own: 100 + offset at home, 190 + offset away.
MemoryImage Blocks() {
    MemoryImage memory(0x2000, 0x200);
    for (int offset = -2; offset < 60; ++offset) {
        memory.PutByte(kHome + std::uint32_t(offset), unsigned(100 + offset));
        memory.PutByte(kAway + std::uint32_t(offset), unsigned(190 + offset));
    }
    return memory;
}

TEST(StatGrid, ColumnsInTheGridsOrderFromTheirOffsets) {
    MemoryImage memory = Blocks();
    GridModel grid;
    FillStatGrid(grid, memory, kHome, kAway, "DET", "TOR");
    ASSERT_EQ(grid.RowCount(), 3);
    ASSERT_EQ(grid.ColCount(), 17);
    EXPECT_EQ(grid.Cells(0, 0), "");
    EXPECT_EQ(grid.Cells(0, 1), "Home");
    EXPECT_EQ(grid.Cells(0, 2), "Away");
    EXPECT_EQ(grid.Cells(1, 0), "Team");
    EXPECT_EQ(grid.Cells(1, 1), "DET");
    EXPECT_EQ(grid.Cells(1, 2), "TOR");
    const struct {
        const char* title;
        int offset;
    } columns[] = {{"Goal", 0},       {"Shot", -2},      {"SH goal", 6},
                   {"Breakaway", 38}, {"Onetimers", 32}, {"Onetimer goal", 36},
                   {"Faceoff", 14},   {"Hits", 46},      {"Penalties", 26},
                   {"EN goal", 10},   {"GP1", 56},       {"GP2", 57},
                   {"GP3", 58},       {"GOT", 59}};
    for (int i = 0; i < 14; ++i) {
        SCOPED_TRACE(columns[i].title);
        EXPECT_EQ(grid.Cells(2 + i, 0), columns[i].title);
        EXPECT_EQ(grid.Cells(2 + i, 1), std::to_string(100 + columns[i].offset));
        EXPECT_EQ(grid.Cells(2 + i, 2), std::to_string(190 + columns[i].offset));
    }
    EXPECT_EQ(grid.Cells(16, 0), "PP");
    // The words at +20 and +18: (121 * 256 + 120) and (119 * 256 + 118).
    EXPECT_EQ(grid.Cells(16, 1), "31096/30582");
}

TEST(StatGrid, PowerPlaysAsGoalsSlashChances) {
    const struct {
        unsigned goals, chances;
        const char* text;
    } cases[] = {{2, 5, "2/5"}, {0, 0, "0/0"}, {0x0102, 0xFFFF, "258/65535"}};
    for (const auto& c : cases) {
        MemoryImage memory = Blocks();
        memory.PutWord(kAway + 20, c.goals);
        memory.PutWord(kAway + 18, c.chances);
        GridModel grid;
        FillStatGrid(grid, memory, kHome, kAway, "", "");
        EXPECT_EQ(grid.Cells(16, 2), c.text);
    }
}

// A read that fails shows the spaces the reader gives: 32 for a byte, 8224 for a word.
TEST(StatGrid, FailedReadsShowSpaces) {
    MemoryImage memory(0x2000, 0x20);  // home's bytes up to +15 only, away's none
    memory.PutByte(kHome, 3);
    GridModel grid;
    FillStatGrid(grid, memory, kHome, kAway, "DET", "TOR");
    EXPECT_EQ(grid.Cells(2, 1), "3");
    EXPECT_EQ(grid.Cells(5, 1), "32");  // breakaways, +38
    EXPECT_EQ(grid.Cells(2, 2), "32");
    EXPECT_EQ(grid.Cells(16, 2), "8224/8224");
}

// Goals bytes at the bottom and the top of the address space: every address wraps in 32 bits,
// and the block reads give the same cells as one read a value.
TEST(StatGrid, AddressesWrapAndBlocksGiveTheSameCells) {
    for (std::uint32_t home : {0u, 1u, 0xFFFFFFF0u}) {
        SCOPED_TRACE(home);
        MemoryImage low(0, 0x100);
        for (unsigned i = 0; i < 0x100; ++i)
            low.PutByte(i, i);
        MemoryImage lowCopy = low;
        GridModel each, inBlocks;
        FillStatGrid(each, low, home, home + 92, "A", "B");
        BlockReads blocks(lowCopy);
        FillStatGrid(inBlocks, blocks, home, home + 92, "A", "B");
        for (int c = 0; c < 17; ++c) {
            for (int r = 0; r < 3; ++r)
                EXPECT_EQ(each.Cells(c, r), inBlocks.Cells(c, r));
        }
    }
    MemoryImage low(0, 0x100);
    GridModel grid;
    FillStatGrid(grid, low, 1, 93, "A", "B");
    EXPECT_EQ(grid.Cells(3, 1), "32");  // shots at 0xFFFFFFFF: not mapped
    EXPECT_EQ(grid.Cells(2, 1), "0");
}

}  // namespace
