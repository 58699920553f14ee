#pragma once
// The 256 opcode entry points the emulator executes, and one instruction through them.
//
//   CommandTable commands = ...;                  // bound from orbel at start
//   if (executeCommand(commands, state) != 0) ... // an execution error
//
// The table is filled once at start and only read afterwards, from any thread.

#include "cpu_state.h"

#include <array>
#include <cstdint>

namespace emulator {

inline constexpr int kCommandCount = 256;
using CommandTable = std::array<CommandProc, kCommandCount>;

// Executes the instruction at pc: the result of the opcode's entry point, 1 when it has none.
inline std::int32_t executeCommand(const CommandTable& commands, CpuState& state) {
    const CommandProc command = commands[state.memory[state.pc]];
    return command ? command(&state) : 1;
}

}  // namespace emulator
