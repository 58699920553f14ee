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

#include <initializer_list>
#include <map>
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
    RunControl* runs = nullptr;
    int stops = 0;
};

class RunControlTest : public ::testing::Test {
protected:
    RunControlTest() {
        host.runs = &runs;
        // The state after a program was opened: every run control usable.
        for (const ControlLock& row : runLocks()) view.enabledState[std::string(row.name)] = true;
        view.enabledState["SBttnStop"] = view.enabledState["Stop1"] = false;
    }
    ~RunControlTest() override { runs.waitForThreads(); }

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
