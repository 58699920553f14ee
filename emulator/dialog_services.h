#pragma once
// The services the emulator's dialogs show boxes, file choosers, help and links through, and read
// and write dump files with. The program passes the Qt ones and the real files; tests pass
// scripted ones that record what was asked, and files that can fail.

#include "desktop_services.h"
#include "file_dialogs.h"
#include "file_store.h"
#include "message_service.h"

namespace emulator {

struct DialogServices {
    platform::MessageService& messages;
    platform::FileDialogService& files;
    platform::FileStore& fileStore;
    platform::HelpService& help;
    platform::LinkOpener& links;
};

}  // namespace emulator
