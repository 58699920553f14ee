// A port plug-in that only tells when it is shut down: its ShutPort appends one line to the file
// $PLUGIN_LOG with its name and whether orbel ($PLUGIN_ORBEL) is still loaded at that moment.

#include "cpu_state.h"

#include <dlfcn.h>

#include <cstdio>
#include <cstdlib>

extern "C" __attribute__((visibility("default"))) std::int32_t CPUSTATE_CALL
ShutPort(CpuState* state) {
    const char* orbel = std::getenv("PLUGIN_ORBEL");
    void* loaded = orbel ? dlopen(orbel, RTLD_NOW | RTLD_NOLOAD) : nullptr;
    if (FILE* log = std::fopen(std::getenv("PLUGIN_LOG"), "a")) {
        std::fprintf(log, "%s %s %s\n", PLUGIN_NAME, loaded ? "orbel-loaded" : "orbel-gone",
                     state && state->ports ? "record" : "no-record");
        std::fclose(log);
    }
    if (loaded) dlclose(loaded);
    return 0;
}
