// The frame around every instruction: the PC test, the epilogue's refreshes in their order, the
// end of the program area, step runs, breakpoints, HLT, RST 1 and the opcodes that do nothing.

#include "interpreter_fixture.h"

namespace standsim::testing {
namespace {

using FrameTest = InterpreterTest;

TEST_F(FrameTest, EpilogueRefreshesMarksTheFetchAndProcessesEvents) {
    place(0x0800, {0x00,    // NOP
                   0x3E});  // the next opcode, shown on the bus
    state.Running = true;
    interp.ExecCom();
    EXPECT_EQ(host.take(),
              (Lines{"SetPC scroll", "ReWriteForm", "Bus MemR 0801 3E", "ProcessMessages"}));
    EXPECT_EQ(state.RegPC, 0x0801);
    EXPECT_TRUE(state.Running);
    EXPECT_EQ(state.CtrlBus, (ControlSignals{true, false, false, false, false}));
}

TEST_F(FrameTest, AnInstructionStartedFromInsideAnotherDoesNothing) {
    place(0x0800, {0x3C, 0x3C});  // INR A; INR A
    bool inside = false;
    host.onProcess([&] {
        inside = interp.inInstruction();
        interp.ExecCom();  // a hand-off that arrives during the epilogue's event processing
    });
    interp.ExecCom();
    EXPECT_TRUE(inside);
    EXPECT_FALSE(interp.inInstruction());
    EXPECT_EQ(state.RegA, 0x01);
    EXPECT_EQ(state.RegPC, 0x0801);
    interp.ExecCom();
    EXPECT_EQ(state.RegA, 0x02);
}

TEST_F(FrameTest, PcAtStackPointerStopsWithoutExecuting) {
    state.RegPC = state.RegSP = 0x0900;
    place(0x0900, {0x3C});  // INR A
    state.Running = true;
    interp.ExecCom();
    EXPECT_EQ(host.take(), (Lines{"StopRun"}));
    EXPECT_EQ(state.RegA, 0x00);
    EXPECT_FALSE(state.Running);
}

TEST_F(FrameTest, ProgramEndingAtSpMinusOneStopsOnItsLastByte) {
    state.RegSP = 0x0803;
    place(0x0800, {0x00,          // NOP
                   0x3E, 0x05});  // MVI A,05h, last byte at SP - 1
    EXPECT_EQ(runFree(), 2);
    EXPECT_EQ(state.RegA, 0x05);
    EXPECT_EQ(state.RegPC, 0x0802);
    EXPECT_TRUE(errors().empty());
}

TEST_F(FrameTest, StepRunsOneInstructionAndEndsTheStep) {
    place(0x0800, {0x3C, 0x3C});  // INR A; INR A
    step();
    EXPECT_EQ(state.RegA, 0x01);
    EXPECT_EQ(state.RegPC, 0x0801);
    EXPECT_FALSE(state.StepMode);
    EXPECT_EQ(host.stopCount(), 1);

    // A step that ends at the stack pointer does not leave the step mode behind.
    state.RegSP = 0x0802;
    step();
    EXPECT_EQ(state.RegPC, 0x0801);
    EXPECT_FALSE(state.StepMode);
    host.take();
    EXPECT_EQ(runFree(), 1);  // a free run again: stops at once, PC = SP
}

TEST_F(FrameTest, BreakpointStopsAFreeRunBeforeTheMarkedInstruction) {
    place(0x0800, {0x3C,    // 0800 INR A
                   0x3C,    // 0801 INR A
                   0x3C,    // 0802 INR A   <- STOP
                   0x76});  // 0803 HLT
    host.setBreakpoint(0x0802);
    EXPECT_EQ(runFree(), 2);
    EXPECT_EQ(state.RegPC, 0x0802);
    EXPECT_EQ(state.RegA, 0x02);
    // The next run executes the marked instruction first.
    EXPECT_EQ(runFree(), 2);
    EXPECT_EQ(state.RegA, 0x03);
    EXPECT_EQ(state.RegPC, 0x0804);  // past the HLT
}

TEST_F(FrameTest, OnlyTheExactTextStopIsABreakpoint) {
    place(0x0800, {0x00, 0x00, 0x76});
    host.setBreakpointText(2, " ");  // what a byte delete leaves
    host.setBreakpointText(3, "stop");
    EXPECT_EQ(runFree(), 3);
    EXPECT_EQ(state.RegPC, 0x0803);
}

TEST_F(FrameTest, BreakpointDoesNotStopAStep) {
    place(0x0800, {0x00, 0x00});
    host.setBreakpoint(0x0801);
    step();
    EXPECT_EQ(host.stopCount(), 1);  // the step's own end, not a second stop
}

TEST_F(FrameTest, HltStopsAFreeRunOnlyAndPcMovesPastIt) {
    place(0x0800, {0x76, 0x76});
    EXPECT_EQ(runFree(), 1);
    EXPECT_EQ(state.RegPC, 0x0801);
    host.take();
    step();  // in a step HLT does nothing of its own
    EXPECT_EQ(state.RegPC, 0x0802);
    EXPECT_EQ(host.stopCount(), 1);
}

TEST_F(FrameTest, Rst1EndsTheRunAfterItWithoutAPush) {
    place(0x0800, {0x00, 0xCF, 0x00});  // NOP; RST 1; NOP
    EXPECT_EQ(runFree(), 2);
    EXPECT_EQ(state.RegPC, 0x0802);
    EXPECT_EQ(state.RegSP, 0x0BB0);
    EXPECT_FALSE(state.StepMode);
}

TEST_F(FrameTest, NopUndefinedOpcodesAndSelfMovesDoNothing) {
    for (std::uint8_t op : {0x00, 0x08, 0x10, 0x18, 0x20, 0x28, 0x30, 0x38, 0xCB, 0xD9,
                            0xDD, 0xED, 0xFD, 0x40, 0x49, 0x52, 0x5B, 0x64, 0x6D, 0x7F}) {
        SCOPED_TRACE(int(op));
        ModelState before;
        before.RegA = 0x12, before.RegB = 0x34, before.RegH = 0x0A, before.RegF = 0xD7;
        state = before;
        place(0x0800, {op});
        before.Ram = state.Ram;
        interp.ExecCom();
        before.RegPC = 0x0801;
        before.CtrlBus.MemR = true;  // the fetch of the next opcode
        EXPECT_EQ(state, before);
        EXPECT_TRUE(errors().empty());
    }
}

TEST_F(FrameTest, EachInstructionReportsTheClockStatesTheProcessorSpendsOnIt) {
    // Conditional calls and returns whose condition fails end early; an opcode without an
    // instruction runs as a NOP. The stack holds a return address to 0800h.
    struct Case {
        const char* listing;
        std::initializer_list<std::uint8_t> bytes;
        std::uint8_t flags;
        unsigned states;
    };
    const Case cases[] = {
        {"NOP", {0x00}, 0x02, 4},
        {"INX B", {0x03}, 0x02, 5},
        {"MOV A,M", {0x7E}, 0x02, 7},
        {"JNZ 0800h, Z set", {0xC2, 0x00, 0x08}, 0x42, 10},
        {"CNZ 0800h, Z clear", {0xC4, 0x00, 0x08}, 0x02, 17},
        {"CNZ 0800h, Z set", {0xC4, 0x00, 0x08}, 0x42, 11},
        {"RNZ, Z clear", {0xC0}, 0x02, 11},
        {"RNZ, Z set", {0xC0}, 0x42, 5},
        {"RC, CY set", {0xD8}, 0x03, 11},
        {"XTHL", {0xE3}, 0x02, 18},
        {"HLT", {0x76}, 0x02, 7},
        {"08h, no instruction", {0x08}, 0x02, 4},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.listing);
        state = ModelState{};
        state.RegSP = 0x0BAE;
        place(0x0BAE, {0x00, 0x08});
        state.RegH = 0x09;
        place(0x0800, c.bytes);
        state.RegF = c.flags;
        state.Running = true;
        interp.ExecCom();
        EXPECT_EQ(interp.clockStates(), c.states);
        EXPECT_TRUE(errors().empty());
    }
    state.RegPC = state.RegSP;  // no instruction runs
    interp.ExecCom();
    EXPECT_EQ(interp.clockStates(), 0u);
}

}  // namespace
}  // namespace standsim::testing
