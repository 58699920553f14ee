/*
 * Takes the instance lock, sets up the emulator, runs the dialog until it returns and then
 * releases the emulator; the lock object is declared first and so outlives the Emulator.
 */
#include "startup.h"

#include "instance_lock.h"
#include "system_error_box.h"
#include "texts.h"

namespace emulator {
namespace {

void showFailure(platform::MessageService& messages, const char* text) {
    messages.show({text, texts::kCaptionFailure, platform::MessageIcon::Warning});
}

}  // namespace

int WinMain(platform::MessageService& messages, const std::string& orbelPath,
            const std::function<void(Emulator&)>& runMainDialog) {
    // Held until the program returns from here and ends; a second copy started meanwhile is
    // refused.
    platform::InstanceLock instanceMutex;
    switch (instanceMutex.acquire(texts::kMutexName)) {
        case platform::InstanceLock::Result::Acquired: break;
        case platform::InstanceLock::Result::HeldElsewhere:
            showFailure(messages, texts::kSecondCopy);
            return 1;
        // A lock that could not be had for another reason is reported, but start-up goes on.
        case platform::InstanceLock::Result::Failed: showSystemError(messages); break;
    }
    Emulator emulator;
    if (!emulator.initEmulator(orbelPath, messages)) {
        showFailure(messages, texts::kInitFailed);
        return 1;
    }
    runMainDialog(emulator);
    // A failed release is only reported; the result stays 0.
    if (!emulator.freeEmulator(messages)) showFailure(messages, texts::kFreeFailed);
    return 0;
}

}  // namespace emulator
