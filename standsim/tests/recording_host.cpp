/*
 * Turns each call the core makes on its host into one line of text, so a test can compare the
 * whole sequence, order included. The recorder shares the test's ModelState: it reads RAM and the
 * bus signals from it while recording, and changes it when a run is stopped or a wait has to be
 * released. Scripted events come from two separate queues, one for message processing and one for
 * waiting, and each call takes at most one event from the front.
 */
#include "recording_host.h"

#include "run_flags.h"
#include "text_helpers.h"

#include <gtest/gtest.h>

namespace standsim::testing {

namespace {

const char* signalName(BusCycleKind kind) {
    switch (kind) {
        case BusCycleKind::None: return "None";
        case BusCycleKind::MemoryRead: return "MemR";
        case BusCycleKind::MemoryWrite: return "MemW";
        case BusCycleKind::InputRead: return "IOR";
        case BusCycleKind::OutputWrite: return "IOW";
    }
    // Reached only by a value outside the listed kinds.
    return "?";
}

}  // namespace

void RecordingHost::ReWriteForm() { record("ReWriteForm"); }

void RecordingHost::SetPC(bool scroll) { record(scroll ? "SetPC scroll" : "SetPC"); }

void RecordingHost::SetSP() { record("SetSP"); }

// The byte is read from the state at the time of the call, so the core must write RAM before it
// reports the cell. Offset 3B0h is printed as address 0BB0.
void RecordingHost::ShowMemCell(int offset) {
    EXPECT_TRUE(StandRam::contains(offset)) << "ShowMemCell outside RAM: " << offset;
    record("ShowMemCell " + wordToHex(static_cast<std::uint16_t>(offset + kRamFirst)) + "=" +
           ByteToHex(m_state.Ram.read(offset)));
}

void RecordingHost::ShowBusCycle(const BusCycle& cycle) {
    // The signals must already be in the state when the cycle is shown. A mismatch fails the
    // running test but does not stop it, so the line is still recorded.
    EXPECT_EQ(m_state.CtrlBus, cycle.signals()) << "CtrlBus not stored before the lamps";
    record(std::string("Bus ") + signalName(cycle.kind) + " " + wordToHex(cycle.address) + " " +
           ByteToHex(cycle.data));
}

void RecordingHost::SetInPorts(std::uint8_t port, std::uint8_t value) {
    record("SetInPorts " + ByteToHex(port) + "=" + ByteToHex(value));
}

void RecordingHost::SetOutPorts(std::uint8_t port, std::uint8_t value) {
    record("SetOutPorts " + ByteToHex(port) + "=" + ByteToHex(value));
}

void RecordingHost::ShowErrorLine(const std::optional<std::string>& line) {
    // A missing line and an empty one stay distinct: only the missing one is written as "(no
    // line)".
    record("Error " + line.value_or("(no line)"));
}

std::string RecordingHost::BreakpointCell(int row) const {
    // Uses find because operator[] would insert a cell and cannot be called in a const method.
    // Rows count from 1, so address 0800h is row 1.
    auto it = m_breakpoints.find(row);
    return it == m_breakpoints.end() ? std::string() : it->second;
}

void RecordingHost::StopRun() {
    record("StopRun");
    applyStop(m_state);
}

void RecordingHost::NewProg() { record("NewProg"); }

void RecordingHost::ProcessMessages() {
    record("ProcessMessages");
    if (m_processEvents.empty()) return;
    // The event is taken off the queue before it runs, so it may itself queue more events or call
    // clearEvents without destroying the function being executed.
    auto event = std::move(m_processEvents.front());
    m_processEvents.pop_front();
    event();
}

void RecordingHost::WaitForMessages() {
    record("wait");
    if (m_waitEvents.empty()) {
        // Sets CycleNext so that a test with too few events fails instead of waiting forever.
        ADD_FAILURE() << "a bus-cycle wait with no scripted event; releasing it";
        m_state.CycleNext = true;
        return;
    }
    auto event = std::move(m_waitEvents.front());
    m_waitEvents.pop_front();
    event();
}

int RecordingHost::stopCount() const {
    // Counts only the lines still held, so a take() beforehand resets the count.
    return static_cast<int>(linesStartingWith("StopRun").size());
}

}  // namespace standsim::testing

namespace standsim {

// Lives in the namespace of ModelState because GoogleTest finds PrintTo by argument-dependent
// lookup. The bus signals are run together, so ctrl=01000 means MemW alone. RAM is not printed:
// states that differ only there look the same.
void PrintTo(const ModelState& s, std::ostream* os) {
    *os << "A=" << ByteToHex(s.RegA) << " B=" << ByteToHex(s.RegB) << " C=" << ByteToHex(s.RegC)
        << " D=" << ByteToHex(s.RegD) << " E=" << ByteToHex(s.RegE) << " H=" << ByteToHex(s.RegH)
        << " L=" << ByteToHex(s.RegL) << " F=" << ByteToHex(s.RegF) << " PC=" << wordToHex(s.RegPC)
        << " SP=" << wordToHex(s.RegSP) << " IE=" << s.IntEnable << " step=" << s.StepMode
        << " cycle=" << s.CycleMode << " running=" << s.Running << " next=" << s.CycleNext
        << " ctrl=" << s.CtrlBus.MemR << s.CtrlBus.MemW << s.CtrlBus.IOR << s.CtrlBus.IOW
        << s.CtrlBus.INTA;
}

}  // namespace standsim
