#pragma once
// Paces a run by the clock states of its instructions against a processor clock, so that a
// delay loop written for the stand takes as long as on the stand (its 2 MHz clock) or a fixed
// number of times longer.
//
//   ClockPacer pacer{2'000'000, Clock::now()};
//   for (;;) {
//       pacer.add(runOneInstruction());                      // its clock states
//       if (const auto t = pacer.restUntil(Clock::now())) sleepUntil(*t);
//   }
//
// The run may be ahead of the clock by less than a slice (a millisecond) before it rests, and
// then rests until the clock has caught up: a fast host runs short bursts and sleeps between
// them, and no instruction starts earlier than a slice before its time on the stand. A run held
// up for longer than a moment (a message box, a busy machine) starts the clock anew from there
// rather than racing to make the time up.

#include <chrono>
#include <cstdint>
#include <optional>

namespace standsim {

class ClockPacer {
public:
    using Clock = std::chrono::steady_clock;

    // The longest lead over the clock a run keeps before it rests.
    static constexpr std::chrono::microseconds kSlice{1000};
    // The longest lag behind the clock a run makes up by running unpaced.
    static constexpr std::chrono::milliseconds kMaxLag{50};

    // `hz`: clock states per second, at least 1.
    ClockPacer(std::uint32_t hz, Clock::time_point start);

    // The clock states of the instruction just executed.
    void add(unsigned states) { m_states += states; }
    // When the run is a slice or more ahead of the clock at `now`: the time to rest until, when
    // the clock has caught up. Otherwise nothing: the next instruction may start at once.
    std::optional<Clock::time_point> restUntil(Clock::time_point now);

private:
    Clock::time_point due() const;

    const std::uint32_t m_hz;
    Clock::time_point m_start;  // the time at which the clock counted m_states = 0
    std::uint64_t m_states = 0;
};

}  // namespace standsim
