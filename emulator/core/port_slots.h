#pragma once
// The connected port plug-ins: 32 slots of library handles, nullptr for an empty slot, and the
// disconnection of one plug-in (its ShutPort, then unloading it).
//
//   disconnectPort(slots[3], state, messages);  slots[3] = nullptr;

#include "cpu_state.h"
#include "message_service.h"

#include <array>

namespace emulator {

inline constexpr int kPortSlotCount = 32;
using PortSlots = std::array<void*, kPortSlotCount>;

// Calls the plug-in's ShutPort and unloads it. A plug-in without ShutPort gets the system's text
// and stays loaded with its handlers installed; the caller empties the slot either way.
void disconnectPort(void* library, CpuState& state, platform::MessageService& messages);

}  // namespace emulator
