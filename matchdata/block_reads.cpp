/*
 * Keeps whole prefetched blocks and answers reads from them when it can.
 */
#include "matchdata/block_reads.h"

namespace {

constexpr std::uint64_t kAddressSpace = std::uint64_t(1) << 32;

}  // namespace

void BlockReads::Prefetch(std::uint32_t address, std::uint32_t count) {
    if (count == 0 || std::uint64_t(address) + count > kAddressSpace) return;
    std::string bytes;
    if (direct_.Read(address, count, bytes) != std::int32_t(count)) return;
    blocks_.push_back({address, std::move(bytes)});
}

std::int32_t BlockReads::Read(std::uint32_t address, std::uint32_t count, std::string& out) {
    for (const Block& block : blocks_) {
        if (address >= block.address &&
            std::uint64_t(address - block.address) + count <= block.bytes.size()) {
            out.assign(block.bytes, address - block.address, count);
            return std::int32_t(count);
        }
    }
    return direct_.Read(address, count, out);
}
