#pragma once
// A stand with a recording host and scripted message boxes, for tests that run programs.
//
//   place(0x0800, {0x3E, 0x12,    // MVI A,12h
//                  0x76});        // HLT
//   runFree();                    // ExecCom until the run stops
//   EXPECT_EQ(state.RegA, 0x12);

#include "error_reporter.h"
#include "interpreter.h"
#include "message_service.h"
#include "model_state.h"
#include "recording_host.h"

#include <gtest/gtest.h>

#include <cctype>
#include <initializer_list>
#include <string>

namespace standsim::testing {

class InterpreterTest : public ::testing::Test {
protected:
    // Writes bytes straight into RAM, without the host (the program as it was typed in).
    void place(std::uint16_t address, std::initializer_list<std::uint8_t> bytes) {
        for (std::uint8_t b : bytes) state.Ram.write(ramIndex(address++), b);
    }
    std::uint8_t ramAt(std::uint16_t address) const { return state.Ram.read(ramIndex(address)); }

    // A free run: instructions until something stops it; returns how many were executed.
    int runFree(int limit = 10000) {
        state.Running = true;
        int count = 0;
        while (state.Running && count < limit) {
            interp.ExecCom();
            ++count;
        }
        EXPECT_LT(count, limit) << "the run did not stop";
        return count;
    }
    // One instruction as the Step command runs it.
    void step() {
        state.StepMode = true;
        interp.ExecCom();
    }
    // One instruction in machine-cycle mode; the host's onWait events press on.
    void machineCycle() {
        state.StepMode = true;
        state.CycleMode = true;
        state.CycleNext = true;
        interp.ExecCom();
    }
    // The error lines reported so far.
    Lines errors() const { return host.linesStartingWith("Error "); }
    static std::string errorAt(unsigned type, std::uint16_t address) {
        return "Error " + *errorLine(type, address);
    }

    ModelState state;
    RecordingHost host{state};
    platform::ScriptedMessages messages;
    Interpreter interp{state, host, messages};
};

// A test name made of the letters and digits of a case's description.
inline std::string caseName(const char* what) {
    std::string name;
    for (const char* p = what; *p; ++p)
        if (std::isalnum(static_cast<unsigned char>(*p))) name += *p;
    return name;
}

}  // namespace standsim::testing
