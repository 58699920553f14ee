#pragma once
// What the front panel's bus lamps show: an address, a data byte and the five control signals.
//
//   BusCycle c = BusCycle::memoryWrite(0x0BAF, state.RegB);   // MemW lit
//   showBusCycle(state, host, c);                             // stores CtrlBus, lights the lamps
//
// The interpreter shows one before each memory or port access in machine-cycle mode and the
// fetch of the next opcode after every instruction. INTA is never lit: the stand has no
// interrupts. The port cycles show the port number with a high byte of 00h.

#include <cstdint>

namespace standsim {

struct ModelState;
struct StandHost;

// In the stand's own order: MemR, MemW, IOR, IOW, INTA.
struct ControlSignals {
    bool MemR = false;
    bool MemW = false;
    bool IOR = false;
    bool IOW = false;
    bool INTA = false;
    bool operator==(const ControlSignals&) const = default;
};

enum class BusCycleKind {
    None,         // no control signal (the empty bus shown when a run starts)
    MemoryRead,   // MemR: address, the byte read
    MemoryWrite,  // MemW: address, the byte written
    InputRead,    // IOR: port number, the input latch
    OutputWrite,  // IOW: port number, the accumulator
};

struct BusCycle {
    BusCycleKind kind = BusCycleKind::None;
    std::uint16_t address = 0;
    std::uint8_t data = 0;

    static constexpr BusCycle memoryRead(std::uint16_t a, std::uint8_t d) {
        return {BusCycleKind::MemoryRead, a, d};
    }
    static constexpr BusCycle memoryWrite(std::uint16_t a, std::uint8_t d) {
        return {BusCycleKind::MemoryWrite, a, d};
    }
    static constexpr BusCycle inputRead(std::uint8_t port, std::uint8_t d) {
        return {BusCycleKind::InputRead, port, d};
    }
    static constexpr BusCycle outputWrite(std::uint8_t port, std::uint8_t d) {
        return {BusCycleKind::OutputWrite, port, d};
    }

    constexpr ControlSignals signals() const {
        ControlSignals s;
        s.MemR = kind == BusCycleKind::MemoryRead;
        s.MemW = kind == BusCycleKind::MemoryWrite;
        s.IOR = kind == BusCycleKind::InputRead;
        s.IOW = kind == BusCycleKind::OutputWrite;
        return s;
    }
    bool operator==(const BusCycle&) const = default;
};

// Shows a bus cycle on the front panel: CtrlBus takes its signals, then the host lights the lamps.
// Every writer of the bus lamps (interpreter, Run, a typed PC, the panel's creation) uses this.
void showBusCycle(ModelState& state, StandHost& host, const BusCycle& cycle);

}  // namespace standsim
