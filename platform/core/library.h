#pragma once
// Shared libraries loaded by path, their entry points fetched by name, and the program's own
// folder, where the suite keeps its libraries beside the programs. Failures are recorded as the
// calling thread's last system error (system_error.h) with dlerror's text.
//
//   void* orbel = platform::loadLibrary(platform::programFolder() + "/orbel.so");
//   auto step = reinterpret_cast<CommandProc>(platform::findEntry(orbel, "command000"));
//   platform::unloadLibrary(orbel);

#include <string>

namespace platform {

// The loaded library, or nullptr. Symbols are bound at once and kept local to the library.
void* loadLibrary(const std::string& path);
// The entry point, or nullptr when the library does not export it.
void* findEntry(void* library, const char* name);
bool unloadLibrary(void* library);

// The folder of the running program's file, without a trailing slash; empty if unknown.
std::string programFolder();

// Where tests and benchmarks find the suite's programs and libraries: $TRAINSET_BIN when set,
// else bin/ beside their own folder (they are built into folders next to it).
std::string builtProgramsFolder();

}  // namespace platform
