#pragma once
// One 8080 instruction on the state record: execute<op>(s) is the whole of entry point op.
// Each opcode is its own instantiation, so decoding happens at compile time and an entry point
// holds only its own operation, the pc step and the two counter additions.
//
//   std::int32_t status = orbel::execute<0x80>(state);   // ADD B
//
// Opcode fields:   7 6 | 5 4 3 | 2 1 0
//                  x   |   y   |   z        y = p q (pair code p, bit q)
// Register codes: B 0, C 1, D 2, E 3, H 4, L 5, M 6 (the byte at HL), A 7.
// Pair codes: BC 0, DE 1, HL 2, SP 3 (PSW in PUSH and POP).
// Condition codes: NZ 0, Z 1, NC 2, C 3, PO 4, PE 5, P 6, M 7.
//
// Every address is a 16-bit value, so operands, stack and pair accesses wrap at FFFFh and stay
// inside the 65536-byte image.

#include "cpu_state.h"
#include "orbel_flag_rules.h"
#include "opcode_table.h"
#include "undefined_opcode.h"

#include <cstdint>
#include <utility>

namespace orbel {

using cpustate::getHL;
using cpustate::pair;

// Whether the instruction itself set pc (a jump, call, return or RST that was taken).
enum class Flow { Next, Transfer };

inline std::uint8_t& byteAt(CpuState& s, std::uint16_t address) { return s.memory[address]; }

inline std::uint8_t immediate8(CpuState& s) {
    return byteAt(s, static_cast<std::uint16_t>(s.pc + 1));
}
inline std::uint16_t immediate16(CpuState& s) {
    return pair(byteAt(s, static_cast<std::uint16_t>(s.pc + 2)),
                byteAt(s, static_cast<std::uint16_t>(s.pc + 1)));
}

template <int code>
std::uint8_t& reg(CpuState& s) {
    static_assert(code >= 0 && code < 8);
    if constexpr (code == 0) return s.b;
    if constexpr (code == 1) return s.c;
    if constexpr (code == 2) return s.d;
    if constexpr (code == 3) return s.e;
    if constexpr (code == 4) return s.h;
    if constexpr (code == 5) return s.l;
    if constexpr (code == 6) return byteAt(s, getHL(s));
    if constexpr (code == 7) return s.a;
}

// Pair p as its two bytes, high first; SP is the one pair held as a word.
template <int p>
std::uint16_t getPair(const CpuState& s) {
    if constexpr (p == 0) return cpustate::getBC(s);
    if constexpr (p == 1) return cpustate::getDE(s);
    if constexpr (p == 2) return cpustate::getHL(s);
    if constexpr (p == 3) return s.sp;
}
template <int p>
void setPair(CpuState& s, std::uint16_t value) {
    if constexpr (p == 0) cpustate::setBC(s, value);
    if constexpr (p == 1) cpustate::setDE(s, value);
    if constexpr (p == 2) cpustate::setHL(s, value);
    if constexpr (p == 3) s.sp = value;
}

inline void push(CpuState& s, std::uint16_t value) {
    --s.sp;
    byteAt(s, s.sp) = static_cast<std::uint8_t>(value >> 8);
    --s.sp;
    byteAt(s, s.sp) = static_cast<std::uint8_t>(value);
}
inline std::uint16_t pop(CpuState& s) {
    const std::uint8_t low = byteAt(s, s.sp);
    ++s.sp;
    const std::uint8_t high = byteAt(s, s.sp);
    ++s.sp;
    return pair(high, low);
}

template <int cc>
bool condition(const CpuState& s) {
    constexpr std::uint8_t kTested[4] = {kFlagZ, kFlagCY, kFlagP, kFlagS};
    return cpustate::flag(s, kTested[cc >> 1]) == ((cc & 1) != 0);
}

inline int carryIn(const CpuState& s) { return s.f & kFlagCY; }

// ADD, ADI (c = 0); ADC, ACI (c = CY).
inline void add(CpuState& s, std::uint8_t v, int c) {
    setAuxCarry(s.f, (s.a & 0x0F) + (v & 0x0F) + c > 0x0F);
    setCarry(s.f, addBytes(s.a, v, c));
    setSignZeroParity(s.f, s.a);
}

// SUB, SUI (c = 0); SBB, SBI (c = CY). AC is the borrow out of the low half, so SUB A gives
// AC 0; it is not the carry of adding the complement.
inline void subtract(CpuState& s, std::uint8_t v, int c) {
    setAuxCarry(s.f, (v & 0x0F) + c > (s.a & 0x0F));
    setCarry(s.f, subBytes(s.a, v, c));
    setSignZeroParity(s.f, s.a);
}

// ANA, XRA, ORA and their immediates: AC and CY cleared, not taken from the operands.
inline void logic(CpuState& s, std::uint8_t result) {
    setAuxCarry(s.f, 0);
    setCarry(s.f, 0);
    s.a = result;
    setSignZeroParity(s.f, s.a);
}

// k: ADD ADC SUB SBB ANA XRA ORA CMP (and ADI ... CPI).
template <int k>
void alu(CpuState& s, std::uint8_t v) {
    if constexpr (k == 0) add(s, v, 0);
    if constexpr (k == 1) add(s, v, carryIn(s));
    if constexpr (k == 2) subtract(s, v, 0);
    if constexpr (k == 3) subtract(s, v, carryIn(s));
    if constexpr (k == 4) logic(s, s.a & v);
    if constexpr (k == 5) logic(s, s.a ^ v);
    if constexpr (k == 6) logic(s, s.a | v);
    if constexpr (k == 7) {  // a subtraction whose result is thrown away
        const std::uint8_t saved = s.a;
        subtract(s, v, 0);
        s.a = saved;
    }
}

inline void increment(std::uint8_t& flags, std::uint8_t& r) {
    ++r;
    setAuxCarry(flags, (r & 0x0F) == 0x00);
    setSignZeroParity(flags, r);
}
inline void decrement(std::uint8_t& flags, std::uint8_t& r) {
    --r;
    setAuxCarry(flags, (r & 0x0F) == 0x0F);  // the low half borrowed
    setSignZeroParity(flags, r);
}

inline void decimalAdjust(CpuState& s) {
    // A carry out of bit 7 in the low step means the decimal result is at least 100: the high
    // step must follow (99h + 66h = FFh adjusts to 65h with CY 1, not to 05h with CY 0).
    int lowStepCarry = 0;
    if ((s.a & 0x0F) > 9 || cpustate::flag(s, kFlagAC)) {
        lowStepCarry = addBytes(s.a, 0x06, 0);
        setAuxCarry(s.f, 1);
    } else {
        setAuxCarry(s.f, 0);
    }
    if (s.a > 0x9F || cpustate::flag(s, kFlagCY) || lowStepCarry) {
        addBytes(s.a, 0x60, 0);
        setCarry(s.f, 1);
    } else {
        setCarry(s.f, 0);
    }
    setSignZeroParity(s.f, s.a);
}

// y: RLC RRC RAL RAR DAA CMA STC CMC.
template <int y>
void accumulatorOperation(CpuState& s) {
    const int a = s.a;
    if constexpr (y == 0) {
        s.a = static_cast<std::uint8_t>(a << 1 | a >> 7);
        setCarry(s.f, a >> 7);
    }
    if constexpr (y == 1) {
        s.a = static_cast<std::uint8_t>(a >> 1 | a << 7);
        setCarry(s.f, a & 1);
    }
    if constexpr (y == 2) {
        s.a = static_cast<std::uint8_t>(a << 1 | carryIn(s));
        setCarry(s.f, a >> 7);
    }
    if constexpr (y == 3) {
        s.a = static_cast<std::uint8_t>(a >> 1 | carryIn(s) << 7);
        setCarry(s.f, a & 1);
    }
    if constexpr (y == 4) decimalAdjust(s);
    if constexpr (y == 5) s.a = static_cast<std::uint8_t>(~a);
    if constexpr (y == 6) setCarry(s.f, 1);
    if constexpr (y == 7) setCarry(s.f, !carryIn(s));
}

// Opcodes 00h-3Fh.
template <std::uint8_t op>
Flow operateLow(CpuState& s) {
    constexpr int y = (op >> 3) & 7, z = op & 7, p = y >> 1, q = y & 1;
    if constexpr (z == 0) {  // NOP
    } else if constexpr (z == 1 && q == 0) {
        setPair<p>(s, immediate16(s));        // LXI
    } else if constexpr (z == 1 && q == 1) {  // DAD: low bytes, then high bytes with the carry
        const std::uint16_t v = getPair<p>(s);
        const int lowCarry = addBytes(s.l, static_cast<std::uint8_t>(v), 0);
        setCarry(s.f, addBytes(s.h, static_cast<std::uint8_t>(v >> 8), lowCarry));
    } else if constexpr (z == 2 && p < 2) {  // STAX, LDAX
        std::uint8_t& cell = byteAt(s, getPair<p>(s));
        if constexpr (q == 0) cell = s.a;
        if constexpr (q == 1) s.a = cell;
    } else if constexpr (z == 2 && p == 2) {  // SHLD, LHLD
        const std::uint16_t address = immediate16(s);
        std::uint8_t& low = byteAt(s, address);
        std::uint8_t& high = byteAt(s, static_cast<std::uint16_t>(address + 1));
        if constexpr (q == 0) {
            low = s.l;
            high = s.h;
        } else {
            s.l = low;
            s.h = high;
        }
    } else if constexpr (z == 2 && p == 3) {  // STA, LDA
        std::uint8_t& cell = byteAt(s, immediate16(s));
        if constexpr (q == 0) cell = s.a;
        if constexpr (q == 1) s.a = cell;
    } else if constexpr (z == 3) {  // INX, DCX
        setPair<p>(s, static_cast<std::uint16_t>(getPair<p>(s) + (q == 0 ? 1 : -1)));
    } else if constexpr (z == 4) {
        increment(s.f, reg<y>(s));
    } else if constexpr (z == 5) {
        decrement(s.f, reg<y>(s));
    } else if constexpr (z == 6) {
        reg<y>(s) = immediate8(s);  // MVI
    } else {
        accumulatorOperation<y>(s);
    }
    return Flow::Next;
}

// Opcodes C0h-FFh.
template <std::uint8_t op>
Flow operateHigh(CpuState& s) {
    constexpr int y = (op >> 3) & 7, z = op & 7, p = y >> 1, q = y & 1;
    if constexpr (z == 0 || op == 0xC9) {  // Rcc, RET
        if (op == 0xC9 || condition<y>(s)) {
            s.pc = pop(s);
            return Flow::Transfer;
        }
    } else if constexpr (z == 1 && q == 0) {  // POP
        const std::uint16_t value = pop(s);
        if constexpr (p == 3) {  // PSW: bit 1 reads 1, bits 3 and 5 read 0
            s.a = static_cast<std::uint8_t>(value >> 8);
            s.f = static_cast<std::uint8_t>((value & 0xD7) | cpustate::kFlagAlwaysOne);
        } else {
            setPair<p>(s, value);
        }
    } else if constexpr (op == 0xE9) {  // PCHL
        s.pc = getHL(s);
        return Flow::Transfer;
    } else if constexpr (op == 0xF9) {  // SPHL
        s.sp = getHL(s);
    } else if constexpr (z == 2 || op == 0xC3) {  // Jcc, JMP
        if (op == 0xC3 || condition<y>(s)) {
            s.pc = immediate16(s);
            return Flow::Transfer;
        }
    } else if constexpr (op == 0xD3) {  // OUT
        if (PortHandler out = cpustate::loadHandler(s.ports, cpustate::outputIndex(immediate8(s))))
            out(s.a);
    } else if constexpr (op == 0xDB) {  // IN
        if (PortHandler in = cpustate::loadHandler(s.ports, cpustate::inputIndex(immediate8(s))))
            s.a = static_cast<std::uint8_t>(in(s.a));
    } else if constexpr (op == 0xE3) {  // XTHL
        std::swap(s.l, byteAt(s, s.sp));
        std::swap(s.h, byteAt(s, static_cast<std::uint16_t>(s.sp + 1)));
    } else if constexpr (op == 0xEB) {  // XCHG
        std::swap(s.h, s.d);
        std::swap(s.l, s.e);
    } else if constexpr (op == 0xF3 || op == 0xFB) {  // DI, EI: the record has no interrupt state
    } else if constexpr (z == 4 || op == 0xCD) {      // Ccc, CALL
        if (op == 0xCD || condition<y>(s)) {
            const std::uint16_t target = immediate16(s);  // before the push may overwrite it
            push(s, static_cast<std::uint16_t>(s.pc + kLength[op]));
            s.pc = target;
            return Flow::Transfer;
        }
    } else if constexpr (z == 5) {  // PUSH
        if constexpr (p == 3) push(s, cpustate::getPSW(s));
        if constexpr (p != 3) push(s, getPair<p>(s));
    } else if constexpr (z == 6) {
        alu<y>(s, immediate8(s));
    } else {  // RST
        push(s, static_cast<std::uint16_t>(s.pc + kLength[op]));
        s.pc = static_cast<std::uint16_t>(8 * y);
        return Flow::Transfer;
    }
    return Flow::Next;
}

template <std::uint8_t op>
Flow operate(CpuState& s) {
    constexpr int y = (op >> 3) & 7, z = op & 7;
    if constexpr (op == 0x76) {  // HLT, in the place of MOV M,M
        cpustate::storeRunning(s, 0);
        return Flow::Next;
    } else if constexpr (op >= 0x40 && op < 0x80) {
        reg<y>(s) = reg<z>(s);  // MOV
        return Flow::Next;
    } else if constexpr (op >= 0x80 && op < 0xC0) {
        alu<y>(s, reg<z>(s));
        return Flow::Next;
    } else if constexpr (op < 0x40) {
        return operateLow<op>(s);
    } else {
        return operateHigh<op>(s);
    }
}

// The frame every entry point shares: the operation, then pc past the instruction unless it
// transferred control, then the counters. An undefined opcode changes nothing and leaves pc on
// itself, so running it again reports it again.
template <std::uint8_t op>
std::int32_t execute(CpuState& s) {
    if constexpr (!isDefined(op)) {
        reportUndefinedOpcode();
    } else {
        if (operate<op>(s) == Flow::Next) s.pc = static_cast<std::uint16_t>(s.pc + kLength[op]);
        s.machineCycles += kMachineCycles[op];
        s.tStates += kStates[op];
    }
    return 0;
}

}  // namespace orbel
