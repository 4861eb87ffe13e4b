/*
 * Checks that the block reader serves a read from a prefetched block only when the read lies
 * wholly inside a block delivered in full, and passes every other read to the memory. Each case
 * prefetches one block and reads once through the blocks and once from an identical image. It then
 * compares counts and bytes, and the reads that reached the memory.
 */
#include "matchdata/block_reads.h"

#include <gtest/gtest.h>

#include "tests/unit/matchdata/memory_image.h"

namespace {

using Reads = std::vector<std::pair<std::uint32_t, std::uint32_t>>;

struct BlockCase {
    const char* what;
    std::uint32_t blockAt, blockCount;  // the prefetched range
    std::uint32_t readAt, readCount;
    Reads expectedReads;  // what reached the memory
    std::int32_t delivered;
};

// Memory from 0x1000 to 0x1100.
class BlockReadsTest : public testing::TestWithParam<BlockCase> {};

TEST_P(BlockReadsTest, ServesWholeBlocksAndSendsEverythingElseThrough) {
    const BlockCase& c = GetParam();
    SCOPED_TRACE(c.what);
    MemoryImage memory(0x1000, 0x100);
    for (unsigned i = 0; i < 0x100; ++i)
        memory.PutByte(0x1000 + i, i);
    // Copied before any read, so the bytes match but its read log stays separate.
    MemoryImage direct = memory;  // the same bytes, read without blocks

    BlockReads blocks(memory);
    // The block at 0x1010 with 0x20 bytes covers 0x1010 to 0x102F. A read of 4 at 0x102C ends at
    // 0x102F and is served, but one at 0x102D needs 0x1030 and goes through. A block at 0x10F0
    // gets only 0x10 bytes, since memory ends at 0x1100.
    blocks.Prefetch(c.blockAt, c.blockCount);
    std::string viaBlocks, viaDirect;
    EXPECT_EQ(blocks.Read(c.readAt, c.readCount, viaBlocks), c.delivered);
    EXPECT_EQ(direct.Read(c.readAt, c.readCount, viaDirect), c.delivered);
    EXPECT_EQ(viaBlocks, viaDirect);
    // The prefetch is the first recorded read, except where 0xFFFFFFF0 plus 0x20 passes the top of
    // the address space.
    EXPECT_EQ(memory.reads, c.expectedReads);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, BlockReadsTest,
    testing::Values(
        BlockCase{"inside a whole block", 0x1010, 0x20, 0x1018, 4, {{0x1010, 0x20}}, 4},
        BlockCase{"the block's last bytes", 0x1010, 0x20, 0x102C, 4, {{0x1010, 0x20}}, 4},
        BlockCase{
            "one byte past the block", 0x1010, 0x20, 0x102D, 4, {{0x1010, 0x20}, {0x102D, 4}}, 4},
        BlockCase{"before the block", 0x1010, 0x20, 0x100F, 1, {{0x1010, 0x20}, {0x100F, 1}}, 1},
        BlockCase{
            "a short block is not used", 0x10F0, 0x20, 0x10F8, 4, {{0x10F0, 0x20}, {0x10F8, 4}}, 4},
        BlockCase{"a short read inside a short block",
                  0x10F0,
                  0x20,
                  0x10FE,
                  4,
                  {{0x10F0, 0x20}, {0x10FE, 4}},
                  2},
        BlockCase{"a block past the top of the address space is not read",
                  0xFFFFFFF0,
                  0x20,
                  0xFFFFFFF8,
                  4,
                  {{0xFFFFFFF8, 4}},
                  0},
        BlockCase{"a block ending at the top is read",
                  0xFFFFFFF0,
                  0x10,
                  0xFFFFFFF8,
                  4,
                  {{0xFFFFFFF0, 0x10}, {0xFFFFFFF8, 4}},
                  0}),
    [](const testing::TestParamInfo<BlockCase>& info) {
        // Parameter names may hold only letters, digits and underscores, so the index names each
        // case and the description goes to SCOPED_TRACE.
        return "case" + std::to_string(info.index);
    });

}  // namespace
