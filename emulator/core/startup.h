#pragma once
// The emulator from start to exit: the single-instance check, the set-up of the record and of
// orbel, the main dialog, the release of everything. The dialog itself is the caller's.
//
//   return emulator::WinMain(messages, folder + "/orbel.so",
//                            [&](Emulator& emulator) { runMainDialog(emulator); });
//
// The result is the process's exit code: 0 after a normal run, 1 when start-up is refused or
// fails.

#include "emulator.h"
#include "message_service.h"

#include <functional>
#include <string>

namespace emulator {

int WinMain(platform::MessageService& messages, const std::string& orbelPath,
            const std::function<void(Emulator&)>& runMainDialog);

}  // namespace emulator
