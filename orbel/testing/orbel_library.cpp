/*
 * Binds a shared library's 256 opcode functions into a table and runs 8080 code held in a Machine
 * through it. A Machine picks the entry by the byte at pc and calls it on its state record, which
 * carries the machine from one instruction to the next. Check complete() before step() or run():
 * neither tests the entry for null.
 */
#include "orbel_library.h"

#include "library.h"

#include <dlfcn.h>

#include <cstdio>

namespace orbel {

std::string OrbelLibrary::defaultPath() { return platform::builtProgramsFolder() + "/orbel.so"; }

const OrbelLibrary& OrbelLibrary::shared() {
    static const OrbelLibrary library(defaultPath());
    return library;
}

OrbelLibrary::OrbelLibrary(const std::string& path) : m_path(path) {
    m_handle = dlopen(path.c_str(), RTLD_NOW | RTLD_LOCAL);
    if (!m_handle) {
        m_error = dlerror();
        return;
    }
    for (int opcode = 0; opcode < 256; ++opcode) {
        char name[16];
        std::snprintf(name, sizeof name, "command%03d", opcode);
        m_commands[opcode] = reinterpret_cast<CommandProc>(dlsym(m_handle, name));
        if (!m_commands[opcode]) m_error += std::string(m_error.empty() ? "" : ", ") + name;
    }
    // So far m_error holds just the missing names, as in "command008, command016"; an empty list
    // means success.
    if (!m_error.empty()) m_error = path + " lacks " + m_error;
    m_complete = m_error.empty();
}

OrbelLibrary::~OrbelLibrary() {
    if (m_handle) dlclose(m_handle);
}

Machine::Machine() : memory(cpustate::kMemorySize) {
    // The record points into this object's own vector, so resizing memory would leave state.memory
    // dangling.
    state.memory = memory.data();
    state.ports = ports.data();
    state.f = cpustate::kFlagsAfterReset;
    state.running = 1;
}

void Machine::load(std::uint16_t address, std::initializer_list<std::uint8_t> bytes) {
    for (std::uint8_t byte : bytes) memory[address++] = byte;
}

std::int32_t Machine::step(const OrbelLibrary& library) {
    return library.command(memory[state.pc])(&state);
}

std::uint64_t Machine::run(const OrbelLibrary& library, std::uint64_t limit) {
    std::uint64_t executed = 0;
    while (cpustate::loadRunning(state) && executed < limit) {
        library.command(memory[state.pc])(&state);
        ++executed;
    }
    return executed;
}

}  // namespace orbel
