#pragma once
// Tells a thread that waits for another by spinning whether spinning still pays. A spin pays
// while the other thread, running on a CPU of its own, answers within the spin; on a machine
// whose CPUs are all busy it is taken off its CPU instead, the spin runs out and only burns time
// the other thread may need, and a thread wake-up follows anyway. A spin that runs out adds
// kMissWeight to a score, a caught one takes one off (down to 0); at kStopScore spinning stops
// for kPause and is then tried again from a score of 0. So four misses in a row stop it, and so
// does any longer stretch in which more than about one spin in kMissWeight + 1 runs out, where
// the misses cost more than the catches save; a miss now and then (the other thread painting a
// frame) never does.
//
//   if (fallback.allowed(now)) {
//       if (spinUntil(answered, limit)) fallback.caught(); else fallback.missed(Clock::now());
//   }
//
// Any thread may ask and report. The score is a rule of thumb, not a protocol: two threads
// reporting at once may lose one report, which only moves the moment spinning stops.

#include <atomic>
#include <chrono>
#include <cstdint>

namespace platform {

class SpinFallback {
public:
    using Clock = std::chrono::steady_clock;

    static constexpr int kMissWeight = 16;
    static constexpr int kStopScore = 64;
    // A trial after it costs at most four missed spins: a fraction of a percent of the pause.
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
        const int score = m_score.load(std::memory_order_relaxed);
        if (score > 0) m_score.store(score - 1, std::memory_order_relaxed);
    }
    // A spin ran out at `now` without its answer.
    void missed(Clock::time_point now) {
        const int score = m_score.load(std::memory_order_relaxed) + kMissWeight;
        if (score < kStopScore) {
            m_score.store(score, std::memory_order_relaxed);
            return;
        }
        m_score.store(0, std::memory_order_relaxed);
        m_pausedUntil.store((now + kPause).time_since_epoch().count(), std::memory_order_relaxed);
    }

private:
    std::atomic<int> m_score{0};
    std::atomic<std::int64_t> m_pausedUntil{0};  // the clock's count; 0: not paused
};

}  // namespace platform
