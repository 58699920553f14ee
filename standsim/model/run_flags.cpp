/*
 * Turns a Stop press into mode-flag changes and tells the caller which kind of stop it was.
 */
#include "run_flags.h"

#include "model_state.h"

namespace standsim {

StopEffect applyStop(ModelState& state) {
    state.Running = false;
    if (state.CycleMode) {
        // StepMode stays set, so runKindOf still reports a run until the next call.
        state.CycleMode = false;
        state.CycleNext = true;
        return StopEffect::CycleReleased;
    }
    state.StepMode = false;
    state.CycleMode = false;
    return StopEffect::FullStop;
}

}  // namespace standsim
