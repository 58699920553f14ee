#pragma once
// A small opcode table for the core's tests, in place of orbel: enough instructions to step,
// run, halt and fail, and one that waits inside the instruction until the test lets it go (as an
// instruction does while its message box is open).
//
//   00  NOP          pc + 1
//   3C  INR A        a + 1, pc + 1
//   76  HLT          running 0, pc + 1
//   C3  JMP a16      pc = a16
//   E3  WAIT         blocks until Gate::open(), then pc + 1
//   E7  HOOK         calls insideInstruction() (window events during a box), then pc + 1
//   (any other)      no entry point: an execution error

#include "commands.h"

#include <condition_variable>
#include <functional>
#include <mutex>

namespace emulator::testing {

CommandTable fakeCommands();

// What HOOK does inside its instruction; nothing by default.
extern std::function<void()> insideInstruction;

// The WAIT instruction's gate.
class Gate {
public:
    static Gate& instance();
    void close();                                 // the next WAIT blocks
    void open();                                  // lets a blocked WAIT go on
    bool waitUntilEntered(int maxWaitMs = 2000);  // a WAIT is now blocked inside
    void pass();                                  // called by WAIT

private:
    std::mutex m_mutex;
    std::condition_variable m_changed;
    bool m_open = true;
    bool m_entered = false;
};

}  // namespace emulator::testing
