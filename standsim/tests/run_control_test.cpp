// Run, Step, Machine cycle and Stop with a real pacing thread: the test's own thread stands for
// the window thread and delivers the thread's hand-offs. The controls a run locks, the two-stage
// Stop, refused second starts and the end of the threads.

#include "handoff.h"
#include "interpreter.h"
#include "message_service.h"
#include "model_state.h"
#include "recording_host.h"
#include "run_control.h"

#include <gtest/gtest.h>

#include <sys/resource.h>
#include <sched.h>
#include <unistd.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <initializer_list>
#include <iterator>
#include <map>
#include <sstream>
#include <string>
#include <thread>

namespace standsim::testing {
namespace {

// The main window as the run control sees it.
class RecordingView : public RunView {
public:
    void setControlEnabled(std::string_view name, bool enabled) override {
        enabledState[std::string(name)] = enabled;
    }
    void setEditorReadOnly(bool readOnly) override { editorReadOnly = readOnly; }
    void hideErrorPane() override { ++paneHidden; }
    void showFrontPanel() override { ++panelShown; }
    int TrackBarPosition() const override { return trackBar; }

    bool enabled(const std::string& name) const { return enabledState.at(name); }

    std::map<std::string, bool> enabledState;
    bool editorReadOnly = false;
    int trackBar = 1;
    int paneHidden = 0;
    int panelShown = 0;
};

// Stop goes to the run control, exactly as the window's Stop button does.
class RunHost : public RecordingHost {
public:
    using RecordingHost::RecordingHost;
    void StopRun() override {
        ++stops;
        runs->Stop1Click();
    }
    void note(std::string line) { record(std::move(line)); }
    RunControl* runs = nullptr;
    int stops = 0;
};

// The stand's model with its run control over a queued hand-off, whose calls count as cheap
// (one instruction to a hand-off) or not (a slice of them).
struct RunRig {
    explicit RunRig(bool cheapCalls = true) : handoff(cheapCalls) {
        host.runs = &runs;
        // The state after a program was opened: every run control usable.
        for (const ControlLock& row : runLocks()) view.enabledState[std::string(row.name)] = true;
        view.enabledState["SBttnStop"] = view.enabledState["Stop1"] = false;
    }
    ~RunRig() { runs.waitForThreads(); }

    void place(std::uint16_t address, std::initializer_list<std::uint8_t> bytes) {
        for (std::uint8_t b : bytes) state.Ram.write(ramIndex(address++), b);
    }
    // Delivers the pacing thread's hand-offs until the run has ended and its thread is gone.
    void deliverUntilStopped() {
        for (int i = 0; i < 100000 && runs.runActive(); ++i) handoff.waitAndDeliver(2000);
        ASSERT_FALSE(runs.runActive()) << "the run did not end";
        runs.waitForThreads();
    }
    int instructions() const {  // each instruction refreshes the registers window once
        int n = 0;
        for (const auto& line : host.lines()) n += line == "ReWriteForm";
        return n;
    }
    void expectUnlocked() {
        for (const ControlLock& row : runLocks())
            EXPECT_EQ(view.enabled(std::string(row.name)), row.afterStop == Lock::On) << row.name;
        EXPECT_FALSE(view.editorReadOnly);
        EXPECT_FALSE(state.Running || state.StepMode || state.CycleMode);
    }

    ModelState state;
    RunHost host{state};
    RecordingView view;
    platform::ScriptedMessages messages;
    platform::QueuedHandoff handoff;
    Interpreter interp{state, host, messages};
    RunControl runs{state, host, view, interp, handoff};
};

class RunControlTest : public ::testing::Test, protected RunRig {};

// The nice value of the process's threads other than the caller's (the pacing thread's, while
// it is the only other one); -100 when there is none.
int otherThreadsNice() {
    int nice = -100;
    for (const auto& task : std::filesystem::directory_iterator("/proc/self/task")) {
        if (task.path().filename() == std::to_string(gettid())) continue;
        std::ifstream stat(task.path() / "stat");
        std::string text((std::istreambuf_iterator<char>(stat)), {});
        // The fields after the command's closing parenthesis; the nice value is the 19th field.
        std::istringstream fields(text.substr(text.rfind(')') + 2));
        std::string field;
        for (int i = 3; i <= 19 && fields >> field; ++i) {
        }
        nice = std::stoi(field);
    }
    return nice;
}

TEST_F(RunControlTest, FreeRunLocksRunsToHltAndUnlocks) {
    place(0x0800, {0x3E, 0x05,                       // MVI A,05h
                   0x3C,                             // INR A
                   0x76});                           // HLT
    state.InPorts[state.StandPorts.KbdPort] = 0x31;  // a key pressed before Run is not seen
    runs.Run2Click();

    EXPECT_TRUE(runs.runActive());
    EXPECT_EQ(state.InPorts[state.StandPorts.KbdPort], 0xFF);
    EXPECT_EQ(host.lines().front(), "SetInPorts 06=FF");
    EXPECT_EQ(host.linesStartingWith("Bus None"), (Lines{"Bus None 0000 00"}));
    EXPECT_EQ(view.paneHidden, 1);
    EXPECT_TRUE(view.editorReadOnly);
    EXPECT_TRUE(view.enabled("SBttnStop") && view.enabled("Stop1"));
    for (const char* locked : {"SBttnRun", "Run2", "SBttnStep", "StepCom1", "SBttnMCycle", "MCycle",
                               "SBttnExit", "Exit1", "Close1", "Options1", "New1"})
        EXPECT_FALSE(view.enabled(locked)) << locked;

    deliverUntilStopped();
    EXPECT_EQ(state.RegA, 0x06);
    EXPECT_EQ(state.RegPC, 0x0804);  // past the HLT
    EXPECT_EQ(instructions(), 3);
    expectUnlocked();
}

TEST_F(RunControlTest, StepAndMachineCycleRunsKeepMachineCycleAndTheEditorUsable) {
    struct Case {
        const char* name;
        void (RunControl::*start)();
        bool cycleMode;
    };
    for (const Case& c : {Case{"step", &RunControl::StepCom1Click, false},
                          Case{"machine cycle", &RunControl::MCycleClick, true}}) {
        SCOPED_TRACE(c.name);
        state.RegPC = 0x0800;
        place(0x0800, {0x3C, 0x3C});  // INR A; INR A: no bus cycle to wait for
        (runs.*c.start)();
        EXPECT_TRUE(state.StepMode);
        EXPECT_EQ(state.CycleMode, c.cycleMode);
        EXPECT_FALSE(view.editorReadOnly);
        EXPECT_TRUE(view.enabled("SBttnMCycle") && view.enabled("MCycle"));
        EXPECT_FALSE(view.enabled("SBttnRun") || view.enabled("StepCom1"));
        EXPECT_TRUE(view.enabled("SBttnStop"));

        const int before = instructions();
        deliverUntilStopped();
        EXPECT_EQ(instructions() - before, 1);
        EXPECT_EQ(state.RegPC, 0x0801);
        expectUnlocked();
    }
}

TEST_F(RunControlTest, StartCommandsDuringARunStartNothing) {
    place(0x0800, {0xC3, 0x00, 0x08});  // JMP 0800h, forever
    runs.Run2Click();
    runs.Run2Click();
    runs.StepCom1Click();
    runs.MCycleClick();  // shows the panel, starts nothing
    EXPECT_EQ(host.linesStartingWith("SetInPorts").size(), 1u);
    EXPECT_EQ(view.paneHidden, 1);
    EXPECT_EQ(view.panelShown, 1);
    EXPECT_TRUE(state.Running);
    EXPECT_FALSE(state.StepMode || state.CycleMode);

    for (int i = 0; i < 5; ++i) handoff.waitAndDeliver();
    runs.Stop1Click();  // between two instructions, as the user's button does
    deliverUntilStopped();
    EXPECT_EQ(instructions(), 5);  // the hand-off that was on its way did nothing
    expectUnlocked();
}

TEST_F(RunControlTest, MachineCycleInAStepRunStartsNothing) {
    place(0x0800, {0x00});
    runs.StepCom1Click();
    runs.MCycleClick();
    EXPECT_FALSE(state.CycleMode);
    EXPECT_EQ(host.linesStartingWith("SetInPorts").size(), 1u);
    deliverUntilStopped();
    EXPECT_EQ(instructions(), 1);
}

TEST_F(RunControlTest, EachMachineCyclePressAdvancesOneBusCycle) {
    state.RegB = 0x12;
    state.RegC = 0x34;
    place(0x0800, {0xC5});  // PUSH B: two write cycles
    host.onWait([&] { runs.MCycleClick(); });
    host.onWait([&] { runs.MCycleClick(); });
    runs.MCycleClick();
    deliverUntilStopped();

    EXPECT_EQ(host.linesStartingWith("wait").size(), 2u);
    EXPECT_EQ(host.linesStartingWith("Bus MemW"), (Lines{"Bus MemW 0BAF 12", "Bus MemW 0BAE 34"}));
    EXPECT_EQ(state.RegSP, 0x0BAE);
    EXPECT_EQ(view.panelShown, 3);
    expectUnlocked();
}

TEST_F(RunControlTest, StopDuringABusCycleWaitFinishesTheInstructionThenUnlocks) {
    state.RegB = 0x12;
    state.RegC = 0x34;
    place(0x0800, {0xC5});  // PUSH B
    host.onWait([&] {
        runs.Stop1Click();
        // Only the wait is released: the run goes on to the end of its instruction.
        EXPECT_TRUE(runs.runActive());
        EXPECT_TRUE(view.enabled("SBttnStop"));
        EXPECT_FALSE(view.enabled("SBttnRun"));
    });
    runs.MCycleClick();
    deliverUntilStopped();

    EXPECT_EQ(host.linesStartingWith("wait").size(), 1u);
    EXPECT_EQ(state.RegSP, 0x0BAE);  // both bytes pushed, the second without a wait
    EXPECT_EQ(state.Ram.read(ramIndex(0x0BAE)), 0x34);
    EXPECT_EQ(host.stops, 1);  // the epilogue's
    expectUnlocked();
}

TEST_F(RunControlTest, TwoStopsInOneInstructionEndTheRunOnce) {
    // An error in a free run stops it, and the breakpoint on the next row stops it again.
    state.RegH = 0x07;
    state.RegL = 0xFF;
    place(0x0800, {0x7E,    // MOV A,M with HL = 07FFh: error 9
                   0x00});  // NOP, a breakpoint
    host.setBreakpoint(0x0801);
    runs.Run2Click();
    deliverUntilStopped();
    EXPECT_EQ(host.stops, 2);
    EXPECT_EQ(instructions(), 1);
    expectUnlocked();
}

TEST_F(RunControlTest, APacedRunRestsAfterEachInstructionUntilItsClockStatesHavePassed) {
    // Position 7 keeps a clock of 20 Hz: a NOP's four clock states take a fifth of a second.
    place(0x0800, {0x00, 0x00, 0x76});  // NOP; NOP; HLT
    view.trackBar = 7;
    runs.Run2Click();
    handoff.waitAndDeliver(2000);
    EXPECT_EQ(instructions(), 1);
    handoff.waitAndDeliver(50);  // the thread rests meanwhile: no instruction comes
    EXPECT_EQ(instructions(), 1);
    runs.Stop1Click();  // cuts the rest short
    runs.waitForThreads();
    EXPECT_EQ(instructions(), 1);
    expectUnlocked();
}

TEST_F(RunControlTest, StopAmongTheStartsOwnEventsEndsTheRunBeforeItsThread) {
    place(0x0800, {0x3C});
    host.onProcess([&] { runs.Stop1Click(); });
    runs.Run2Click();
    EXPECT_FALSE(runs.runActive());
    handoff.deliverPending();
    EXPECT_EQ(instructions(), 0);
    expectUnlocked();
}

TEST_F(RunControlTest, WaitingForThreadsEndsARunWhoseHandOffIsPending) {
    place(0x0800, {0xC3, 0x00, 0x08});  // JMP 0800h
    runs.Run2Click();
    runs.waitForThreads();  // the thread is blocked in its first hand-off
    EXPECT_FALSE(runs.runActive());
    EXPECT_EQ(instructions(), 0);
    expectUnlocked();
}

TEST_F(RunControlTest, WaitingForThreadsEndsAMachineCycleRunNotYetStarted) {
    place(0x0800, {0xC5});
    runs.MCycleClick();
    runs.waitForThreads();
    EXPECT_FALSE(runs.runActive());
    expectUnlocked();
}

// Where a hand-off costs thread switches (one CPU), each carries a slice of instructions: the
// stand sees the same instructions, epilogues, refreshes and message processing, in the same
// order, as when each hand-off carries one; a breakpoint, HLT and a Stop among the epilogue's
// events end the slice where they end the run.
TEST(RunInSlicesTest, RunsTheSameInstructionsAndEpiloguesAsOneToAHandoff) {
    struct Case {
        const char* name;
        std::initializer_list<std::uint8_t> program;
        std::uint16_t breakpoint;  // 0: none
        int stopInEpilogue;        // the epilogue whose events press Stop; 0: none
    };
    const Case cases[] = {
        {"a loop that writes memory and a port, to HLT",
         {0x06, 0x40,              // 0800 MVI B,40h
          0x78,                    // 0802 loop: MOV A,B
          0x32, 0x00, 0x09,        // 0803 STA 0900h
          0xD3, 0x07,              // 0806 OUT 07h
          0x05,                    // 0808 DCR B
          0xC2, 0x02, 0x08,        // 0809 JNZ loop
          0x76},                   // 080C HLT
         0, 0},
        {"a breakpoint after the loop",
         {0x06, 0x30, 0x05, 0xC2, 0x02, 0x08, 0x3C, 0x76},  // MVI B; DCR B; JNZ; INR A; HLT
         0x0806, 0},
        {"Stop among the events of an epilogue",
         {0x3C, 0xC3, 0x00, 0x08},  // loop: INR A; JMP loop
         0, 70},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Lines seen[2];
        int handoffs[2] = {};
        for (const bool cheap : {true, false}) {
            RunRig rig{cheap};
            rig.place(0x0800, c.program);
            if (c.breakpoint) rig.host.setBreakpoint(c.breakpoint);
            int epilogues = 0;
            for (int i = 0; i < 1000; ++i)
                rig.host.onProcess([&] {
                    if (++epilogues == c.stopInEpilogue) rig.runs.Stop1Click();
                });
            rig.runs.Run2Click();
            rig.deliverUntilStopped();
            rig.expectUnlocked();
            seen[cheap] = rig.host.lines();
            handoffs[cheap] = rig.handoff.delivered();
        }
        EXPECT_EQ(seen[false], seen[true]);
        const int instructions = static_cast<int>(std::count(seen[true].begin(), seen[true].end(),
                                                             std::string("ReWriteForm")));
        EXPECT_GT(instructions, 60);
        EXPECT_GE(handoffs[true], instructions);
        EXPECT_LE(handoffs[false], instructions / 10) << "a hand-off for every few instructions";
    }
}

TEST(RunInSlicesTest, APacedRunEndsEachSliceWhenItsClockSaysRest) {
    RunRig rig{false};
    // Position 4 keeps a clock of 20 kHz: a millisecond's lead is 5 NOPs, the run's 604 clock
    // states take 30 ms.
    for (int i = 0; i < 150; ++i) rig.state.Ram.write(i, 0x00);
    rig.state.Ram.write(150, 0x76);  // HLT
    rig.view.trackBar = 4;
    rig.runs.Run2Click();
    rig.deliverUntilStopped();
    EXPECT_EQ(rig.instructions(), 151);
    EXPECT_GE(rig.handoff.delivered(), 10);   // the clock's rests end slices...
    EXPECT_LE(rig.handoff.delivered(), 100);  // ...each of several instructions
}

// A command that opens a dialog, given from an event inside an instruction, waits for that
// instruction to return, so that the pacing thread is not kept waiting while the dialog is open;
// given anywhere else, or in a bus-cycle wait, it runs at once.
TEST_F(RunControlTest, ADialogCommandFromAnInstructionsEventsRunsOnceTheInstructionHasReturned) {
    place(0x0800, {0x3C, 0x3C, 0x76});  // INR A; INR A; HLT
    bool ranInside = true;
    host.onProcess([] {});  // the two of Run itself, before its thread starts
    host.onProcess([] {});
    host.onProcess([&] {  // the first instruction's epilogue
        runs.outsideInstruction([&] {
            ranInside = runs.instructionRunning();
            host.note("the dialog");
        });
        host.note("event ends");
    });
    runs.Run2Click();
    deliverUntilStopped();
    EXPECT_FALSE(ranInside);
    const Lines lines = host.lines();
    const auto dialog = std::find(lines.begin(), lines.end(), "the dialog");
    ASSERT_NE(dialog, lines.end());
    EXPECT_EQ(*(dialog - 1), "event ends");  // the rest of the instruction ran first
    EXPECT_EQ(std::count(lines.begin(), dialog, "ReWriteForm"), 1);  // and no other
}

TEST_F(RunControlTest, ADialogCommandOutsideAnInstructionOrInABusCycleWaitRunsAtOnce) {
    bool ran = false;
    runs.outsideInstruction([&] { ran = true; });
    EXPECT_TRUE(ran);

    place(0x0800, {0xC5});  // PUSH B: a bus-cycle wait
    bool ranInWait = false;
    host.onWait([&] {
        runs.outsideInstruction([&] { ranInWait = runs.instructionRunning(); });
        runs.MCycleClick();
    });
    host.onWait([&] { runs.MCycleClick(); });
    runs.MCycleClick();
    deliverUntilStopped();
    EXPECT_TRUE(ranInWait);
}

// Lowering a thread's priority is allowed to everyone, raising it again only to root: a
// machine-cycle run's thread, which runs at normal priority, starts there.
TEST(MachineCycleThreadTest, RunsAtNormalPriorityForAnOrdinaryUser) {
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    EXPECT_EXIT(
        {
            if (geteuid() == 0 && (setresgid(65534, 65534, 65534) != 0 ||
                                   setresuid(65534, 65534, 65534) != 0))
                std::_Exit(100);  // cannot become an ordinary user here
            RunRig rig;
            rig.place(0x0800, {0xC5});  // PUSH B: waits in its first bus cycle
            int nice = -100;
            rig.host.onWait([&] {
                nice = otherThreadsNice();
                rig.runs.MCycleClick();
            });
            rig.host.onWait([&] { rig.runs.MCycleClick(); });
            rig.runs.MCycleClick();
            rig.deliverUntilStopped();
            std::_Exit(nice == 0 ? 0 : 1);
        },
        ::testing::ExitedWithCode(0), "");
}

TEST(RunSpeedTest, TopIsUnpacedTheNextTheStandsClockAndEachBelowTenTimesSlower) {
    EXPECT_EQ(runSpeed(1).priority, ThreadPriority::TimeCritical);
    EXPECT_EQ(runSpeed(1).clockHz, 0u);
    EXPECT_EQ(runSpeed(2).clockHz, 2'000'000u);
    EXPECT_EQ(runSpeed(7).priority, ThreadPriority::Idle);
    EXPECT_EQ(runSpeed(7).clockHz, 20u);  // a few instructions a second, to follow by eye
    for (int p = 2; p <= 7; ++p) {
        EXPECT_EQ(static_cast<int>(runSpeed(p).priority), p - 1);
        if (p > 2) {
            EXPECT_EQ(runSpeed(p).clockHz * 10, runSpeed(p - 1).clockHz) << p;
        }
    }
    for (int p : {0, 8, -1}) {
        EXPECT_EQ(runSpeed(p).priority, ThreadPriority::Normal) << p;
        EXPECT_EQ(runSpeed(p).clockHz, 0u) << p;
    }
}

TEST(ThreadPriorityTest, LowPrioritiesReachTheScheduler) {
    int scheduler = -1;
    int nice = -100;
    std::thread([&] {
        setOwnPriority(ThreadPriority::BelowNormal);
        nice = getpriority(PRIO_PROCESS, static_cast<id_t>(gettid()));
        EXPECT_TRUE(setOwnPriority(ThreadPriority::Idle));
        scheduler = sched_getscheduler(0);
    }).join();
    EXPECT_EQ(nice, 5);
    EXPECT_EQ(scheduler, SCHED_IDLE);
}

}  // namespace
}  // namespace standsim::testing
