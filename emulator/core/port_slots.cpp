#include "port_slots.h"

#include "library.h"

namespace emulator {

bool DisconnectPort(void* library, CpuState& state) {
    const auto shutPort =
        reinterpret_cast<ShutPortProc>(platform::findEntry(library, kShutPortName));
    if (!shutPort) return false;
    shutPort(&state);
    platform::unloadLibrary(library);
    return true;
}

}  // namespace emulator
