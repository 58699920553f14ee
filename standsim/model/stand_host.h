#pragma once
// What the stand model asks of its windows. The model core (interpreter, error reporter, reset,
// port latches, assembler) changes the state and then tells the windows what to show through
// this interface; the windows implement it, the tests implement it with a recorder.
//
//   struct Windows : standsim::StandHost { ... };      // the main window and the tool windows
//   standsim::Interpreter interp{state, windows, messages};
//   interp.ExecCom();                                   // one instruction, with every refresh
//
// Every call comes from the window thread. A call only shows what the model already holds (the
// core has written the registers, RAM or latch before it calls), except BreakpointCell, which
// reads the program grid, and the three commands at the end. Implementations must tolerate any
// model values: a user may change PC or SP during a machine-cycle wait, so read RAM through
// StandRam::read, which is safe for every offset.

#include "bus_cycle.h"

#include <cstdint>
#include <optional>
#include <string>

namespace standsim {

struct StandHost {
    virtual ~StandHost() = default;

    // --- views -------------------------------------------------------------------------------
    // TLForm5.ReWriteForm: the registers window re-reads flags, PC, SP and the registers; a
    // changed PC text re-marks the PC row and shows the fetch on the bus lamps, a changed H or L
    // refreshes the M[H.L] box.
    virtual void ReWriteForm() = 0;
    // TLForm5.SetPC: the "PC>" marker of the program grid on the row of RegPC (made the current
    // row when scroll is set) and, with decoding on and no run in progress, the mnemonic column
    // re-annotated from PC to SP.
    virtual void SetPC(bool scroll) = 0;
    // TLForm6.SetSP: the "SP >" marker of the stack window and the "Стек" labels of the grid.
    virtual void SetSP() = 0;
    // ShowMemCell: the byte Ram[offset] as two hex digits in the RAM window (Data1), the stack
    // window (Stack1) and the program grid's machine-code column (SGrd); see memCellPlaces().
    // offset is always 0..944.
    virtual void ShowMemCell(int offset) = 0;
    // Front panel: the address lamps, the data lamps and the five control lamps
    // (TLForm2.SetAdrBus, SetDataBus, SetCtrlBus). CtrlBus already holds the signals.
    virtual void ShowBusCycle(const BusCycle& cycle) = 0;
    // TLPorts.SetInPorts / SetOutPorts: input or output latch `port` now holds `value` (and, for
    // the switch port, SwitchState the switches); show it in the ports window and make the echoes
    // on the front panel (switch images, LEDs, display digit).
    virtual void SetInPorts(std::uint8_t port, std::uint8_t value) = 0;
    virtual void SetOutPorts(std::uint8_t port, std::uint8_t value) = 0;
    // The error pane (ErrorMes): tick "Прос&мотр сообщений" (MesBox1), show RchEdtError and
    // repaint RchEdtMnemo (the pane takes room from it), append `line` when there is one, keep
    // Splitter2 on the pane's upper edge, hide the gauge Proc1. Stopping a free run is the
    // core's part (it calls StopRun afterwards).
    virtual void ShowErrorLine(const std::optional<std::string>& line) = 0;

    // --- the program grid --------------------------------------------------------------------
    // The text of the breakpoint column (column 1) of program-grid row `row` (row r is offset
    // r - 1); empty for a row outside the grid. A breakpoint is the exact text "STOP".
    virtual std::string BreakpointCell(int row) const = 0;

    // --- commands ----------------------------------------------------------------------------
    // Press Stop exactly as the tool button SBttnStop does (TLForm1.Stop1Click; applyStop()
    // holds its effect on the run-mode flags). Pressing it when no run is active is harmless.
    virtual void StopRun() = 0;
    // TLForm1.NewProg: the empty program (RAM zeroed, editor emptied, file name "No Name").
    virtual void NewProg() = 0;

    // --- pending window events ---------------------------------------------------------------
    // Run the window events that are pending and return (Application.ProcessMessages). Events may
    // change any model value, stop the run or set CycleNext.
    virtual void ProcessMessages() = 0;
    // The message processing of an instruction's epilogue. A window may batch it during a free
    // run, processing its events at most once a tenth of a millisecond: no user can tell, and
    // a free run then pays no empty look at the event queue after every instruction.
    virtual void epilogueMessages() { ProcessMessages(); }
    // Wait until at least one window event arrives and run it, then return. The machine-cycle
    // wait calls it in a loop until CycleNext is set (by the next Machine-cycle press or by
    // Stop), so it must not spin.
    virtual void WaitForMessages() = 0;
};

}  // namespace standsim
