/*
 * Runs the plug-in's own ShutPort before unloading it, because that function's code lives in the
 * library and is gone afterwards.
 */
#include "port_slots.h"

#include "library.h"
#include "system_error_box.h"

namespace emulator {

void DisconnectPort(void* library, CpuState& state, platform::MessageService& messages) {
    const auto shutPort =
        reinterpret_cast<ShutPortProc>(platform::findEntry(library, kShutPortName));
    if (!shutPort) {
        showSystemError(messages);
        return;
    }
    shutPort(&state);
    platform::unloadLibrary(library);
}

}  // namespace emulator
