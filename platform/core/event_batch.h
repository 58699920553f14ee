#pragma once
// Lets a loop that processes its window events after every short step (the epilogue of each
// instruction in a free run) do so at most once a period, so an empty look at the event queue
// is not paid after every step while pending input still waits no longer than the period.
//
//   platform::EventBatch batch{std::chrono::microseconds(100)};
//   for (;;) { step(); if (batch.due()) processEvents(); }
//
// Costs one reading of the monotonic clock per call.

#include <chrono>

namespace platform {

class EventBatch {
public:
    explicit EventBatch(std::chrono::microseconds period) : m_period(period) {}

    // True on the first call and then once `period` has passed since the last true.
    bool due() {
        const auto now = std::chrono::steady_clock::now();
        if (now < m_next) return false;
        m_next = now + m_period;
        return true;
    }

private:
    const std::chrono::microseconds m_period;
    std::chrono::steady_clock::time_point m_next{};
};

}  // namespace platform
