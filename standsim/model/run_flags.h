#pragma once
// What the Stop command (TLForm1.Stop1Click) does to the run-mode flags. The run control calls
// it and, on a full stop, unlocks the user interface and lets the pacing thread end; a test host
// calls it alone.
//
//   if (applyStop(state) == StopEffect::FullStop) { unlockControls(); endPacingThread(); }
//
// In a machine-cycle run the first Stop only releases the pending bus-cycle wait: the
// instruction completes without further waits and its epilogue presses Stop again, which then
// makes the full stop.

namespace standsim {

struct ModelState;

enum class StopEffect {
    CycleReleased,  // CycleMode was set: cleared, CycleNext set, the run goes on to its epilogue
    FullStop,       // StepMode and CycleMode cleared: the run is over
};

// Running := 0, then either releases the bus-cycle wait or makes the full stop.
StopEffect applyStop(ModelState& state);

}  // namespace standsim
