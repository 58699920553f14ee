// The batch of event processing: due on its first call, then once its period has passed.

#include "event_batch.h"

#include <gtest/gtest.h>

namespace {

using namespace std::chrono_literals;

TEST(EventBatch, DueFirstThenOncePerPeriod) {
    platform::EventBatch hourly{std::chrono::duration_cast<std::chrono::microseconds>(1h)};
    EXPECT_TRUE(hourly.due());
    for (int i = 0; i < 1000; ++i) ASSERT_FALSE(hourly.due()) << i;

    platform::EventBatch always{0us};
    for (int i = 0; i < 3; ++i) EXPECT_TRUE(always.due()) << i;
}

}  // namespace
