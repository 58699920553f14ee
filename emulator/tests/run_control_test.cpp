// Step, Run, Stop and Reset over the fake opcode table: what the user sees after each, the run
// worker's hand-offs, and the rules that keep one instruction at a time. A run in slices (where
// hand-offs cost thread switches) shows the same as a run of one instruction to a hand-off.

#include "shell_fixture.h"
#include "texts.h"

namespace emulator {
namespace {

using testing::Gate;
using testing::insideInstruction;
using Shell = testing::ShellTest;

TEST_F(Shell, OpeningResetsPcAndFlagsOnly) {
    state.pc = 0x1234, state.f = 0xFF, state.a = 0x42, state.sp = 0x2000;
    memory[0x2000] = 0x9A;
    cpustate::storeRunning(state, 1);
    view.lines.clear();
    shell.open(&window);
    EXPECT_EQ(view.lines, (std::vector<std::string>{
                              "registers PC=0000 SP=2000 A=42 F=00000010 M=00",
                              "memory 0000 00 00 00",
                          }));
    EXPECT_EQ(cpustate::loadRunning(state), 0u);
}

TEST_F(Shell, StepExecutesOneInstructionThenRefreshes) {
    load(0, {0x3C,    // INR A
             0x3C,    // INR A
             0x76});  // HLT
    cpustate::storeRunning(state, 1);
    for (int i = 0; i < 3; ++i) shell.step();
    // Run and Step are unavailable while the instruction is under way.
    EXPECT_EQ(view.lines, (std::vector<std::string>{
                              "running 1",
                              "running 0",
                              "registers PC=0001 SP=0000 A=01 F=00000010 M=3C",
                              "memory 0000 3C 3C 76",
                              "running 1",
                              "running 0",
                              "registers PC=0002 SP=0000 A=02 F=00000010 M=76",
                              "memory 0000 3C 3C 76",
                              "running 1",
                              "running 0",
                              "registers PC=0003 SP=0000 A=02 F=00000010 M=00",
                              "memory 0000 3C 3C 76",
                          }));
    EXPECT_EQ(cpustate::loadRunning(state), 0u);  // HLT cleared it; no run started
    EXPECT_TRUE(messages.shown().empty());
}

TEST_F(Shell, StepWrapsPcAtTheTopOfMemory) {
    state.pc = 0xFFFF;
    shell.step();  // NOP
    EXPECT_EQ(state.pc, 0x0000);
}

TEST_F(Shell, AStepThatFailsTellsSoInABoxOwnedByTheDialogAndStillRefreshes) {
    load(0, {0x08});  // no entry point
    shell.step();
    const auto shown = messages.shown();
    ASSERT_EQ(shown.size(), 1u);
    EXPECT_EQ(shown[0].text, texts::kStepFailed);
    EXPECT_EQ(shown[0].caption, texts::kCaptionError);
    EXPECT_EQ(shown[0].icon, platform::MessageIcon::Information);
    EXPECT_EQ(shown[0].owner, &window);
    EXPECT_EQ(view.only("registers").size(), 1u);
    EXPECT_EQ(view.only("memory").size(), 1u);
}

TEST_F(Shell, RunShowsTheRegistersAfterEveryInstructionAndTheMemoryAtTheEnd) {
    load(0, {0x3C, 0x3C, 0x3C,  // INR A three times
             0x76});            // HLT
    ASSERT_TRUE(shell.run());
    EXPECT_EQ(view.lines, std::vector<std::string>{"running 1"});
    deliverUntilStopped();
    EXPECT_EQ(view.lines, (std::vector<std::string>{
                              "running 1",
                              "registers PC=0001 SP=0000 A=01 F=00000010 M=3C",
                              "registers PC=0002 SP=0000 A=02 F=00000010 M=3C",
                              "registers PC=0003 SP=0000 A=03 F=00000010 M=76",
                              "registers PC=0004 SP=0000 A=03 F=00000010 M=00",
                              "registers PC=0004 SP=0000 A=03 F=00000010 M=00",
                              "memory 0000 3C 3C 3C",
                              "running 0",
                          }));
    EXPECT_EQ(cpustate::loadRunning(state), 0u);
}

TEST_F(Shell, RunOnHltStopsAtOnceWithPcOneFurther) {
    load(0x10, {0x76});
    state.pc = 0x10;
    ASSERT_TRUE(shell.run());
    deliverUntilStopped();
    EXPECT_EQ(state.pc, 0x11);
    EXPECT_EQ(view.lines.back(), "running 0");
}

TEST_F(Shell, RunGoesOnPastTheTopOfMemoryUntilStopped) {
    state.pc = 0xFFF0;  // NOPs everywhere
    ASSERT_TRUE(shell.run());
    deliverUntil([&] { return view.has("registers PC=0005 SP=0000 A=00 F=00000010 M=00"); });
    shell.stop();
    deliverUntilStopped();
    EXPECT_EQ(view.lines.back(), "running 0");
}

// The run controls come back only with the worker's own final Stop, so two workers can never
// run on one record.
TEST_F(Shell, AfterStopRunAndStepWaitForTheWorkersEnd) {
    load(0, {0xC3, 0x00, 0x00});  // JMP 0000
    ASSERT_TRUE(shell.run());
    handoff.waitAndDeliver();
    shell.stop();
    EXPECT_EQ(cpustate::loadRunning(state), 0u);
    EXPECT_FALSE(view.has("running 0"));
    EXPECT_FALSE(shell.run());
    const auto stepsBefore = view.only("registers").size();
    shell.step();
    EXPECT_EQ(view.only("registers").size(), stepsBefore);  // refused: nothing executed
    deliverUntilStopped();
    EXPECT_EQ(view.lines.back(), "running 0");
    EXPECT_TRUE(shell.run());  // a new run once the old worker has ended
    shell.stop();
    deliverUntilStopped();
}

TEST_F(Shell, StopWithoutARunRefreshesAndEnablesTheControls) {
    shell.stop();
    shell.stop();
    EXPECT_EQ(view.lines, (std::vector<std::string>{
                              "registers PC=0000 SP=0000 A=00 F=00000010 M=00",
                              "memory 0000 00 00 00",
                              "running 0",
                              "registers PC=0000 SP=0000 A=00 F=00000010 M=00",
                              "memory 0000 00 00 00",
                              "running 0",
                          }));
}

TEST_F(Shell, ResetDuringARunEndsItWithPcAndFlagsResetOnly) {
    load(0, {0x3C, 0xC3, 0x00, 0x00});  // loop: INR A; JMP loop
    state.sp = 0x4321, state.b = 0x77;
    memory[0x4321] = 0x5E;
    state.f = 0xD7;
    ASSERT_TRUE(shell.run());
    for (int i = 0; i < 5; ++i) handoff.waitAndDeliver();
    shell.reset();
    deliverUntilStopped();
    EXPECT_EQ(state.pc, 0x0000);
    EXPECT_EQ(state.f, 0x02);
    EXPECT_NE(state.a, 0x00);  // A counted on and stays
    EXPECT_EQ(state.sp, 0x4321);
    EXPECT_EQ(state.b, 0x77);
    EXPECT_EQ(memory[0x4321], 0x5E);
    EXPECT_EQ(view.lines.back(), "running 0");
    EXPECT_EQ(view.only("registers").back().substr(0, 24), "registers PC=0000 SP=432");
}

TEST_F(Shell, AFailingInstructionEndsTheRunWithAnOwnerlessBox) {
    load(0, {0x3C, 0x08});  // INR A, then an opcode without entry point
    ASSERT_TRUE(shell.run());
    deliverUntilStopped();
    const auto shown = messages.shown();
    ASSERT_EQ(shown.size(), 1u);
    EXPECT_EQ(shown[0].text, texts::kRunFailed);
    EXPECT_EQ(shown[0].caption, texts::kCaptionError);
    EXPECT_EQ(shown[0].icon, platform::MessageIcon::None);
    EXPECT_EQ(shown[0].owner, nullptr);
    EXPECT_EQ(state.pc, 0x0001);
    EXPECT_EQ(view.lines.back(), "running 0");
}

// While the worker is inside an instruction (an instruction's box is open, say), Stop and Reset
// still work: the run flag drops at once, and what touches the record waits for the instruction
// to end.
TEST_F(Shell, StopAndResetWorkWhileTheWorkerIsInsideAnInstruction) {
    load(0, {0x3C, 0xE3, 0x3C});  // INR A; WAIT; INR A
    Gate::instance().close();
    ASSERT_TRUE(shell.run());
    handoff.waitAndDeliver();  // after INR A
    ASSERT_TRUE(Gate::instance().waitUntilEntered());
    shell.reset();
    EXPECT_EQ(cpustate::loadRunning(state), 0u);
    EXPECT_EQ(state.pc, 0x0001);  // not yet: the instruction is under way
    shell.scroll(ScrollCode::LineDown);
    EXPECT_EQ(view.lines.back(), "scroll 1");  // the bar moves at once, the rows wait
    Gate::instance().open();
    deliverUntilStopped();
    EXPECT_EQ(state.pc, 0x0000);
    EXPECT_EQ(state.a, 0x01);  // the run ended after WAIT: the second INR A never ran
    EXPECT_TRUE(view.has("memory 0010 00 00 00"));
    EXPECT_EQ(view.lines.back(), "running 0");
}

// Window events also run inside a Step's instruction (its box runs the event loop): commands
// given there are refused or wait for the instruction's end.
TEST_F(Shell, CommandsGivenInsideAStepsInstructionWaitOrAreRefused) {
    load(5, {0xE7, 0x3C});  // HOOK; INR A
    state.pc = 5;
    bool runStarted = true;
    int pcSeenAfterReset = -1;
    insideInstruction = [&] {
        runStarted = shell.run();
        shell.step();  // refused: INR A must not run inside HOOK
        shell.reset();
        pcSeenAfterReset = state.pc;
    };
    shell.step();
    EXPECT_FALSE(runStarted);
    EXPECT_EQ(pcSeenAfterReset, 5);  // the reset waited for HOOK's end...
    EXPECT_EQ(state.pc, 0x0000);     // ...and came after HOOK's pc + 1
    EXPECT_EQ(state.a, 0x00);
}

// While a Step's instruction is under way (its box is open), Run and Step stay shown
// unavailable, whatever Stop and Reset given meanwhile do; they come back once it has ended.
TEST_F(Shell, RunAndStepStayUnavailableUntilAStepsInstructionHasEnded) {
    load(0, {0xE7});  // HOOK
    const auto shown = [&] {
        const auto states = view.only("running");
        return states.empty() ? std::string("never shown") : states.back();
    };
    std::vector<std::string> shownInside;
    insideInstruction = [&] {
        shownInside.push_back(shown());
        for (const auto& command : {&EmulatorShell::stop, &EmulatorShell::reset}) {
            (shell.*command)();
            shownInside.push_back(shown());
        }
    };
    shell.step();
    EXPECT_EQ(shownInside, (std::vector<std::string>{"running 1", "running 1", "running 1"}));
    EXPECT_EQ(shown(), "running 0");
    EXPECT_EQ(state.pc, 0x0000);  // the reset came after the instruction's end
}

TEST_F(Shell, ExitWaitsForTheWorkersEnd) {
    load(0, {0xC3, 0x00, 0x00});  // JMP 0000
    ASSERT_TRUE(shell.run());
    handoff.waitAndDeliver();
    shell.exit();
    EXPECT_EQ(cpustate::loadRunning(state), 0u);
    EXPECT_FALSE(view.has("end"));
    EXPECT_FALSE(shell.run());  // no new run once the program is ending
    deliverUntilStopped();
    EXPECT_EQ(view.lines.back(), "end");
}

TEST_F(Shell, ExitWithoutARunEndsAtOnce) {
    shell.exit();
    EXPECT_EQ(view.lines, std::vector<std::string>{"end"});
}

TEST_F(Shell, ShutdownLeavesARunThatIsStillGoing) {
    load(0, {0xC3, 0x00, 0x00});
    ASSERT_TRUE(shell.run());
    handoff.waitAndDeliver();
    shell.shutdown();
    EXPECT_FALSE(shell.isRunning());
    EXPECT_EQ(cpustate::loadRunning(state), 0u);
}

// The same runs with one instruction to a hand-off and with slices that the GUI thread
// executes itself: the same refreshes in the same order, the same end, far fewer hand-offs.
class ShellShapes : public testing::ShellTest, public ::testing::WithParamInterface<bool> {
public:
    ShellShapes() : ShellTest(GetParam()) {}
};

TEST_P(ShellShapes, RunShowsTheSameWhateverTheHandoffCarries) {
    struct Case {
        const char* name;
        std::initializer_list<std::uint8_t> program;
        std::vector<std::string> lines;
        std::size_t boxes;
    };
    const Case cases[] = {
        {"three instructions to HLT",
         {0x3C, 0x3C, 0x3C, 0x76},  // INR A three times; HLT
         {"running 1", "registers PC=0001 SP=0000 A=01 F=00000010 M=3C",
          "registers PC=0002 SP=0000 A=02 F=00000010 M=3C",
          "registers PC=0003 SP=0000 A=03 F=00000010 M=76",
          "registers PC=0004 SP=0000 A=03 F=00000010 M=00",
          "registers PC=0004 SP=0000 A=03 F=00000010 M=00", "memory 0000 3C 3C 3C", "running 0"},
         0},
        {"a failing instruction",
         {0x3C, 0x08},  // INR A; an opcode without entry point
         {"running 1", "registers PC=0001 SP=0000 A=01 F=00000010 M=08",
          "registers PC=0001 SP=0000 A=01 F=00000010 M=08", "memory 0000 3C 08 00",
          "running 0"},
         1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        std::fill(memory.begin(), memory.end(), 0);
        load(0, c.program);
        state.a = 0;
        shell.reset();
        view.lines.clear();
        messages.clear();
        ASSERT_TRUE(shell.run());
        deliverUntilStopped();
        EXPECT_EQ(view.lines, c.lines);
        EXPECT_EQ(messages.shown().size(), c.boxes);
    }
}

TEST_P(ShellShapes, ALongRunTakesAHandoffPerInstructionOrPerSlice) {
    state.pc = 0x0100;  // NOPs up to the HLT at 0500h
    memory[0x0500] = 0x76;
    ASSERT_TRUE(shell.run());
    deliverUntilStopped();
    EXPECT_EQ(state.pc, 0x0501);
    EXPECT_EQ(view.only("registers").size(), 0x0401u + 1);  // each instruction, then Stop's
    if (GetParam())
        EXPECT_GE(handoff.delivered(), 0x0401);
    else
        EXPECT_LE(handoff.delivered(), 0x0401 / 10);
}

INSTANTIATE_TEST_SUITE_P(Handoffs, ShellShapes, ::testing::Bool(),
                         [](const ::testing::TestParamInfo<bool>& info) {
                             return info.param ? "OneInstructionEach" : "Slices";
                         });

TEST_F(Shell, ScrollMovesTheBarAndTheRows) {
    memory[0x0070] = 0xAB;
    shell.scroll(ScrollCode::PageDown);
    shell.scroll(ScrollCode::ThumbTrack, 4089);
    shell.scroll(ScrollCode::LineDown);
    EXPECT_EQ(view.lines, (std::vector<std::string>{
                              "scroll 7",
                              "memory 0070 AB 00 00",
                              "scroll 4089",
                              "memory FF90 00 00 00",
                              "scroll 4089",
                              "memory FF90 00 00 00",
                          }));
    EXPECT_EQ(shell.memoryRow(), 4089);
}

}  // namespace
}  // namespace emulator
