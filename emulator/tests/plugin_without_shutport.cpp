// A port plug-in that lacks ShutPort: it can be connected but not shut down.

#include <cstdint>

extern "C" __attribute__((visibility("default"))) std::int32_t InitPort(void*, void*) { return 0; }
