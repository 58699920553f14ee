#pragma once
// The whole state of the modelled UMPK-80 stand: registers, RAM, port latches, switches, stand
// ports, run-mode flags and the program-level values. One instance, created by whoever creates
// the windows and handed by reference to the interpreter, the assembler and every window; there
// are no copies and no accessors beyond the bounds-safe RAM (stand_ram.h).
//
//   ModelState state;                 // the start-up values
//   resetProcessor(state, host);      // "Сброс процессора": registers only, then the views
//
// The members keep the stand's own names (RegA, InPorts, KbdPort, ...). Everything is read and
// written in the window thread only.

#include "bus_cycle.h"
#include "stand_ram.h"

#include <array>
#include <cstdint>
#include <string>

namespace standsim {

struct StandHost;

// The six stand port numbers, in this order. On the new stand one number serves an input and an
// output role (05h switches/LEDs, 06h keyboard/segments); the two latches of a number are
// different bytes, so the roles never collide.
struct StandPortSet {
    std::uint8_t SpeakerPort;  // speaker output; kept and shown only
    std::uint8_t SwitchPort;   // input fed by the eight toggle switches
    std::uint8_t LedPort;      // output shown on the eight LEDs
    std::uint8_t KbdPort;      // keyboard read port (input)
    std::uint8_t SegPort;      // display segment register (output)
    std::uint8_t ScanPort;     // keyboard and display scan register (output)
    bool operator==(const StandPortSet&) const = default;
};

inline constexpr StandPortSet kNewStandPorts{0x04, 0x05, 0x05, 0x06, 0x06, 0x07};
inline constexpr StandPortSet kOldStandPorts{0x80, 0x20, 0x30, 0x18, 0x38, 0x28};

constexpr StandPortSet standPortsFor(bool newStand) {
    return newStand ? kNewStandPorts : kOldStandPorts;
}

// Flag bits of RegF. Bit 1 is always 1 and bits 3 and 5 always 0:
//   bit  7  6  5  4   3  2  1  0
//        S  Z  0  AC  0  P  1  CY
inline constexpr std::uint8_t kFlagS = 0x80;
inline constexpr std::uint8_t kFlagZ = 0x40;
inline constexpr std::uint8_t kFlagAC = 0x10;
inline constexpr std::uint8_t kFlagP = 0x04;
inline constexpr std::uint8_t kFlagFixed = 0x02;
inline constexpr std::uint8_t kFlagCY = 0x01;

inline constexpr std::uint16_t kEmptyStack = kRamLast;  // RegSP of an empty stack, 0BB0h
// An RST 2..7 target of 0BB0h (or above) means "return at once", shown as "RET".
inline constexpr std::uint16_t kRstReturn = kRamLast;

struct ModelState {
    // Processor registers; pairs B.C, D.E, H.L with the first register as the high byte.
    std::uint8_t RegA = 0x00;
    std::uint8_t RegB = 0x00, RegC = 0x00, RegD = 0x00, RegE = 0x00, RegH = 0x00, RegL = 0x00;
    std::uint8_t RegF = kFlagFixed;
    std::uint16_t RegPC = kRamFirst;
    std::uint16_t RegSP = kEmptyStack;  // program area [0800h, RegSP), stack area [RegSP, 0BB0h]
    bool IntEnable = false;             // set by EI, cleared by DI; nothing reads it

    StandRam Ram;

    std::array<std::uint8_t, 256> InPorts{};   // input latches; written only through SetInPorts
    std::array<std::uint8_t, 256> OutPorts{};  // output latches
    std::array<bool, 8> SwitchState{};         // switch n is bit n of the switch port
    ControlSignals CtrlBus{};                  // the control signals last shown on the front panel

    bool NewStand = true;
    StandPortSet StandPorts = kNewStandPorts;  // re-derived whenever NewStand is loaded or changed

    // Run-mode flags. A run is a free run (Running), a step run (StepMode) or a machine-cycle run
    // (StepMode and CycleMode); CycleNext releases a pending bus-cycle wait.
    bool StepMode = false;
    bool CycleMode = false;
    bool Running = false;
    bool CycleNext = false;

    // Program-level values.
    std::uint16_t InitAdd = kRamFirst;  // start address of assembly and disassembly
    // Call targets of RST n, indexed by n; entries 0 and 1 are unused (RST 0 and RST 1 have
    // fixed meanings).
    std::array<std::uint16_t, 8> AdrRST{kRstReturn, kRstReturn, kRstReturn, kRstReturn,
                                        kRstReturn, kRstReturn, kRstReturn, kRstReturn};
    std::string FileName;    // "No Name" for a new program, empty when none is open
    bool ProgSaved = false;  // the program has no unsaved change
    std::array<std::string, 10> DynMenuFiles;  // recent files, most recent first
    std::uint16_t PCClickAdr = kRamFirst;      // first click of the two-click "set PC" gesture
    bool PCClickArmed = false;

    bool operator==(const ModelState&) const = default;
};

// H.L, B.C and D.E as 16-bit values.
constexpr std::uint16_t pairHL(const ModelState& s) { return std::uint16_t(s.RegH << 8 | s.RegL); }
constexpr std::uint16_t pairBC(const ModelState& s) { return std::uint16_t(s.RegB << 8 | s.RegC); }
constexpr std::uint16_t pairDE(const ModelState& s) { return std::uint16_t(s.RegD << 8 | s.RegE); }

// The register values of a processor reset (also set by a confirmed RST 0): A, B..L 00h,
// F 02h, PC 0800h, SP 0BB0h, interrupts disabled. RAM, latches, switches, run-mode flags,
// InitAdd and the RST targets keep their values.
void resetRegisters(ModelState& state);

// The processor reset command ("Сброс процессора"): resetRegisters, then the stack marker, the
// registers window and the PC marker with scrolling, in this order. The program counter goes to
// 0800h, not to InitAdd. Given during a run it changes the registers under the running program,
// which goes on from 0800h with an empty stack.
void resetProcessor(ModelState& state, StandHost& host);

}  // namespace standsim
