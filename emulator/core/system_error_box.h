#pragma once
// The emulator's report of a failed system call: the system's own text for the calling thread's
// last error, alone in an ownerless box with the caption "ERROR" and the information icon.
//
//   if (!platform::loadLibrary(path)) showSystemError(messages);

#include "message_service.h"

namespace emulator {

void showSystemError(platform::MessageService& messages);

}  // namespace emulator
