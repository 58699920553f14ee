/*
 * Stores a latch value and updates the model before telling the host, so the host's display code
 * reads the new state.
 */
#include "port_latches.h"

#include "model_state.h"
#include "stand_host.h"

namespace standsim {

void SetInPorts(ModelState& state, StandHost& host, std::uint8_t port, std::uint8_t value) {
    state.InPorts[port] = value;
    // Value 05h turns switches 0 and 2 on and the other six off.
    if (port == state.StandPorts.SwitchPort)
        for (int n = 0; n < 8; ++n) state.SwitchState[n] = (value >> n) & 1;
    host.SetInPorts(port, value);
}

void SetOutPorts(ModelState& state, StandHost& host, std::uint8_t port, std::uint8_t value) {
    state.OutPorts[port] = value;
    host.SetOutPorts(port, value);
}

}  // namespace standsim
