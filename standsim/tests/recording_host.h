#pragma once
// A StandHost for tests: writes every call as one line of text, answers the breakpoint cells from
// a map and runs scripted window events when the core processes or waits for events.
//
//   RecordingHost host{state};
//   host.onWait([&] { host.pressMachineCycle(); });   // the user's next F8
//   interp.ExecCom();
//   EXPECT_EQ(host.take(), (Lines{"Bus MemW 0BAF 12", "wait", ...}));
//
// Line forms: "ReWriteForm", "SetPC scroll" / "SetPC", "SetSP", "ShowMemCell 0BB0=76",
// "Bus MemR 0801 3E" (signals None/MemR/MemW/IOR/IOW, address, data), "SetInPorts 06=FF",
// "SetOutPorts 07=FE", "Error <line>" / "Error (no line)", "StopRun", "NewProg",
// "ProcessMessages", "wait".

#include "model_state.h"
#include "recorded_lines.h"
#include "stand_host.h"

#include <deque>
#include <functional>
#include <map>
#include <ostream>
#include <string>
#include <vector>

namespace standsim::testing {

class RecordingHost : public StandHost, public RecordedLines {
public:
    explicit RecordingHost(ModelState& state) : m_state(state) {}

    void ReWriteForm() override;
    void SetPC(bool scroll) override;
    void SetSP() override;
    void ShowMemCell(int offset) override;
    void ShowBusCycle(const BusCycle& cycle) override;
    void SetInPorts(std::uint8_t port, std::uint8_t value) override;
    void SetOutPorts(std::uint8_t port, std::uint8_t value) override;
    void ShowErrorLine(const std::optional<std::string>& line) override;
    std::string BreakpointCell(int row) const override;
    void StopRun() override;  // records, then applies the Stop command's flags
    void NewProg() override;
    void ProcessMessages() override;  // records, then runs the next onProcess event, if any
    void WaitForMessages() override;  // records "wait", then runs the next onWait event

    // Scripted window events, each run once, in order.
    void onProcess(std::function<void()> event) { m_processEvents.push_back(std::move(event)); }
    void onWait(std::function<void()> event) { m_waitEvents.push_back(std::move(event)); }
    void clearEvents() {
        m_processEvents.clear();
        m_waitEvents.clear();
    }
    // The Machine-cycle command given during a bus-cycle wait: releases the wait.
    void pressMachineCycle() { m_state.CycleNext = true; }

    void setBreakpoint(std::uint16_t address) { m_breakpoints[address - kRamFirst + 1] = "STOP"; }
    void setBreakpointText(int row, std::string text) { m_breakpoints[row] = std::move(text); }

    int stopCount() const;

private:
    ModelState& m_state;
    std::map<int, std::string> m_breakpoints;
    std::deque<std::function<void()>> m_processEvents;
    std::deque<std::function<void()>> m_waitEvents;
};

}  // namespace standsim::testing

namespace standsim {
// How GoogleTest prints a state in a failure: registers, flags, PC, SP and the run flags.
void PrintTo(const ModelState& state, std::ostream* os);
}  // namespace standsim
