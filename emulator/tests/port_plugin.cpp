// A port plug-in for the port host's tests, built in variants (tests/CMakeLists.txt):
//   PLUGIN_NAME   its name in its log lines
//   PLUGIN_INIT   0: no InitPort; 1: InitPort installs the handlers; 2: it installs them, then
//                 refuses with errno EACCES
//   PLUGIN_SHUT   0: no ShutPort; 1: ShutPort clears the handlers
// Its device name (string 5801) is "Test device". Its handlers: input port 10h gives 5Ah, output
// port 11h ignores what it gets. InitPort and ShutPort append "init NAME WINDOW" and "shut NAME"
// to the file $PLUGIN_LOG, WINDOW being the main window's address as %p writes it.

#include "cpu_state.h"
#include "string_resources.h"

#include <cerrno>
#include <cstdio>
#include <cstdlib>

#define PLUGIN_EXPORT extern "C" __attribute__((visibility("default")))

TRAINSET_STRING_RESOURCE constexpr auto kName = platform::stringResource(5801, "Test device");

namespace {

constexpr int kInput = 0x10;
constexpr int kOutput = 256 + 0x11;

std::uint32_t CPUSTATE_CALL input(std::uint32_t) { return 0x5A; }
std::uint32_t CPUSTATE_CALL output(std::uint32_t) { return 0; }

void log(const char* what, void* window) {
    const char* path = std::getenv("PLUGIN_LOG");
    if (!path) return;
    if (FILE* file = std::fopen(path, "a")) {
        if (window)
            std::fprintf(file, "%s %s %p\n", what, PLUGIN_NAME, window);
        else
            std::fprintf(file, "%s %s\n", what, PLUGIN_NAME);
        std::fclose(file);
    }
}

}  // namespace

#if PLUGIN_INIT
PLUGIN_EXPORT std::int32_t CPUSTATE_CALL InitPort(CpuState* state, void* mainWindow) {
    cpustate::storeHandler(state->ports, kInput, input);
    cpustate::storeHandler(state->ports, kOutput, output);
    log("init", mainWindow);
    if (PLUGIN_INIT == 2) {
        errno = EACCES;
        return 1;
    }
    return 0;
}
#endif

#if PLUGIN_SHUT
PLUGIN_EXPORT std::int32_t CPUSTATE_CALL ShutPort(CpuState* state) {
    cpustate::storeHandler(state->ports, kInput, nullptr);
    cpustate::storeHandler(state->ports, kOutput, nullptr);
    log("shut", nullptr);
    return 0;
}
#endif
