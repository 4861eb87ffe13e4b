/*
 * Replaces every global operator new and delete so that each allocation passes through one counter
 * of bytes in use and a high-water mark. AllocationPeakOf resets the mark to the current count,
 * runs the work and reports how far the mark rose.
 */
#include "tests/unit/support/allocation_peak.h"

#include <malloc.h>

#include <atomic>
#include <cstdlib>
#include <new>

namespace {

std::atomic<long long> g_inUse{0};
std::atomic<long long> g_peak{0};

void* Take(std::size_t bytes) {
    // The counter takes the block's usable size, which can exceed the request. A zero-byte request
    // still gets its own block.
    void* block = std::malloc(bytes ? bytes : 1);
    if (!block) return nullptr;
    const long long now = g_inUse += (long long)malloc_usable_size(block);
    long long peak = g_peak;
    // On failure compare_exchange_weak reloads peak, so the loop ends once the mark is at least
    // now, whichever thread raised it.
    while (now > peak && !g_peak.compare_exchange_weak(peak, now)) {
    }
    return block;
}

void Give(void* block) {
    if (!block) return;
    g_inUse -= (long long)malloc_usable_size(block);
    std::free(block);
}

}  // namespace

void* operator new(std::size_t bytes) {
    if (void* block = Take(bytes)) return block;
    throw std::bad_alloc();
}
void* operator new[](std::size_t bytes) {
    if (void* block = Take(bytes)) return block;
    throw std::bad_alloc();
}
void* operator new(std::size_t bytes, const std::nothrow_t&) noexcept {
    return Take(bytes);
}
void* operator new[](std::size_t bytes, const std::nothrow_t&) noexcept {
    return Take(bytes);
}
void operator delete(void* block) noexcept {
    Give(block);
}
void operator delete[](void* block) noexcept {
    Give(block);
}
void operator delete(void* block, std::size_t) noexcept {
    Give(block);
}
void operator delete[](void* block, std::size_t) noexcept {
    Give(block);
}

long long AllocationPeakOf(const std::function<void()>& work) {
    const long long before = g_inUse;
    g_peak = before;
    work();
    // Example: 1000 bytes in use before, and work holds 300 more at most before freeing them. The
    // mark reaches 1300 and the result is 300.
    return g_peak - before;
}
