/*
 * Supplies a command table whose handlers each take a CpuState and set its pc themselves, and the
 * gate on which one of them blocks. A test closes that single process-wide gate, has the
 * instruction executed on another thread, waits for the entry and opens the gate again.
 */
#include "fake_commands.h"

#include <chrono>

namespace emulator::testing {
namespace {

std::int32_t CPUSTATE_CALL nop(CpuState* s) {
    ++s->pc;
    return 0;
}

std::int32_t CPUSTATE_CALL inrA(CpuState* s) {
    ++s->a;
    ++s->pc;
    return 0;
}

std::int32_t CPUSTATE_CALL hlt(CpuState* s) {
    cpustate::storeRunning(*s, 0);
    ++s->pc;
    return 0;
}

std::int32_t CPUSTATE_CALL jmp(CpuState* s) {
    // The cast wraps the operand address: with pc at FFFF, low comes from 0000 and high from 0001.
    const std::uint8_t low = s->memory[static_cast<std::uint16_t>(s->pc + 1)];
    const std::uint8_t high = s->memory[static_cast<std::uint16_t>(s->pc + 2)];
    s->pc = cpustate::pair(high, low);
    return 0;
}

std::int32_t CPUSTATE_CALL wait(CpuState* s) {
    Gate::instance().pass();
    ++s->pc;
    return 0;
}

std::int32_t CPUSTATE_CALL hook(CpuState* s) {
    if (insideInstruction) insideInstruction();
    ++s->pc;
    return 0;
}

}  // namespace

std::function<void()> insideInstruction;

CommandTable fakeCommands() {
    CommandTable commands{};
    commands[0x00] = nop;
    commands[0x3C] = inrA;
    commands[0x76] = hlt;
    commands[0xC3] = jmp;
    commands[0xE3] = wait;
    commands[0xE7] = hook;
    return commands;
}

Gate& Gate::instance() {
    static Gate gate;
    return gate;
}

void Gate::close() {
    std::lock_guard lock(m_mutex);
    m_open = false;
    // Cleared as well, or waitUntilEntered would succeed on an earlier WAIT.
    m_entered = false;
}

void Gate::open() {
    std::lock_guard lock(m_mutex);
    m_open = true;
    m_changed.notify_all();
}

bool Gate::waitUntilEntered(int maxWaitMs) {
    std::unique_lock lock(m_mutex);
    return m_changed.wait_for(lock, std::chrono::milliseconds(maxWaitMs),
                              [&] { return m_entered; });
}

void Gate::pass() {
    std::unique_lock lock(m_mutex);
    m_entered = true;
    m_changed.notify_all();
    // An open gate passes at once; otherwise wait releases the mutex so that open() can take it.
    m_changed.wait(lock, [&] { return m_open; });
}

}  // namespace emulator::testing
