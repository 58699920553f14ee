#pragma once
// What the emulator holds for its whole run: the one CpuState record, the memory image and the
// port table it points to, orbel's 256 entry points and the plug-in slots; set up at start
// (initEmulator) and released at exit (freeEmulator), each step reporting its own failure.
//
//   Emulator emulator;
//   if (!emulator.initEmulator(platform::programFolder() + "/orbel.so", messages)) return 1;
//   ... run the main dialog over emulator.cpuState() and emulator.commandProcs() ...
//   emulator.freeEmulator(messages);
//
// Not thread-safe: start-up and exit run on the main thread, with no run worker left.

#include "commands.h"
#include "cpu_state.h"
#include "message_service.h"
#include "port_slots.h"

#include <cstdint>
#include <memory>
#include <string>

namespace emulator {

// The opcode library's file, beside the program.
inline constexpr const char kOrbelFile[] = "orbel.so";

class Emulator {
public:
    Emulator();
    Emulator(const Emulator&) = delete;
    Emulator& operator=(const Emulator&) = delete;
    ~Emulator();

    // Loads orbel from `orbelPath` and binds its entry points, clears the record and allocates
    // the zero-filled memory image and port table. False after the failing step's own report.
    bool initEmulator(const std::string& orbelPath, platform::MessageService& messages);
    // Disconnects every plug-in in slot order, unloads orbel, releases the blocks.
    bool freeEmulator(platform::MessageService& messages);

    CpuState& cpuState() { return *m_cpuState; }
    const CommandTable& commandProcs() const { return m_commandProcs; }
    PortSlots& portSlots() { return m_portSlots; }

private:
    // The record sits 2 bytes into a cache-line-aligned block: `running` (offset 30 on 64-bit,
    // 26 on 32-bit) is then 4-byte aligned, so the worker and the window thread see it whole.
    alignas(64) unsigned char m_recordStorage[64];
    CpuState* m_cpuState;
    CommandTable m_commandProcs{};
    void* m_orbelModule = nullptr;
    std::unique_ptr<std::uint8_t[]> m_memory;
    std::unique_ptr<PortHandler[]> m_portTable;
    PortSlots m_portSlots{};
};

}  // namespace emulator
