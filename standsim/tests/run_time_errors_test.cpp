// The run-time errors 9 to 15: which instruction raises which error under which registers, the
// address it is reported at, where PC and SP are left (after the epilogue), and that a reported
// error stops a free run.

#include "interpreter_fixture.h"
#include "text_helpers.h"

#include <functional>
#include <vector>

namespace standsim::testing {
namespace {

// Runs one faulty instruction at a time through the interpreter and checks the error reported and
// the state it leaves. A table row supplies the bytes, a setup and the expected results; the
// parameterised test places the bytes, applies the setup, copies the state and executes once. Rows
// with the same error can differ in where PC and SP stay, because instructions make their checks
// at different moments. The tests after the table look at the recorded host calls, which show how
// the error, the stop and the epilogue follow each other in a step and in a free run.
struct ErrorCase {
    // Printed when a row fails and turned into the test's name by caseName. GoogleTest needs
    // unique names within a suite, so two rows must not end up with the same one.
    const char* what;
    // Operand bytes that would lie in the stack area are left out: MVI B with SP 0901h lists only
    // its opcode. Rows that push need all their bytes, because the expected return address is
    // computed from the size.
    std::vector<std::uint8_t> code;          // placed at 0900h, where PC starts
    // Null when the fixture's state will do, which has SP at 0BB0h.
    std::function<void(ModelState&)> setup;  // SP, HL, flags, stack bytes ...
    unsigned error;
    // Shows how far the instruction got before its check: with SP 0BAFh, RET leaves PC at 0900h
    // but POP B leaves 0901h. The reported address is 0900h for both.
    std::uint16_t pcAfter;
    // Shows whether the stack was touched before the error. CALL 07FFh checks its target first and
    // keeps 0BB0h, while CNZ 07FFh pushes first and ends at 0BAEh.
    std::uint16_t spAfter;
};

void sp(ModelState& s, std::uint16_t v) { s.RegSP = v; }
void hl(ModelState& s, std::uint16_t v) {
    s.RegH = static_cast<std::uint8_t>(v >> 8);
    s.RegL = static_cast<std::uint8_t>(v);
}
// Stores the low byte at the lower address, the order in which RET pops it: 07FFh at 0BAEh puts
// FFh there and 07h at 0BAFh. Both addresses must lie in RAM.
void stackWord(ModelState& s, std::uint16_t at, std::uint16_t w) {
    s.Ram.write(ramIndex(at), static_cast<std::uint8_t>(w));
    s.Ram.write(ramIndex(at + 1), static_cast<std::uint8_t>(w >> 8));
}

// PC starts at 0900h; "on" = PC left on the instruction, "+1" = one byte past the opcode.
const ErrorCase kCases[] = {
    // operand bytes reaching the stack area: error 10
    {"MVI B at SP-1", {0x06}, [](auto& s) { sp(s, 0x0901); }, 10, 0x0900, 0x0901},
    {"ADI at SP-1: no room to advance", {0xC6}, [](auto& s) { sp(s, 0x0901); }, 10, 0x0900, 0x0901},
    {"LXI H at SP-2 (+1)", {0x21, 0x00}, [](auto& s) { sp(s, 0x0902); }, 10, 0x0901, 0x0902},
    {"LDA at SP-2 (on)", {0x3A, 0x00}, [](auto& s) { sp(s, 0x0902); }, 10, 0x0900, 0x0902},
    {"IN at SP-1 (on)", {0xDB}, [](auto& s) { sp(s, 0x0901); }, 10, 0x0900, 0x0901},
    {"OUT at SP-1 (on)", {0xD3}, [](auto& s) { sp(s, 0x0901); }, 10, 0x0900, 0x0901},
    {"JMP at SP-2 (on)", {0xC3, 0x00}, [](auto& s) { sp(s, 0x0902); }, 10, 0x0900, 0x0902},
    {"JNZ at SP-2 (+1)", {0xC2, 0x00}, [](auto& s) { sp(s, 0x0902); }, 10, 0x0901, 0x0902},
    {"CALL with SP = PC+2 (on)", {0xCD, 0x00}, [](auto& s) { sp(s, 0x0902); }, 10, 0x0900, 0x0902},
    {"CNZ at SP-2 (+1)", {0xC4, 0x00}, [](auto& s) { sp(s, 0x0902); }, 10, 0x0901, 0x0902},

    // addresses outside 0800h..0BB0h: error 9
    {"MOV A,M with HL 07FFh", {0x7E}, [](auto& s) { hl(s, 0x07FF); }, 9, 0x0901, 0x0BB0},
    {"MOV A,M with HL 0BB1h", {0x7E}, [](auto& s) { hl(s, 0x0BB1); }, 9, 0x0901, 0x0BB0},
    {"MOV M,B with HL 0000h", {0x70}, [](auto& s) { hl(s, 0x0000); }, 9, 0x0901, 0x0BB0},
    {"MVI M with HL FFFFh", {0x36, 0x12}, [](auto& s) { hl(s, 0xFFFF); }, 9, 0x0901, 0x0BB0},
    {"INR M with HL 07FFh", {0x34}, [](auto& s) { hl(s, 0x07FF); }, 9, 0x0901, 0x0BB0},
    {"ADD M with HL 0BB1h", {0x86}, [](auto& s) { hl(s, 0x0BB1); }, 9, 0x0901, 0x0BB0},
    {"LDA 07FFh (on)", {0x3A, 0xFF, 0x07}, nullptr, 9, 0x0900, 0x0BB0},
    {"STA 0BB1h (on)", {0x32, 0xB1, 0x0B}, nullptr, 9, 0x0900, 0x0BB0},
    {"LHLD 0BB0h: its second byte (on)", {0x2A, 0xB0, 0x0B}, nullptr, 9, 0x0900, 0x0BB0},
    {"SHLD 07FFh (on)", {0x22, 0xFF, 0x07}, nullptr, 9, 0x0900, 0x0BB0},
    {"STAX B with BC 0BB1h (on)",
     {0x02},
     [](auto& s) { s.RegB = 0x0B, s.RegC = 0xB1; },
     9,
     0x0900,
     0x0BB0},
    {"LDAX D with DE 0000h (on)", {0x1A}, nullptr, 9, 0x0900, 0x0BB0},
    {"JMP 07FFh (on)", {0xC3, 0xFF, 0x07}, nullptr, 9, 0x0900, 0x0BB0},
    {"JZ 0BB1h not taken (+1)", {0xCA, 0xB1, 0x0B}, nullptr, 9, 0x0901, 0x0BB0},
    {"CALL 07FFh before its push (on)", {0xCD, 0xFF, 0x07}, nullptr, 9, 0x0900, 0x0BB0},
    {"CNZ 07FFh after its push (on)", {0xC4, 0xFF, 0x07}, nullptr, 9, 0x0900, 0x0BAE},
    {"RST 3 to 0700h after its push (on)",
     {0xDF},
     [](auto& s) { s.AdrRST[3] = 0x0700; },
     9,
     0x0900,
     0x0BAE},
    {"RET popping 07FFh (on, SP one higher)",
     {0xC9},
     [](auto& s) { sp(s, 0x0BAE), stackWord(s, 0x0BAE, 0x07FF); },
     9,
     0x0900,
     0x0BAF},
    {"LXI SP,0BB1h (+1)", {0x31, 0xB1, 0x0B}, nullptr, 9, 0x0901, 0x0BB0},

    // targets in the stack area: error 11
    {"JNZ into the stack with Z = 1 (on)",
     {0xC2, 0x00, 0x0A},
     [](auto& s) { sp(s, 0x0A00), s.RegF = 0x42; },
     11,
     0x0900,
     0x0A00},
    {"JMP to SP (on)", {0xC3, 0x00, 0x0A}, [](auto& s) { sp(s, 0x0A00); }, 11, 0x0900, 0x0A00},
    {"CALL to the new SP, after its push (on)",
     {0xCD, 0xFE, 0x09},
     [](auto& s) { sp(s, 0x0A00); },
     11,
     0x0900,
     0x09FE},
    {"CC into the stack, taken (on)",
     {0xDC, 0xFF, 0x09},
     [](auto& s) { sp(s, 0x0A00), s.RegF = 0x03; },
     11,
     0x0900,
     0x09FE},
    {"RST 2 to SP, after its push (on)",
     {0xD7},
     [](auto& s) { sp(s, 0x0A00), s.AdrRST[2] = 0x0A00; },
     11,
     0x0900,
     0x09FE},
    {"RST 4 returning onto SP (on)", {0xE7}, [](auto& s) { sp(s, 0x0903); }, 11, 0x0900, 0x0901},
    {"RET popping SP (on, SP one higher)",
     {0xC9},
     [](auto& s) { sp(s, 0x0BAE), stackWord(s, 0x0BAE, 0x0BAF); },
     11,
     0x0900,
     0x0BAF},

    // stack pointer limits: error 12
    {"SPHL above 0BB0h (+1)", {0xF9}, [](auto& s) { hl(s, 0x0BB1); }, 12, 0x0901, 0x0BB0},
    {"SPHL onto PC (+1)", {0xF9}, [](auto& s) { hl(s, 0x0900); }, 12, 0x0901, 0x0BB0},
    {"LXI SP onto PC (on)", {0x31, 0x00, 0x09}, nullptr, 12, 0x0900, 0x0BB0},
    {"INX SP at 0BB0h (on)", {0x33}, nullptr, 12, 0x0900, 0x0BB0},
    {"DCX SP at PC+1 (on)", {0x3B}, [](auto& s) { sp(s, 0x0901); }, 12, 0x0900, 0x0901},

    // popping an empty stack: error 13
    {"RET with SP 0BAFh (on)", {0xC9}, [](auto& s) { sp(s, 0x0BAF); }, 13, 0x0900, 0x0BAF},
    {"RNZ with SP 0BB0h, taken (on)", {0xC0}, nullptr, 13, 0x0900, 0x0BB0},
    {"POP B with SP 0BAFh (+1)", {0xC1}, [](auto& s) { sp(s, 0x0BAF); }, 13, 0x0901, 0x0BAF},
    {"POP PSW with SP 0BB0h (+1)", {0xF1}, nullptr, 13, 0x0901, 0x0BB0},
    {"XTHL with SP 0BAFh (+1)", {0xE3}, [](auto& s) { sp(s, 0x0BAF); }, 13, 0x0901, 0x0BAF},

    // PCHL outside the program area: error 14
    {"PCHL below RAM (+1)", {0xE9}, [](auto& s) { hl(s, 0x07FF); }, 14, 0x0901, 0x0BB0},
    {"PCHL onto SP (+1)",
     {0xE9},
     [](auto& s) { sp(s, 0x0A00), hl(s, 0x0A00); },
     14,
     0x0901,
     0x0A00},

    // no room for a push: error 15
    {"PUSH B with SP = PC+2 (+1)", {0xC5}, [](auto& s) { sp(s, 0x0902); }, 15, 0x0901, 0x0902},
    {"PUSH PSW with SP = PC+2 (+1)", {0xF5}, [](auto& s) { sp(s, 0x0902); }, 15, 0x0901, 0x0902},
    {"RST 2 with SP = PC+2 (on)", {0xD7}, [](auto& s) { sp(s, 0x0902); }, 15, 0x0900, 0x0902},
};

// GoogleTest finds this by argument-dependent lookup, so it has to stay in the namespace of
// ErrorCase; without it a failing row is printed as raw bytes.
void PrintTo(const ErrorCase& c, std::ostream* os) { *os << c.what; }

// WithParamInterface adds only the parameter. TestWithParam would bring in a second Test base
// beside the one InterpreterTest already has.
class RunTimeErrorTest : public InterpreterTest, public ::testing::WithParamInterface<ErrorCase> {};

TEST_P(RunTimeErrorTest, ReportedAtTheInstructionAndStopsTheRun) {
    const ErrorCase& c = GetParam();
    state.RegPC = 0x0900;
    std::uint16_t at = 0x0900;
    for (std::uint8_t b : c.code) state.Ram.write(ramIndex(at++), b);
    if (c.setup) c.setup(state);
    // Copied after the setup, so the later comparisons show what the instruction changed and not
    // what the row arranged.
    const ModelState before = state;

    // Marks a free run, in which the error has to stop the run; in a step it does not.
    state.Running = true;
    interp.ExecCom();
    // The whole list is compared, so a second error from the same instruction would fail. The
    // address is that of the opcode even where PC has moved on, as in LXI H, which leaves PC at
    // 0901h.
    EXPECT_EQ(errors(), (Lines{errorAt(c.error, 0x0900)}));
    EXPECT_FALSE(state.Running);
    // Compared as hex text so that a failure prints addresses in the form the table uses.
    EXPECT_EQ(wordToHex(state.RegPC), wordToHex(c.pcAfter));
    EXPECT_EQ(wordToHex(state.RegSP), wordToHex(c.spAfter));
    // The failed operation changes no register; only a push made before the error stays.
    EXPECT_EQ(state.RegA, before.RegA);
    EXPECT_EQ(state.RegF, before.RegF);
    EXPECT_EQ(pairHL(state), pairHL(before));
    EXPECT_EQ(pairBC(state), pairBC(before));
    // True only for rows that pushed before failing. A failed RET ends one higher instead, and the
    // other rows keep their SP.
    if (c.spAfter == before.RegSP - 2) {
        // The pushed word is put together low byte first and must be the address after the
        // instruction: 0903h for the three-byte CALL, 0901h for a one-byte RST.
        EXPECT_EQ(ramAt(c.spAfter) | ramAt(c.spAfter + 1) << 8, 0x0900 + c.code.size())
            << "the return address stays pushed";
    }
}

INSTANTIATE_TEST_SUITE_P(Table, RunTimeErrorTest, ::testing::ValuesIn(kCases),
                         [](const auto& info) { return caseName(info.param.what); });

using RunTimeErrorExtras = InterpreterTest;

// RET fails with PC still on it, so the epilogue shows the cell at 0900h on the bus. The only
// StopRun comes last, after the events, which means that the error itself sent none.
TEST_F(RunTimeErrorExtras, InAStepTheErrorDoesNotStopButTheEpilogueEndsTheStep) {
    state.RegPC = 0x0900;
    place(0x0900, {0xC9});  // RET on an empty stack
    step();
    EXPECT_EQ(host.take(),
              (Lines{"Error " + *errorLine(ErrStackEmpty, 0x0900), "SetPC scroll", "ReWriteForm",
                     "Bus MemR 0900 C9", "ProcessMessages", "StopRun"}));
    EXPECT_FALSE(state.StepMode);
}

// RET takes the word 07FFh from 0BAEh, is refused that target and leaves SP one higher, at 0BAFh.
// The display has to be told of this move although the instruction failed, hence exactly one
// SetSP.
TEST_F(RunTimeErrorExtras, AFailedReturnShowsTheStackPointerItLeaves) {
    state.RegSP = 0x0BAE;
    place(0x0BAE, {0xFF, 0x07});  // a return address outside RAM
    place(0x0800, {0xC9});        // RET
    runFree();
    EXPECT_EQ(state.RegSP, 0x0BAF);
    EXPECT_EQ(host.linesStartingWith("SetSP"), (Lines{"SetSP"}));  // the marker follows SP
}

// The first StopRun follows the error line directly, before the registers are refreshed. PCHL has
// already moved PC to 0801h, so the error names 0800h while the bus line shows 0801h.
TEST_F(RunTimeErrorExtras, TheErrorStopsAtOnceAndTheEpilogueStillRuns) {
    place(0x0800, {0xE9});  // PCHL with HL = 0000h
    // Set on the address where the failed PCHL leaves PC, so that the epilogue meets a breakpoint
    // in a run that has already been stopped.
    host.setBreakpoint(0x0801);
    runFree();
    // Stopped by the error, then again by the breakpoint: harmless.
    EXPECT_EQ(host.take(),
              (Lines{"Error " + *errorLine(ErrSetPC, 0x0800), "StopRun", "SetPC scroll",
                     "ReWriteForm", "Bus MemR 0801 00", "ProcessMessages", "StopRun"}));
}

}  // namespace
}  // namespace standsim::testing
