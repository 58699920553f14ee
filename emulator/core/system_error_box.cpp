#include "system_error_box.h"

#include "system_error.h"
#include "texts.h"

namespace emulator {

platform::Message systemErrorBox() {
    return {platform::lastSystemErrorText(), texts::kCaptionError,
            platform::MessageIcon::Information};
}

void showSystemError(platform::MessageService& messages) { messages.show(systemErrorBox()); }

}  // namespace emulator
