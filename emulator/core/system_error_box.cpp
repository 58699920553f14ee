/*
 * Shows the last system error's text, so call it before another system call replaces that error.
 */
#include "system_error_box.h"

#include "system_error.h"
#include "texts.h"

namespace emulator {

void showSystemError(platform::MessageService& messages) {
    messages.show({platform::lastSystemErrorText(), texts::kCaptionError,
                   platform::MessageIcon::Information});
}

}  // namespace emulator
