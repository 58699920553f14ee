#pragma once
// The emulator's report of a failed system call: the system's own text for the calling thread's
// last error, alone in an ownerless box with the caption "ERROR" and the information icon.
//
//   if (!platform::loadLibrary(path)) showSystemError(messages);
//   const auto box = systemErrorBox();   // taken now, shown later

#include "message_service.h"

namespace emulator {

void showSystemError(platform::MessageService& messages);
platform::Message systemErrorBox();

}  // namespace emulator
