#pragma once
// The only two routines that write the stand's port latches. Every writer (the interpreter's IN
// and OUT, Run/Step/Machine cycle resetting the keyboard latch, the keypad, the switches, the
// options dialog, the ports window) goes through them, so the ports grids, the switches, the
// LEDs and the display always agree with the latches.
//
//   SetInPorts(state, host, state.StandPorts.KbdPort, 0xFF);   // no key pressed
//   SetOutPorts(state, host, state.StandPorts.SegPort, 0x3F);  // a "0" on the scanned digit

#include <cstdint>

namespace standsim {

struct ModelState;
struct StandHost;

// InPorts[port] := value; for the switch port the switches follow the bits (switch n = bit n).
// Then the host shows it.
void SetInPorts(ModelState& state, StandHost& host, std::uint8_t port, std::uint8_t value);
// OutPorts[port] := value; then the host shows it (grid, LEDs or display).
void SetOutPorts(ModelState& state, StandHost& host, std::uint8_t port, std::uint8_t value);

}  // namespace standsim
