#include "emulator.h"

#include "library.h"
#include "system_error.h"
#include "system_error_box.h"
#include "texts.h"

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <new>

namespace emulator {
namespace {

// Puts `running` at 2 + 30 = 32 on 64-bit targets and 2 + 26 = 28 on 32-bit ones, both multiples
// of 4 within one 64-byte line.
constexpr std::size_t kRecordOffset = 2;
static_assert(kRecordOffset + sizeof(CpuState) <= 64);
static_assert((kRecordOffset + offsetof(CpuState, running)) % 4 == 0);

}  // namespace

Emulator::Emulator() : m_cpuState(new (m_recordStorage + kRecordOffset) CpuState{}) {}

// After a failed start-up the process ends next: what was loaded stays loaded, as it was left.
Emulator::~Emulator() = default;

bool Emulator::initEmulator(const std::string& orbelPath, platform::MessageService& messages) {
    m_orbelModule = platform::loadLibrary(orbelPath);
    if (!m_orbelModule) {
        showSystemError(messages);
        return false;
    }
    for (int opcode = 0; opcode < kCommandCount; ++opcode) {
        char name[16];
        std::snprintf(name, sizeof name, texts::kCommandNameFormat, opcode);
        m_commandProcs[opcode] =
            reinterpret_cast<CommandProc>(platform::findEntry(m_orbelModule, name));
        if (!m_commandProcs[opcode]) {
            showSystemError(messages);
            return false;
        }
    }
    std::memset(m_cpuState, 0, sizeof(CpuState));
    m_memory.reset(new (std::nothrow) std::uint8_t[cpustate::kMemorySize]());
    if (!m_memory) {
        platform::setLastSystemError(ENOMEM);
        showSystemError(messages);
        return false;
    }
    m_cpuState->memory = m_memory.get();
    m_portTable.reset(new (std::nothrow) PortHandler[kPortTableSize]());
    if (!m_portTable) {
        platform::setLastSystemError(ENOMEM);
        showSystemError(messages);
        return false;
    }
    m_cpuState->ports = m_portTable.get();
    m_portSlots.fill({});
    return true;
}

bool Emulator::freeEmulator(platform::MessageService& messages) {
    for (PortSlot& slot : m_portSlots) {
        if (!slot.library) continue;
        if (!DisconnectPort(slot.library, *m_cpuState)) showSystemError(messages);
        slot = {};
    }
    if (m_orbelModule) {
        if (!platform::unloadLibrary(m_orbelModule)) {
            showSystemError(messages);
            return false;
        }
        m_orbelModule = nullptr;
        m_commandProcs.fill(nullptr);
    }
    // Plain blocks: releasing them cannot fail.
    m_cpuState->memory = nullptr;
    m_memory.reset();
    m_cpuState->ports = nullptr;
    m_portTable.reset();
    return true;
}

}  // namespace emulator
