#include "model_state.h"

#include "stand_host.h"

namespace standsim {

void resetRegisters(ModelState& state) {
    state.IntEnable = false;
    state.RegA = 0x00;
    state.RegF = kFlagFixed;
    state.RegB = state.RegC = state.RegD = state.RegE = state.RegH = state.RegL = 0x00;
    state.RegPC = kRamFirst;
    state.RegSP = kEmptyStack;
}

void resetProcessor(ModelState& state, StandHost& host) {
    resetRegisters(state);
    // The stack marker first: the registers window's PC rule and SetPC label the grid up to SP.
    host.SetSP();
    host.ReWriteForm();
    host.SetPC(true);
}

void showBusCycle(ModelState& state, StandHost& host, const BusCycle& cycle) {
    state.CtrlBus = cycle.signals();
    host.ShowBusCycle(cycle);
}

}  // namespace standsim
