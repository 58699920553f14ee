/*
 * Routes the replaced global operators through one allocate and release pair. The count of live
 * blocks is atomic and shared by all threads, while the failure limit belongs to the calling
 * thread.
 */
#include "allocation_counter.h"

#include <atomic>
#include <cstdlib>
#include <new>

namespace {

std::atomic<long> g_liveBlocks{0};
thread_local long t_allowed = -1;  // allocations left before failing; -1: no limit

void* allocate(std::size_t size) {
    // With a limit of 3, three allocations pass and the fourth throws before the count changes.
    if (t_allowed == 0) throw std::bad_alloc();
    if (t_allowed > 0) --t_allowed;
    // malloc(0) may return null, which would look like exhausted memory.
    void* block = std::malloc(size == 0 ? 1 : size);
    if (!block) throw std::bad_alloc();
    ++g_liveBlocks;
    return block;
}

void release(void* block) noexcept {
    // Deleting null is legal and must not lower the count.
    if (!block) return;
    --g_liveBlocks;
    std::free(block);
}

}  // namespace

namespace allocation {

long liveBlocks() { return g_liveBlocks.load(); }

FailAfter::FailAfter(long successes) { t_allowed = successes; }
FailAfter::~FailAfter() { t_allowed = -1; }

}  // namespace allocation

void* operator new(std::size_t size) { return allocate(size); }
void* operator new[](std::size_t size) { return allocate(size); }
void operator delete(void* block) noexcept { release(block); }
void operator delete[](void* block) noexcept { release(block); }
void operator delete(void* block, std::size_t) noexcept { release(block); }
void operator delete[](void* block, std::size_t) noexcept { release(block); }
