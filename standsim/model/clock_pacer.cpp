#include "clock_pacer.h"

#include <algorithm>

namespace standsim {

ClockPacer::ClockPacer(std::uint32_t hz, Clock::time_point start)
    : m_hz(std::max<std::uint32_t>(hz, 1)), m_start(start) {}

ClockPacer::Clock::time_point ClockPacer::due() const {
    // Whole seconds and the rest apart: the product stays far inside 64 bits.
    const std::uint64_t seconds = m_states / m_hz;
    const std::uint64_t rest = m_states % m_hz;
    return m_start + std::chrono::seconds(seconds) +
           std::chrono::nanoseconds(rest * 1'000'000'000ull / m_hz);
}

std::optional<ClockPacer::Clock::time_point> ClockPacer::restUntil(Clock::time_point now) {
    const Clock::time_point at = due();
    if (at - now >= kSlice) {
        // Counted from there on: the numbers stay small however long the run.
        m_start = at;
        m_states = 0;
        return at;
    }
    if (now - at > kMaxLag) {
        m_start = now;
        m_states = 0;
    }
    return std::nullopt;
}

}  // namespace standsim
