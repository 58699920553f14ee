// Who frees what: every list releases all it holds when deleted, and a call that runs out of
// memory half-way releases what it had built and reports std::bad_alloc.

#include <memory>
#include <new>

#include <gtest/gtest.h>

#include "allocation_counter.h"
#include "expected_texts.h"
#include "opguide_library.h"

namespace {

TEST(OpguideMemory, DeletingAListReleasesEverythingItHolds) {
    OpguideLibrary lib;
    ASSERT_TRUE(lib.loaded()) << lib.error();
    for (const ExpectedText& text : expectedTexts()) {
        SCOPED_TRACE(text.name);
        const OpguideEntry entry = lib.entry(text.name);
        ASSERT_NE(entry, nullptr);
        const long before = allocation::liveBlocks();
        TStringList* list = entry();
        // The counter must see the library's allocations, or this test would prove nothing.
        ASSERT_GT(allocation::liveBlocks(), before);
        delete list;
        EXPECT_EQ(allocation::liveBlocks(), before);
    }
}

TEST(OpguideMemory, RunningOutOfMemoryReleasesThePartlyBuiltList) {
    OpguideLibrary lib;
    ASSERT_TRUE(lib.loaded()) << lib.error();
    for (const ExpectedText& text : expectedTexts()) {
        SCOPED_TRACE(text.name);
        const OpguideEntry entry = lib.entry(text.name);
        ASSERT_NE(entry, nullptr);
        // Let the allocations of one call fail from the first on, then from the second on, and
        // so on, until the call has all it needs.
        long successes = 0;
        for (;; ++successes) {
            ASSERT_LT(successes, 10000) << "the call never completes";
            const long before = allocation::liveBlocks();
            TStringList* list = nullptr;
            bool failed = false;
            {
                allocation::FailAfter limit(successes);
                try {
                    list = entry();
                } catch (const std::bad_alloc&) {
                    failed = true;
                }
            }
            if (!failed) {
                ASSERT_NE(list, nullptr);
                EXPECT_EQ(list->Count(), text.lineCount);
                delete list;
                EXPECT_EQ(allocation::liveBlocks(), before);
                break;
            }
            EXPECT_EQ(allocation::liveBlocks(), before) << "after " << successes << " allocations";
        }
        EXPECT_GT(successes, 0);
    }
}

}  // namespace
