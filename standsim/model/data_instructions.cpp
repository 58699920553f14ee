// Moves, loads and stores, increments and decrements, arithmetic and logic. A failed guard skips
// the whole operation: no register, flag or RAM byte changes. After an error RegPC stays on the
// instruction for LDA, STA, LDAX, STAX, LHLD and SHLD, and is one byte past the opcode for the
// others.

#include "stand_flag_rules.h"
#include "interpreter.h"
#include "model_state.h"

namespace standsim {

namespace {

constexpr int kM = 6;  // register code of the RAM byte at H.L

}  // namespace

// For code M the byte comes from RAM through a read at H.L, after the address check. On a failed
// check the 0 returned is only a filler, so callers must test ok before using it.
std::uint8_t Interpreter::readSource(int code, bool& ok) {
    ok = true;
    if (code != kM) return reg(code);
    const std::uint16_t a = pairHL(m_s);
    ok = CheckAdr(ramIndex(a), 0);
    return ok ? readAt(a) : 0;
}

// src must not be M when dst is M, because that path passes it straight to reg(); the 8080 uses
// that encoding, 76h, for HLT.
void Interpreter::mov(int dst, int src) {
    if (dst == kM) {
        const std::uint16_t a = pairHL(m_s);
        if (!CheckAdr(ramIndex(a), 0)) return;
        cycle(BusCycle::memoryWrite(a, reg(src)));
        // The register is read again after the cycle, so an edit made while the cycle waits
        // reaches RAM, though the address stays the one taken before.
        store(a, reg(src));
        return;
    }
    bool ok = false;
    const std::uint8_t v = readSource(src, ok);
    if (ok) reg(dst) = v;
}

void Interpreter::mvi(int dst) {
    if (!operandsFit(1)) return;
    if (dst == kM) {
        const std::uint16_t a = pairHL(m_s);
        // Checked before the operand is read, so a bad H.L ends the instruction without an operand
        // read.
        if (!CheckAdr(ramIndex(a), 0)) return;
        const std::uint8_t d = readOperand(1);
        writeAt(a, d);
    } else {
        reg(dst) = readOperand(1);
    }
    m_s.RegPC += 1;
}

void Interpreter::lxi(int pair) {
    if (!operandsFit(2)) return;
    // The low register has the odd code and is loaded first, as the low byte comes first in
    // memory: pair 1 fills code 3, then code 2.
    reg(pair * 2 + 1) = readOperand(1);
    refreshRegisters();
    reg(pair * 2) = readOperand(2);
    m_s.RegPC += 2;
}

void Interpreter::lda() {
    if (!operandsFit(2)) return stayOnInstruction();
    const std::uint16_t a = readOperandWord();
    if (!CheckAdr(ramIndex(a), 0)) return stayOnInstruction();
    m_s.RegA = readAt(a);
    // Skips the operand bytes only; the epilogue adds the last step. For an LDA at 0810h, RegPC
    // becomes 0812h here and 0813h afterwards.
    m_s.RegPC += 2;
}

void Interpreter::sta() {
    if (!operandsFit(2)) return stayOnInstruction();
    const std::uint16_t a = readOperandWord();
    if (!CheckAdr(ramIndex(a), 0)) return stayOnInstruction();
    writeAt(a, m_s.RegA);
    m_s.RegPC += 2;
}

void Interpreter::lhld() {
    if (!operandsFit(2)) return stayOnInstruction();
    const std::uint16_t a = readOperandWord();
    const auto a1 = static_cast<std::uint16_t>(a + 1);
    // Both addresses are checked before either read, so L is never loaded alone: 0BB0h passes, but
    // 0BB1h fails and H and L keep their values.
    if (!CheckAdr(ramIndex(a), 0) || !CheckAdr(ramIndex(a1), 0)) return stayOnInstruction();
    m_s.RegL = readAt(a);
    refreshRegisters();
    m_s.RegH = readAt(a1);
    m_s.RegPC += 2;
}

void Interpreter::shld() {
    if (!operandsFit(2)) return stayOnInstruction();
    const std::uint16_t a = readOperandWord();
    const auto a1 = static_cast<std::uint16_t>(a + 1);
    if (!CheckAdr(ramIndex(a), 0) || !CheckAdr(ramIndex(a1), 0)) return stayOnInstruction();
    writeAt(a, m_s.RegL);
    // H is taken only once the first write is done, so an edit made during that write's wait is
    // stored.
    writeAt(a1, m_s.RegH);
    m_s.RegPC += 2;
}

// A one-byte instruction: RegPC is not advanced here on success.
void Interpreter::ldax(std::uint16_t address) {
    if (!CheckAdr(ramIndex(address), 0)) return stayOnInstruction();
    m_s.RegA = readAt(address);
}

void Interpreter::stax(std::uint16_t address) {
    if (!CheckAdr(ramIndex(address), 0)) return stayOnInstruction();
    writeAt(address, m_s.RegA);
}

void Interpreter::incDec(int code, bool increment) {
    if (code != kM) {
        const AluResult r = increment ? inr(reg(code), m_s.RegF) : dcr(reg(code), m_s.RegF);
        reg(code) = r.value;
        m_s.RegF = r.flags;
        return;
    }
    const std::uint16_t a = pairHL(m_s);
    if (!CheckAdr(ramIndex(a), 0)) return;
    const std::uint8_t old = readAt(a);
    const AluResult r = increment ? inr(old, m_s.RegF) : dcr(old, m_s.RegF);
    // The new flags are set and shown before the write cycle begins, while RAM still holds the old
    // byte.
    m_s.RegF = r.flags;
    refreshRegisters();
    writeAt(a, r.value);
}

void Interpreter::aluRegister(int op, int src) {
    bool ok = false;
    const std::uint8_t x = readSource(src, ok);
    if (!ok) return;
    const AluResult r = alu(static_cast<AluOp>(op), m_s.RegA, x, m_s.RegF);
    // A is overwritten for every operation, so for a compare alu must return A unchanged as its
    // value.
    m_s.RegA = r.value;
    m_s.RegF = r.flags;
}

void Interpreter::aluImmediate(int op) {
    if (!operandsFit(1)) return;
    const std::uint8_t x = readOperand(1);  // before A is read: the user may edit it in the wait
    const AluResult r = alu(static_cast<AluOp>(op), m_s.RegA, x, m_s.RegF);
    m_s.RegA = r.value;
    m_s.RegF = r.flags;
    m_s.RegPC += 1;
}

}  // namespace standsim
