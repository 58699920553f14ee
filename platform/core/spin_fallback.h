#pragma once
// Tells a thread that waits for another by spinning whether spinning still pays. A spin pays
// while the other thread, running on a CPU of its own, answers within the spin; on a machine
// whose CPUs are all busy it is taken off its CPU instead, the spin runs out and only burns time
// the other thread may need. After kMissesInARow spins that ran out, one after another, spinning
// stops for a pause and is then tried again with a fresh count; each pause that follows another
// without a caught spin between them is twice as long (up to kLongestPause).
//
//   if (fallback.allowed(now)) {
//       if (spinUntil(answered, limit)) fallback.caught(); else fallback.missed(Clock::now());
//   }
//
// Any thread may ask and report. The counts are a rule of thumb, not a protocol: two threads
// reporting at once may lose one report, which only moves the moment spinning stops.

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstdint>

namespace platform {

class SpinFallback {
public:
    using Clock = std::chrono::steady_clock;

    static constexpr int kMissesInARow = 8;
    static constexpr std::chrono::milliseconds kFirstPause{50};
    static constexpr std::chrono::milliseconds kLongestPause{1600};

    // Whether spinning is stopped for a pause; reads no clock. A pause that is over counts
    // until the next allowed() sees so.
    bool paused() const { return m_pausedUntil.load(std::memory_order_relaxed) != 0; }
    // Whether a thread may spin at `now`: spinning is not stopped, or its pause is over.
    bool allowed(Clock::time_point now) {
        const std::int64_t until = m_pausedUntil.load(std::memory_order_relaxed);
        if (until == 0) return true;
        if (now.time_since_epoch().count() < until) return false;
        m_pausedUntil.store(0, std::memory_order_relaxed);
        return true;
    }

    // A spin ended with its answer.
    void caught() {
        if (m_misses.load(std::memory_order_relaxed) != 0)
            m_misses.store(0, std::memory_order_relaxed);
        if (m_pause.load(std::memory_order_relaxed) != kFirstPause.count())
            m_pause.store(kFirstPause.count(), std::memory_order_relaxed);
    }
    // A spin ran out at `now` without its answer.
    void missed(Clock::time_point now) {
        const int misses = m_misses.load(std::memory_order_relaxed) + 1;
        if (misses < kMissesInARow) {
            m_misses.store(misses, std::memory_order_relaxed);
            return;
        }
        const std::chrono::milliseconds pause{m_pause.load(std::memory_order_relaxed)};
        m_pausedUntil.store((now + pause).time_since_epoch().count(), std::memory_order_relaxed);
        m_pause.store(std::min(pause * 2, kLongestPause).count(), std::memory_order_relaxed);
        m_misses.store(0, std::memory_order_relaxed);
    }

private:
    std::atomic<int> m_misses{0};
    std::atomic<std::int64_t> m_pause{kFirstPause.count()};  // milliseconds
    std::atomic<std::int64_t> m_pausedUntil{0};  // the clock's count; 0: not paused
};

}  // namespace platform
