#pragma once
// Dump files: raw bytes of the memory image, one per address, no header. A load puts a whole file
// at address 0; a save writes one range. Every failure is told in a box owned by `owner`
// (caption "ERROR", information icon), followed where the system failed by the system's text.
//
//   if (auto path = dialogs.chooseOpenFile(dumpFileRequest(texts::kOpenCaption, window)))
//       readDumpFile(*path, state.memory, messages, window);
//
// A load that fails in any way leaves the memory image as it was: the file is read whole first.

#include "file_dialogs.h"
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

// The whole file into `memory` (65536 bytes) from address 0. False after its own report.
bool readDumpFile(const std::string& path, std::uint8_t* memory, platform::MessageService& messages,
                  void* owner);

// `length` bytes into the file, which is created or replaced. A file that cannot take every byte
// is a failure. False after its own report.
bool writeDumpFile(const std::string& path, const std::uint8_t* bytes, std::size_t length,
                   platform::MessageService& messages, void* owner);

}  // namespace emulator
