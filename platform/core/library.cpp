#include "library.h"

#include "system_error.h"

#include <dlfcn.h>

#include <cerrno>
#include <cstdlib>
#include <filesystem>
#include <system_error>

namespace platform {
namespace {

// dlerror() is per thread and cleared when read: take it straight after the failed call.
void recordDlError() {
    const char* text = dlerror();
    setLastSystemErrorText(ENOENT, text ? text : "");
}

}  // namespace

void* loadLibrary(const std::string& path) {
    void* library = dlopen(path.c_str(), RTLD_NOW | RTLD_LOCAL);
    if (!library) recordDlError();
    return library;
}

void* findEntry(void* library, const char* name) {
    dlerror();  // a symbol may legitimately be null; only dlerror tells a failure apart
    void* entry = dlsym(library, name);
    if (!entry) recordDlError();
    return entry;
}

bool unloadLibrary(void* library) {
    if (dlclose(library) == 0) return true;
    recordDlError();
    return false;
}

std::string programFolder() {
    std::error_code error;
    const auto program = std::filesystem::read_symlink("/proc/self/exe", error);
    if (error) return {};
    return program.parent_path().string();
}

std::string builtProgramsFolder() {
    if (const char* bin = std::getenv("TRAINSET_BIN"); bin && *bin) return bin;
    return programFolder() + "/../bin";
}

}  // namespace platform
