#pragma once
// The connected port plug-ins: 32 slots, each the library handle of one connection (nullptr for
// an empty slot) with its device name, and the disconnection of one plug-in (its ShutPort, then
// unloading it). What a plug-in offers the host:
//   InitPort(record, main window)  installs its handlers; 0 when the device is ready
//   ShutPort(record)               clears them and returns once none of its code runs any more
//   string 5801                    the device name shown to the user (string_resources.h)
//
//   if (!DisconnectPort(slots[3].library, state)) showSystemError(messages);  slots[3] = {};

#include "cpu_state.h"

#include <array>
#include <cstdint>
#include <string>

namespace emulator {

inline constexpr int kPortSlotCount = 32;

// One connection: the library, and the device name read when it was connected. The disconnect
// list shows that name whatever has become of the file since (removed, rebuilt, replaced by a
// pipe), so a connected device can always be disconnected.
struct PortSlot {
    void* library = nullptr;
    std::string name;
    bool operator==(const PortSlot&) const = default;
};
using PortSlots = std::array<PortSlot, kPortSlotCount>;

inline constexpr const char kInitPortName[] = "InitPort";
inline constexpr const char kShutPortName[] = "ShutPort";
inline constexpr std::uint32_t kDeviceNameId = 5801;

// Calls the plug-in's ShutPort and unloads it. A plug-in without ShutPort stays loaded with its
// handlers installed and gives false, the system's last error telling why; the caller shows
// that and empties the slot either way. Unloading frees the plug-in's code: call this only when
// no instruction is under way.
bool DisconnectPort(void* library, CpuState& state);

}  // namespace emulator
