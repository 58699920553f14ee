// Machine-cycle mode: each memory and port access shows its bus cycle and waits for the next
// press; views are refreshed between cycles; the epilogue shows the next fetch and ends the run.
// Each press is one "wait" line answered by the user's next Machine-cycle command.

#include "interpreter_fixture.h"
#include "model_state.h"

#include <functional>
#include <vector>

namespace standsim::testing {
namespace {

// One row of the table: the stand starts fresh with PC at 0800h and SP at 0BB0h, the bytes go in,
// setup adjusts the state, and one instruction runs. The recorded lines are compared whole and in
// order, so an extra, lost or swapped refresh fails the row just as a wrong bus cycle does.
struct CycleCase {
    const char* what;
    std::vector<std::uint8_t> code;  // at 0800h
    // Runs after the code is in RAM. A row that needs nothing but the start-up values passes
    // nullptr, which leaves the function empty and makes the test skip the call.
    std::function<void(ModelState&)> setup;
    Lines lines;  // everything the instruction shows, up to the end of the run
};

// The end of every case: the epilogue's refreshes, the fetch of the next opcode, the stop.
Lines ending(const char* pcLine, std::string fetch) {
    // No "wait" follows this fetch, so it needs no press. The fetch text is the address after the
    // instruction and the byte found there: 00 from cleared RAM, or 3C in the IN row, which places
    // that byte at 0802h to make the fetch recognizable.
    return {pcLine, "ReWriteForm", "Bus MemR " + fetch, "ProcessMessages", "StopRun"};
}
// Takes the left list by value, so the append works on a copy and a row can join its own cycles to
// the shared ending in one expression.
Lines operator+(Lines a, const Lines& b) {
    a.insert(a.end(), b.begin(), b.end());
    return a;
}

// With SP at 0BB0h a push stores the high byte at 0BAFh and then the low byte at 0BAEh: PUSH B
// with BC = 1234h shows 12 first and 34 second. SetSP follows each of the two writes, while
// ReWriteForm stands between them and not after the second, because the ending brings its own.
const CycleCase kCases[] = {
    {"PUSH B",
     {0xC5},
     [](auto& s) { s.RegB = 0x12, s.RegC = 0x34; },
     Lines{"Bus MemW 0BAF 12", "wait", "ShowMemCell 0BAF=12", "SetSP", "ReWriteForm",
           "Bus MemW 0BAE 34", "wait", "ShowMemCell 0BAE=34", "SetSP"} +
         ending("SetPC scroll", "0801 00")},
    {"IN 06h",
     {0xDB, 0x06, 0x3C},
     [](auto& s) { s.InPorts[0x06] = 0x0E; },
     Lines{"Bus MemR 0801 06", "wait", "Bus IOR 0006 0E", "wait", "SetInPorts 06=FF"} +
         ending("SetPC scroll", "0802 3C")},
    {"OUT 07h",
     {0xD3, 0x07},
     [](auto& s) { s.RegA = 0xFE; },
     Lines{"Bus MemR 0801 07", "wait", "Bus IOW 0007 FE", "wait", "SetOutPorts 07=FE"} +
         ending("SetPC scroll", "0802 00")},
    {"MVI M",
     {0x36, 0x5A},
     [](auto& s) { s.RegH = 0x0A, s.RegL = 0x00; },
     Lines{"Bus MemR 0801 5A", "wait", "Bus MemW 0A00 5A", "wait", "ShowMemCell 0A00=5A"} +
         ending("SetPC scroll", "0802 00")},
    {"LXI H refreshes the registers between its bytes",
     {0x21, 0x34, 0x12},
     nullptr,
     Lines{"Bus MemR 0801 34", "wait", "ReWriteForm", "Bus MemR 0802 12", "wait"} +
         ending("SetPC scroll", "0803 00")},
    {"LXI SP does not",
     {0x31, 0x00, 0x0A},
     nullptr,
     Lines{"Bus MemR 0801 00", "wait", "Bus MemR 0802 0A", "wait", "SetSP"} +
         ending("SetPC scroll", "0803 00")},
    {"INR M",
     {0x34},
     [](auto& s) { s.RegH = 0x0A, s.RegL = 0x00, s.Ram.write(ramIndex(0x0A00), 0x41); },
     Lines{"Bus MemR 0A00 41", "wait", "ReWriteForm", "Bus MemW 0A00 42", "wait",
           "ShowMemCell 0A00=42"} +
         ending("SetPC scroll", "0801 00")},
    {"LHLD",
     {0x2A, 0x00, 0x0A},
     [](auto& s) { s.Ram.write(ramIndex(0x0A00), 0x11), s.Ram.write(ramIndex(0x0A01), 0x22); },
     Lines{"Bus MemR 0801 00", "wait", "Bus MemR 0802 0A", "wait", "Bus MemR 0A00 11", "wait",
           "ReWriteForm", "Bus MemR 0A01 22", "wait"} +
         ending("SetPC scroll", "0803 00")},
    {"SHLD",
     {0x22, 0x00, 0x0A},
     [](auto& s) { s.RegH = 0x22, s.RegL = 0x11; },
     Lines{"Bus MemR 0801 00", "wait", "Bus MemR 0802 0A", "wait", "Bus MemW 0A00 11", "wait",
           "ShowMemCell 0A00=11", "Bus MemW 0A01 22", "wait", "ShowMemCell 0A01=22"} +
         ending("SetPC scroll", "0803 00")},
    {"CALL",
     {0xCD, 0x10, 0x08},
     nullptr,
     Lines{"Bus MemR 0801 10", "wait", "Bus MemR 0802 08", "wait", "Bus MemW 0BAF 08", "wait",
           "ShowMemCell 0BAF=08", "SetSP", "ReWriteForm", "Bus MemW 0BAE 03", "wait",
           "ShowMemCell 0BAE=03", "SetSP"} +
         ending("SetPC scroll", "0810 00")},
    {"JZ not taken reads its operands",
     {0xCA, 0x10, 0x08},
     nullptr,
     Lines{"Bus MemR 0801 10", "wait", "Bus MemR 0802 08", "wait"} +
         ending("SetPC scroll", "0803 00")},
    {"RET",
     {0xC9},
     [](auto& s) {
         // The return address 0820h lies low byte first, 20h at 0BAEh and 08h at 0BAFh, so the
         // ending must fetch from 0820h and not from the byte after the RET.
         s.RegSP = 0x0BAE, s.Ram.write(ramIndex(0x0BAE), 0x20), s.Ram.write(ramIndex(0x0BAF), 0x08);
     },
     Lines{"Bus MemR 0BAE 20", "wait", "SetSP", "ReWriteForm", "Bus MemR 0BAF 08", "wait",
           "SetSP"} +
         ending("SetPC scroll", "0820 00")},
    {"POP PSW",
     {0xF1},
     [](auto& s) {
         // The flags byte lies at the lower address and is read before A. D7h is a value the 8080
         // flags can hold: all five flags set, bit 1 on, bits 3 and 5 off.
         s.RegSP = 0x0BAE, s.Ram.write(ramIndex(0x0BAE), 0xD7), s.Ram.write(ramIndex(0x0BAF), 0x99);
     },
     Lines{"Bus MemR 0BAE D7", "wait", "SetSP", "ReWriteForm", "Bus MemR 0BAF 99", "wait",
           "SetSP"} +
         ending("SetPC scroll", "0801 00")},
    {"XTHL",
     {0xE3},
     [](auto& s) {
         // The stack holds 1234h and HL holds 0A0Bh. The reads go upwards, 34 then 12, and the
         // writes come back down, 0A to 0BAFh and then 0B to 0BAEh, so SP is shown once on the way
         // up and once on the way down.
         s.RegSP = 0x0BAE, s.RegH = 0x0A, s.RegL = 0x0B, s.Ram.write(ramIndex(0x0BAE), 0x34),
         s.Ram.write(ramIndex(0x0BAF), 0x12);
     },
     Lines{"Bus MemR 0BAE 34", "wait", "SetSP", "ReWriteForm", "Bus MemR 0BAF 12", "wait",
           "ReWriteForm", "Bus MemW 0BAF 0A", "wait", "ShowMemCell 0BAF=0A", "SetSP", "ReWriteForm",
           "Bus MemW 0BAE 0B", "wait", "ShowMemCell 0BAE=0B"} +
         ending("SetPC scroll", "0801 00")},
    {"RST 5 with a return target shows only its push",
     {0xEF},
     nullptr,
     Lines{"Bus MemW 0BAF 08", "wait", "ShowMemCell 0BAF=08", "SetSP", "ReWriteForm",
           "Bus MemW 0BAE 01", "wait", "ShowMemCell 0BAE=01", "SetSP", "SetSP"} +
         ending("SetPC scroll", "0801 00")},
    {"ADD B has no bus cycle", {0x80}, nullptr, ending("SetPC scroll", "0801 00")},
};

// GoogleTest finds this by argument-dependent lookup and prints the description for a failing row.
// Without it the parameter would be dumped as raw bytes.
void PrintTo(const CycleCase& c, std::ostream* os) { *os << c.what; }

// WithParamInterface adds the parameter alone. TestWithParam would bring in a second
// ::testing::Test base beside the one InterpreterTest already has.
class MachineCycleTest : public InterpreterTest, public ::testing::WithParamInterface<CycleCase> {};

// The order matters: code and setup go straight into the state and leave no lines in the host's
// record, and the presses are queued before the instruction starts, because its waits happen
// inside machineCycle().
TEST_P(MachineCycleTest, ShowsEachCycleThenTheNextFetch) {
    const CycleCase& c = GetParam();
    std::uint16_t at = 0x0800;
    // place() takes an initializer_list, which cannot be made from the row's vector, so the bytes
    // are written here one by one.
    for (std::uint8_t b : c.code) state.Ram.write(ramIndex(at++), b);
    if (c.setup) c.setup(state);
    // Eight presses cover the longest rows, which wait four times (LHLD, SHLD, CALL, XTHL). A new
    // row with more than eight cycles needs a higher count.
    for (int i = 0; i < 8; ++i) host.onWait([this] { host.pressMachineCycle(); });
    machineCycle();
    EXPECT_EQ(host.take(), c.lines);
    EXPECT_FALSE(state.StepMode || state.CycleMode || state.Running);
    EXPECT_TRUE(errors().empty());
}

// GoogleTest accepts letters, digits and underscores in these names and requires them to be
// unique. "PUSH B" becomes "PUSHB", so two descriptions must differ in more than blanks or
// punctuation.
INSTANTIATE_TEST_SUITE_P(Table, MachineCycleTest, ::testing::ValuesIn(kCases),
                         [](const auto& info) { return caseName(info.param.what); });

using MachineCycleWaits = InterpreterTest;

TEST_F(MachineCycleWaits, EachPressShowsTheNextCycleOnThePanel) {
    state.RegB = 0x12, state.RegC = 0x34;
    place(0x0800, {0xC5});  // PUSH B
    std::vector<ControlSignals> lampsAtPress;
    auto press = [&] {
        // The lamps are copied before the press, while they still belong to the cycle being waited
        // on.
        lampsAtPress.push_back(state.CtrlBus);
        host.pressMachineCycle();
    };
    host.onWait(press);
    host.onWait(press);
    machineCycle();
    // ASSERT rather than EXPECT, since the next lines index both entries.
    ASSERT_EQ(lampsAtPress.size(), 2u);
    EXPECT_EQ(lampsAtPress[0], (ControlSignals{false, true, false, false, false}));  // MemW
    EXPECT_EQ(lampsAtPress[1], (ControlSignals{false, true, false, false, false}));
    EXPECT_EQ(state.CtrlBus, (ControlSignals{true, false, false, false, false}));  // the fetch
    EXPECT_EQ(state.RegSP, 0x0BAE);
}

// Stop comes in the first of the two write cycles. The push still stores both bytes, so SP and the
// stack stay consistent, but the second write has no bus line and no wait. The first StopRun is
// the user's, the last one belongs to the epilogue.
TEST_F(MachineCycleWaits, StopInAWaitFinishesTheInstructionWithoutFurtherWaits) {
    state.RegB = 0x12, state.RegC = 0x34;
    place(0x0800, {0xC5});                    // PUSH B
    host.onWait([this] { host.StopRun(); });  // the user's Stop
    machineCycle();
    EXPECT_EQ(host.take(), (Lines{"Bus MemW 0BAF 12", "wait", "StopRun", "ShowMemCell 0BAF=12",
                                  "ShowMemCell 0BAE=34", "SetSP", "SetPC scroll", "ReWriteForm",
                                  "Bus MemR 0801 00", "ProcessMessages", "StopRun"}));
    EXPECT_EQ(ramAt(0x0BAE), 0x34);
    EXPECT_EQ(state.RegSP, 0x0BAE);
    EXPECT_FALSE(state.StepMode || state.CycleMode || state.Running);
}

TEST_F(MachineCycleWaits, EditsMadeInAWaitAreSeenByTheNextAccess) {
    state.RegB = 0x12, state.RegC = 0x34;
    place(0x0800, {0xC5});  // PUSH B
    // B is already on the bus during this wait, so changing C can affect the second write alone:
    // it must carry 99 and not the 34 set at the start. An access that took both bytes up front
    // would fail here.
    host.onWait([this] {
        state.RegC = 0x99;  // typed into the registers window during the wait
        host.pressMachineCycle();
    });
    host.onWait([this] { host.pressMachineCycle(); });
    machineCycle();
    EXPECT_EQ(host.linesStartingWith("Bus MemW"), (Lines{"Bus MemW 0BAF 12", "Bus MemW 0BAE 99"}));
    EXPECT_EQ(ramAt(0x0BAE), 0x99);
}

// A processor reset during a wait moves SP under a pop or an exchange to 0BB0h, so the rest of
// the instruction reaches 0BB1h, outside RAM: it reads 00h there and writes nothing.
TEST_F(MachineCycleWaits, ResetInAWaitNeverReachesPastRam) {
    for (std::uint8_t op : {0xC1, 0xE3}) {  // POP B, XTHL
        SCOPED_TRACE(int(op));
        // Both opcodes share one fixture object, so the state is put back by assignment. The host
        // and the interpreter were built on this same object and need no rebuilding.
        state = ModelState{};
        // POP B uses two of the five queued presses. The rest must not answer XTHL's first wait,
        // because the reset has to happen there.
        host.clearEvents();
        state.RegSP = 0x0BAE;
        state.RegH = 0x0A, state.RegL = 0x0B;
        place(0x0BAE, {0x34, 0x12});
        place(0x0BB0, {0x56});
        place(0x0800, {op});
        host.onWait([this] {
            resetProcessor(state, host);
            host.pressMachineCycle();
        });
        for (int i = 0; i < 4; ++i) host.onWait([this] { host.pressMachineCycle(); });
        // Taken after the program and stack bytes are placed, so a difference later can come from
        // the instruction alone.
        const StandRam ramBefore = state.Ram;
        machineCycle();
        // The recording host also fails on any ShowMemCell outside RAM.
        EXPECT_TRUE(errors().empty());
        if (op == 0xC1) {
            EXPECT_EQ(pairBC(state), 0x0056);  // C from 0BB0h, B from beyond RAM: 00h
            EXPECT_EQ(state.Ram, ramBefore);
        } else {
            EXPECT_EQ(pairHL(state), 0x0056);
            EXPECT_EQ(ramAt(0x0BB0), 0x0B);  // L from before the exchange; 0BB1h does not exist
        }
        // The reset puts PC back to 0800h in the middle of the instruction, and finishing the
        // one-byte instruction still leaves it at 0801h.
        EXPECT_EQ(state.RegPC, 0x0801);
        host.take();
    }
}

}  // namespace
}  // namespace standsim::testing
