#pragma once
// The UMPK-80 stand's own processor clock: a run at the speed track bar's position 2 keeps to
// it, and the free-run benchmarks of the suite measure their rates against the stand running at
// it. A header of its own, so that a benchmark of another program can take the one figure.

#include <cstdint>

namespace standsim {

inline constexpr std::uint32_t kStandClockHz = 2'000'000;

}  // namespace standsim
