#pragma once
// This test program replaces the global operator new and delete to count the blocks alive and to
// let allocations fail on demand. The loaded Opguide.so allocates through the same operators, so
// a test sees what the library keeps and how it copes with exhausted memory:
//
//   const long before = allocation::liveBlocks();
//   { allocation::FailAfter limit(3); EXPECT_THROW(entry(), std::bad_alloc); }
//   EXPECT_EQ(allocation::liveBlocks(), before);
//
// Not counted: aligned and nothrow forms, which the library does not use.

namespace allocation {

long liveBlocks();

// While alive, the calling thread's allocations after the first `successes` throw std::bad_alloc.
class FailAfter {
public:
    explicit FailAfter(long successes);
    FailAfter(const FailAfter&) = delete;
    FailAfter& operator=(const FailAfter&) = delete;
    ~FailAfter();
};

}  // namespace allocation
