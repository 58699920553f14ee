#pragma once
// The services the emulator's dialogs show boxes, file choosers, help and links through. The
// program passes the Qt ones; tests pass scripted ones that record what was asked.

#include "desktop_services.h"
#include "file_dialogs.h"
#include "message_service.h"

namespace emulator {

struct DialogServices {
    platform::MessageService& messages;
    platform::FileDialogService& files;
    platform::HelpService& help;
    platform::LinkOpener& links;
};

}  // namespace emulator
