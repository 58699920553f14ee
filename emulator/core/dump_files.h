#pragma once
// Dump files: raw bytes of the memory image, one per address, no header. A load puts a whole file
// at address 0; a save writes one range. Every failure is told in a box owned by `owner`
// (caption "ERROR", information icon), followed where the system failed by the system's text.
//
//   if (auto path = dialogs.chooseOpenFile(dumpFileRequest(texts::kOpenCaption, window)))
//       readDumpFile(*path, state.memory, {files, messages, window});
//
// Only regular files are dumps: a folder, a named pipe or a device is refused at once as a file
// that cannot be opened. A load that fails in any way leaves the memory image as it was: the file
// is read first, no further than one byte past what fits. A save writes a new file beside the
// old one and renames it into place, so a failed save (a full disk) leaves the old file whole;
// where that cannot be done (a folder the user may not write, a file mounted in place) the file
// is written in place, and a failed write may leave it short. A file without write permission
// for its owner is refused with EACCES, also when the program runs as root, who could write it
// anyway; so is another user's file that this user may not write.

#include "file_dialogs.h"
#include "file_store.h"
#include "message_service.h"

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

namespace emulator {

// "orbel Dump (*.bin)" first, then all files.
std::vector<platform::FileFilter> dumpFilters();

// A chooser of dump files with that caption, owned by `owner`, starting in the current folder. It
// names no default extension: a name typed without ".bin" is used as typed.
platform::FileDialogRequest dumpFileRequest(const char* caption, void* owner);

// Where dump files are read and written, and where their failures are told.
struct DumpServices {
    platform::FileStore& files;
    platform::MessageService& messages;
    void* owner;  // of the boxes
};

// The whole file into `memory` (65536 bytes) from address 0. False after its own report.
bool readDumpFile(const std::string& path, std::uint8_t* memory, const DumpServices& services);

// `length` bytes into the file, which is created or replaced whole. False after its own report.
bool writeDumpFile(const std::string& path, const std::uint8_t* bytes, std::size_t length,
                   const DumpServices& services);

}  // namespace emulator
