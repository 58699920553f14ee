// Jumps, calls and returns with their conditions, RST targets, and the stack instructions on
// their successful paths (the failing ones are in run_time_errors_test.cpp).

#include "interpreter_fixture.h"

namespace standsim::testing {
namespace {

using ControlTest = InterpreterTest;

struct ConditionCase {
    int cc;  // NZ, Z, NC, C, PO, PE, P, M
    std::uint8_t flags;
    bool taken;
};
// Each condition looks at its own flag only: P and M ignore Z, the parity pair ignores S.
const ConditionCase kConditions[] = {
    {0, 0x02, true}, {0, 0x42, false}, {1, 0x42, true}, {1, 0x97, false},
    {2, 0xD6, true}, {2, 0x03, false}, {3, 0x03, true}, {3, 0xD6, false},
    {4, 0xD3, true}, {4, 0x06, false}, {5, 0x06, true}, {5, 0xD3, false},
    {6, 0x47, true}, {6, 0x82, false}, {7, 0x82, true}, {7, 0x47, false},
};

TEST_F(ControlTest, ConditionalJumpCallAndReturn) {
    for (const auto& c : kConditions) {
        SCOPED_TRACE(::testing::Message() << "condition " << c.cc << " flags " << int(c.flags));
        const auto ccBits = static_cast<std::uint8_t>(c.cc << 3);
        for (std::uint8_t base : {0xC2, 0xC4, 0xC0}) {  // Jcc, Ccc, Rcc
            state = ModelState{};
            state.RegPC = 0x0900;
            state.RegF = c.flags;
            state.RegSP = 0x0BAE;  // a return address 0850h on the stack for Rcc
            place(0x0BAE, {0x50, 0x08});
            place(0x0900, {static_cast<std::uint8_t>(base | ccBits), 0x00, 0x0A});  // to 0A00h
            interp.ExecCom();
            EXPECT_TRUE(errors().empty());
            if (base == 0xC0) {
                EXPECT_EQ(state.RegPC, c.taken ? 0x0850 : 0x0901) << "Rcc";
                EXPECT_EQ(state.RegSP, c.taken ? 0x0BB0 : 0x0BAE) << "Rcc";
            } else {
                EXPECT_EQ(state.RegPC, c.taken ? 0x0A00 : 0x0903) << int(base);
                const bool pushed = base == 0xC4 && c.taken;
                EXPECT_EQ(state.RegSP, pushed ? 0x0BAC : 0x0BAE) << int(base);
                if (pushed) {
                    EXPECT_EQ(ramAt(0x0BAC) | ramAt(0x0BAD) << 8, 0x0903);
                }
            }
        }
    }
}

TEST_F(ControlTest, ConditionalCallNotTakenDoesNotValidateItsTarget) {
    state.RegF = 0x42;                // Z
    place(0x0800, {0xC4, 0xFF, 0x07,  // CNZ 07FFh (outside RAM)
                   0x76});            // HLT
    runFree();
    EXPECT_TRUE(errors().empty());
    EXPECT_EQ(state.RegPC, 0x0804);
}

TEST_F(ControlTest, CallAndReturnThroughTheStack) {
    place(0x0800, {0xCD, 0x10, 0x08,  // 0800 CALL 0810h
                   0x76});            // 0803 HLT
    place(0x0810, {0x3C,              // 0810 INR A
                   0xC9});            // 0811 RET
    runFree();
    EXPECT_EQ(state.RegA, 0x01);
    EXPECT_EQ(state.RegPC, 0x0804);
    EXPECT_EQ(state.RegSP, 0x0BB0);
    EXPECT_EQ(ramAt(0x0BAE), 0x03);  // the return address stays in RAM below SP
    EXPECT_EQ(ramAt(0x0BAF), 0x08);
    EXPECT_EQ(host.linesStartingWith("ShowMemCell"),
              (Lines{"ShowMemCell 0BAF=08", "ShowMemCell 0BAE=03"}));
    EXPECT_EQ(host.linesStartingWith("SetSP").size(), 2u);  // after the push, after the pop
}

TEST_F(ControlTest, RstWithAReturnTargetIsAOneByteNoOperation) {
    state.RegPC = 0x0900;
    place(0x0900, {0xEF,    // RST 5, target 0BB0h ("RET")
                   0x3C});  // INR A
    EXPECT_EQ(state.AdrRST[5], 0x0BB0);
    interp.ExecCom();
    EXPECT_EQ(state.RegPC, 0x0901);
    EXPECT_EQ(state.RegSP, 0x0BB0);
    EXPECT_EQ(ramAt(0x0BAE) | ramAt(0x0BAF) << 8, 0x0901);  // written below SP
    interp.ExecCom();
    EXPECT_EQ(state.RegA, 0x01);
    EXPECT_TRUE(errors().empty());
}

TEST_F(ControlTest, RstCallsItsTarget) {
    for (int n = 2; n <= 7; ++n) {
        SCOPED_TRACE(n);
        state = ModelState{};
        state.RegPC = 0x0900;
        state.AdrRST[n] = static_cast<std::uint16_t>(0x0840 + n);
        place(0x0900, {static_cast<std::uint8_t>(0xC7 | n << 3)});
        interp.ExecCom();
        EXPECT_EQ(state.RegPC, 0x0840 + n);
        EXPECT_EQ(state.RegSP, 0x0BAE);
        EXPECT_EQ(ramAt(0x0BAE) | ramAt(0x0BAF) << 8, 0x0901);
    }
}

TEST_F(ControlTest, PushAndPopPairsAndTheFlagByte) {
    state.RegB = 0x12, state.RegC = 0x34, state.RegA = 0x56, state.RegF = 0xD7;
    place(0x0800, {0xC5,    // PUSH B
                   0xF5,    // PUSH PSW
                   0xD1,    // POP D       D.E = 56D7h
                   0xE1,    // POP H       H.L = 1234h
                   0x76});  // HLT
    runFree();
    EXPECT_EQ(pairDE(state), 0x56D7);
    EXPECT_EQ(pairHL(state), 0x1234);
    EXPECT_EQ(state.RegSP, 0x0BB0);

    // POP PSW keeps bit 1 set and bits 3 and 5 clear whatever was on the stack.
    state = ModelState{};
    state.RegSP = 0x0BAE;
    place(0x0BAE, {0x28, 0x9A});  // flags 28h (only bits 3 and 5), A 9Ah
    place(0x0800, {0xF1});        // POP PSW
    interp.ExecCom();
    EXPECT_EQ(state.RegF, 0x02);
    EXPECT_EQ(state.RegA, 0x9A);
}

TEST_F(ControlTest, ExchangeWithTheStackTop) {
    state.RegSP = 0x0BAE;
    state.RegH = 0x0A, state.RegL = 0x0B;
    place(0x0BAE, {0x34, 0x12});
    place(0x0800, {0xE3});  // XTHL
    interp.ExecCom();
    EXPECT_EQ(pairHL(state), 0x1234);
    EXPECT_EQ(ramAt(0x0BAE), 0x0B);
    EXPECT_EQ(ramAt(0x0BAF), 0x0A);
    EXPECT_EQ(state.RegSP, 0x0BAE);
}

TEST_F(ControlTest, StackPointerInstructionsWithinTheirLimits) {
    place(0x0800, {0x31, 0x00, 0x0A,  // 0800 LXI SP,0A00h
                   0x3B,              // 0803 DCX SP   09FFh
                   0x33,              // 0804 INX SP   0A00h
                   0x33,              // 0805 INX SP   0A01h
                   0x21, 0xB0, 0x0B,  // 0806 LXI H,0BB0h
                   0xF9,              // 0809 SPHL     0BB0h
                   0x21, 0x20, 0x08,  // 080A LXI H,0820h
                   0xE9});            // 080D PCHL
    place(0x0820, {0x76});            // 0820 HLT
    runFree();
    EXPECT_TRUE(errors().empty());
    EXPECT_EQ(state.RegSP, 0x0BB0);
    EXPECT_EQ(state.RegPC, 0x0821);
    EXPECT_EQ(host.linesStartingWith("SetSP").size(), 5u);  // each change of SP is shown
}

}  // namespace
}  // namespace standsim::testing
