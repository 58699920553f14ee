#pragma once
// Tells a thread that waits for another by spinning whether spinning still pays. A spin pays
// while the other thread, running on a CPU of its own, answers within the spin; on a machine
// whose CPUs are all busy the other thread is taken off its CPU for milliseconds at a time, the
// spin runs out and only burns time that thread may need, and the wait goes on after it. A
// caught spin counts one microsecond off a score (about what it saves: the thread switches of a
// sleeping hand-off); a spin that runs out adds the microseconds its thread then waited in all.
// Once the score reaches kStopScore, spinning stops for kPause and is then tried again from
// nothing. A wait of a few milliseconds now and then among thousands of catches (the other
// thread painting a frame) never stops it; the other thread taken off its CPU every few
// milliseconds soon does.
//
//   if (fallback.allowed(now)) {
//       if (spinUntil(answered, limit)) fallback.caught();
//       else { waitAsleep(); fallback.missed(Clock::now(), Clock::now() - spinStart); }
//   }
//
// Any thread may ask and report. The score is a rule of thumb, not a protocol: two threads
// reporting at once may lose one report, which only moves the moment spinning stops.

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstdint>

namespace platform {

class SpinFallback {
public:
    using Clock = std::chrono::steady_clock;

    static constexpr std::int64_t kStopScore = 4000;  // microseconds waited beyond the catches
    // A trial after it costs a few missed spins at most: a fraction of a percent of the pause.
    static constexpr std::chrono::milliseconds kPause{200};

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
        const std::int64_t score = m_score.load(std::memory_order_relaxed);
        if (score > 0) m_score.store(score - 1, std::memory_order_relaxed);
    }
    // A spin ran out, and its thread waited `waited` in all (the spin included) until `now`.
    void missed(Clock::time_point now, std::chrono::nanoseconds waited) {
        const std::int64_t cost = std::clamp<std::int64_t>(
            std::chrono::duration_cast<std::chrono::microseconds>(waited).count(), 1, kStopScore);
        const std::int64_t score = m_score.load(std::memory_order_relaxed) + cost;
        if (score < kStopScore) {
            m_score.store(score, std::memory_order_relaxed);
            return;
        }
        m_score.store(0, std::memory_order_relaxed);
        m_pausedUntil.store((now + kPause).time_since_epoch().count(), std::memory_order_relaxed);
    }

private:
    std::atomic<std::int64_t> m_score{0};        // microseconds
    std::atomic<std::int64_t> m_pausedUntil{0};  // the clock's count; 0: not paused
};

}  // namespace platform
