// Moves, loads, stores and the arithmetic group as the interpreter decodes and applies them:
// every MOV and ALU opcode reaches the right register and operation, RAM writes are shown in
// the grids, and the pair operations wrap at 16 bits.

#include "stand_flag_rules.h"
#include "interpreter_fixture.h"

namespace standsim::testing {
namespace {

using DataTest = InterpreterTest;

// Registers by 8080 code, with M as the RAM byte at H.L.
std::uint8_t regByCode(const ModelState& s, int code) {
    switch (code) {
        case 0: return s.RegB;
        case 1: return s.RegC;
        case 2: return s.RegD;
        case 3: return s.RegE;
        case 4: return s.RegH;
        case 5: return s.RegL;
        case 6: return s.Ram.read(ramIndex(pairHL(s)));
        default: return s.RegA;
    }
}

void loadDistinctRegisters(ModelState& s) {
    s.RegB = 0x11, s.RegC = 0x22, s.RegD = 0x33, s.RegE = 0x44;
    s.RegH = 0x0A, s.RegL = 0x66;  // H.L = 0A66h, inside RAM
    s.RegA = 0x77;
    s.Ram.write(ramIndex(0x0A66), 0x99);
}

TEST_F(DataTest, EveryMoveCopiesItsSourceIntoItsDestination) {
    for (int op = 0x40; op <= 0x7F; ++op) {
        if (op == 0x76) continue;  // HLT
        SCOPED_TRACE(::testing::Message() << "opcode " << op);
        state = ModelState{};
        loadDistinctRegisters(state);
        place(0x0800, {static_cast<std::uint8_t>(op)});
        const int dst = op >> 3 & 7, src = op & 7;
        const std::uint8_t value = regByCode(state, src);
        interp.ExecCom();
        EXPECT_EQ(regByCode(state, dst), value);
        EXPECT_EQ(state.RegPC, 0x0801);
        for (int other = 0; other < 8; ++other) {
            // M follows H.L: a move into H or L moves M, a move into M is M.
            if (other == dst || (other == 6 && (dst == 4 || dst == 5))) continue;
            ModelState fresh;
            loadDistinctRegisters(fresh);
            EXPECT_EQ(regByCode(state, other), regByCode(fresh, other)) << "register " << other;
        }
    }
}

TEST_F(DataTest, EveryArithmeticOpcodeAppliesItsOperationToItsOperand) {
    for (int op = 0x80; op <= 0xFE; ++op) {
        const bool immediate = op >= 0xC0;
        if (immediate && (op & 7) != 6) continue;
        SCOPED_TRACE(::testing::Message() << "opcode " << op);
        state = ModelState{};
        loadDistinctRegisters(state);
        state.RegF = 0x03;  // CY set, for ADC and SBB
        place(0x0800, {static_cast<std::uint8_t>(op), 0x5C});
        const std::uint8_t x = immediate ? 0x5C : regByCode(state, op & 7);
        const AluResult expected = alu(static_cast<AluOp>(op >> 3 & 7), state.RegA, x, 0x03);
        interp.ExecCom();
        EXPECT_EQ(state.RegA, expected.value);
        EXPECT_EQ(state.RegF, expected.flags);
        EXPECT_EQ(state.RegPC, immediate ? 0x0802 : 0x0801);
    }
}

TEST_F(DataTest, LoadsStoresAndPairsAsAListing) {
    place(0x0800, {
                      0x21, 0xB0, 0x0B,  // 0800 LXI H,0BB0h
                      0x36, 0x5A,        // 0803 MVI M,5Ah      the last RAM byte
                      0x7E,              // 0805 MOV A,M
                      0x32, 0x00, 0x0A,  // 0806 STA 0A00h
                      0x01, 0x00, 0x0A,  // 0809 LXI B,0A00h
                      0x0A,              // 080C LDAX B
                      0x11, 0x01, 0x0A,  // 080D LXI D,0A01h
                      0x3C,              // 0810 INR A
                      0x12,              // 0811 STAX D
                      0x22, 0x10, 0x0A,  // 0812 SHLD 0A10h
                      0x3A, 0x01, 0x0A,  // 0815 LDA 0A01h
                      0x2A, 0x00, 0x0A,  // 0818 LHLD 0A00h
                      0xEB,              // 081B XCHG
                      0x76,              // 081C HLT
                  });
    runFree();
    EXPECT_EQ(ramAt(0x0BB0), 0x5A);
    EXPECT_EQ(ramAt(0x0A00), 0x5A);
    EXPECT_EQ(ramAt(0x0A01), 0x5B);
    EXPECT_EQ(ramAt(0x0A10), 0xB0);
    EXPECT_EQ(ramAt(0x0A11), 0x0B);
    EXPECT_EQ(state.RegA, 0x5B);
    EXPECT_EQ(pairBC(state), 0x0A00);
    EXPECT_EQ(pairDE(state), 0x5B5A);  // LHLD 0A00h gave L 5Ah, H 5Bh, then XCHG
    EXPECT_EQ(pairHL(state), 0x0A01);
    EXPECT_EQ(state.RegPC, 0x081D);
    EXPECT_TRUE(errors().empty());
    // Each RAM write is shown where it was made, in the order made.
    EXPECT_EQ(host.linesStartingWith("ShowMemCell"),
              (Lines{"ShowMemCell 0BB0=5A", "ShowMemCell 0A00=5A", "ShowMemCell 0A01=5B",
                     "ShowMemCell 0A10=B0", "ShowMemCell 0A11=0B"}));
}

TEST_F(DataTest, MemoryIncrementDecrementAndDoubleAdd) {
    place(0x0800, {
                      0x21, 0x00, 0x0A,  // LXI H,0A00h
                      0x34,              // INR M       FFh -> 00h
                      0x35,              // DCR M       00h -> FFh
                      0x35,              // DCR M       FFh -> FEh
                      0x39,              // DAD SP      0A00h + 0BB0h = 15B0h
                      0x76,              // HLT
                  });
    place(0x0A00, {0xFF});
    state.RegF = 0x03;
    runFree();
    EXPECT_EQ(ramAt(0x0A00), 0xFE);
    EXPECT_EQ(pairHL(state), 0x15B0);
    EXPECT_EQ(state.RegF, 0x82);  // DCR FFh: S, CY kept from before; DAD cleared CY
}

TEST_F(DataTest, PairIncrementAndDecrementWrap) {
    place(0x0800, {
                      0x01, 0xFF, 0xFF,  // LXI B,FFFFh
                      0x03,              // INX B
                      0x1B,              // DCX D       0000h -> FFFFh
                      0x23,              // INX H
                      0x76,              // HLT
                  });
    state.RegF = 0xD7;
    runFree();
    EXPECT_EQ(pairBC(state), 0x0000);
    EXPECT_EQ(pairDE(state), 0xFFFF);
    EXPECT_EQ(pairHL(state), 0x0001);
    EXPECT_EQ(state.RegF, 0xD7);  // no flag changes
}

TEST_F(DataTest, AccumulatorAndCarryInstructions) {
    place(0x0800, {
                      0x3E, 0x85,  // MVI A,85h
                      0x07,        // RLC   0Bh, CY 1
                      0x2F,        // CMA   F4h
                      0x3F,        // CMC   CY 0
                      0x37,        // STC   CY 1
                      0x1F,        // RAR   FAh, CY 0
                      0x76,        // HLT
                  });
    state.RegF = 0xD6;  // S, Z, AC, P: no rotate or carry instruction touches them
    runFree();
    EXPECT_EQ(state.RegA, 0xFA);
    EXPECT_EQ(state.RegF, 0xD6);
}

TEST_F(DataTest, DecimalAdjustOnTheAccumulator) {
    place(0x0800, {
                      0x3E, 0x38,  // MVI A,38h
                      0xC6, 0x53,  // ADI 53h    8Bh
                      0x27,        // DAA        91h
                      0x76,        // HLT
                  });
    runFree();
    EXPECT_EQ(state.RegA, 0x91);
    EXPECT_EQ(state.RegF & 0x11, 0x10);  // AC from the low digit, no CY
}

}  // namespace
}  // namespace standsim::testing
