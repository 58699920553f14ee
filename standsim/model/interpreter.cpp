// The instruction frame, the guard, the bus-cycle waits and the decoding of the opcode.
// The instructions themselves: data_instructions.cpp and control_instructions.cpp.

#include "interpreter.h"

#include "error_reporter.h"
#include "stand_flag_rules.h"
#include "mem_cell.h"
#include "model_state.h"
#include "stand_host.h"

#include "opcode_table.h"

#include <utility>

namespace standsim {

namespace {

// Must equal the text toggleBreakpoint writes; the single blank that DeleteByte leaves does not
// match.
constexpr const char* kBreakpoint = "STOP";

}  // namespace

Interpreter::Interpreter(ModelState& state, StandHost& host, platform::MessageService& messages)
    : m_s(state), m_host(host), m_messages(messages) {}

// Runs one instruction: guard against the stack, count the clock states, execute, then the
// epilogue. The waits inside let user events through, and one of them may call ExecCom again; the
// flag turns such a nested call into a no-op. The scope object clears the flag on every way out,
// the early return included.
void Interpreter::ExecCom() {
    if (m_inInstruction) return;
    struct InstructionScope {
        bool& flag;
        explicit InstructionScope(bool& f) : flag(f) { flag = true; }
        ~InstructionScope() { flag = false; }
    } scope{m_inInstruction};

    // Zeroed before the guard, so a refused instruction counts no states.
    m_clockStates = 0;
    // Bytes from SP upwards are stack, not program, so nothing is fetched there.
    if (m_s.RegPC >= m_s.RegSP) {
        m_host.StopRun();
        return;
    }
    // A handler leaves RegPC on the last byte of its instruction (or on target - 1); the
    // epilogue's increment then lands on the next instruction.
    const std::uint8_t opcode = mem(m_s.RegPC);
    // Counted before execution, from the flags that a conditional call or return is about to test.
    m_clockStates = stateCount(opcode);
    execute(opcode);
    epilogue();
}

unsigned Interpreter::stateCount(std::uint8_t opcode) const {
    // The stand runs an opcode without an instruction as a NOP.
    if (!orbel::isDefined(opcode)) return orbel::kStates[0x00];
    // Bits 5 to 3 hold the condition: DCh gives 3, carry set. For other opcodes the condition is
    // not evaluated.
    const bool conditional = orbel::isConditionalCall(opcode) || orbel::isConditionalReturn(opcode);
    return orbel::clockStates(opcode, conditional && condition(opcode >> 3 & 7));
}

void Interpreter::epilogue() {
    // The sum is an int, so FFFFh + 1 does not wrap to 0. With SP at 0810h, 080Eh advances to
    // 080Fh, but from 080Fh the counter stays put.
    if (m_s.RegPC + 1 < m_s.RegSP) {
        ++m_s.RegPC;
        m_host.SetPC(true);
    } else if (!m_s.StepMode) {
        m_host.StopRun();  // no room for another instruction before the stack
    }
    m_host.ReWriteForm();
    // Leaves the bus lamps on the fetch of the next opcode.
    showBusCycle(m_s, m_host, BusCycle::memoryRead(m_s.RegPC, mem(m_s.RegPC)));
    m_host.epilogueMessages();  // the user may stop, edit or use the panel here
    // Read after the messages, so a mode changed there already counts. Both modes last for one
    // instruction; a step that RST 1 asked for ends here too.
    if (m_s.StepMode || m_s.CycleMode) {
        m_s.StepMode = false;
        m_s.CycleMode = false;
        m_host.StopRun();
    } else if (m_host.BreakpointCell(ramIndex(m_s.RegPC) + 1) == kBreakpoint) {
        m_host.StopRun();  // before the marked instruction; the next Run executes it first
    }
}

// --- guards and errors -------------------------------------------------------------------------

bool Interpreter::CheckAdr(std::uint16_t index, int n) {
    // n is the number of bytes after the opcode, and the last of them must lie below SP. A
    // three-byte instruction at 080Dh fits with SP at 0810h, but not at 080Fh. This error is
    // reported ahead of a bad address.
    if (m_s.RegPC + n >= m_s.RegSP) {
        runError(ErrIncomplete);
        return false;
    }
    // index is a RAM offset and unsigned, so the upper bound is the only one to test.
    if (index > kLastOffset) {
        runError(ErrOutOfRam);
        return false;
    }
    return true;
}

bool Interpreter::operandsFit(int n) {
    // Passes the first byte after the opcode as the address to check, for instructions that touch
    // no other memory.
    return CheckAdr(ramIndex(static_cast<std::uint16_t>(m_s.RegPC + 1)), n);
}

void Interpreter::runError(unsigned type) { ErrorMes(m_s, m_host, type, m_s.RegPC); }

// Cancels the epilogue's increment: from 0805h the counter goes to 0804h and back to 0805h, so the
// same instruction comes next.
void Interpreter::stayOnInstruction() { --m_s.RegPC; }

// --- bus cycles and memory ---------------------------------------------------------------------

void Interpreter::cycle(const BusCycle& c) {
    // Outside cycle mode nothing is shown and nothing waits, so callers can announce each cycle
    // without a test.
    if (!m_s.CycleMode) return;
    showBusCycle(m_s, m_host, c);
    // Cleared before the wait, or a leftover request would skip this cycle. The loop ends once a
    // handled message sets it.
    m_s.CycleNext = false;
    m_waitingForUser = true;
    while (!m_s.CycleNext) m_host.WaitForMessages();
    m_waitingForUser = false;
}

// Reads without a bus cycle; readAt is the variant that shows one.
std::uint8_t Interpreter::mem(std::uint16_t address) const {
    return m_s.Ram.read(ramIndex(address));
}

void Interpreter::store(std::uint16_t address, std::uint8_t value) {
    writeRam(m_s, m_host, ramIndex(address), value);
}

std::uint8_t Interpreter::readAt(std::uint16_t address) {
    cycle(BusCycle::memoryRead(address, mem(address)));
    // Read again after the wait, since RAM may have been edited meanwhile; the result can differ
    // from the byte shown.
    return mem(address);
}

void Interpreter::writeAt(std::uint16_t address, std::uint8_t value) {
    // The cycle comes first, so during the wait RAM still holds the old byte.
    cycle(BusCycle::memoryWrite(address, value));
    store(address, value);
}

std::uint8_t Interpreter::readOperand(int k) {
    // k counts from the opcode, so RegPC must not have moved yet when operands are read.
    cycle(BusCycle::memoryRead(static_cast<std::uint16_t>(m_s.RegPC + k),
                               mem(static_cast<std::uint16_t>(m_s.RegPC + k))));
    return mem(static_cast<std::uint16_t>(m_s.RegPC + k));
}

std::uint8_t Interpreter::readStack(int k) {
    cycle(BusCycle::memoryRead(static_cast<std::uint16_t>(m_s.RegSP + k),
                               mem(static_cast<std::uint16_t>(m_s.RegSP + k))));
    return mem(static_cast<std::uint16_t>(m_s.RegSP + k));
}

void Interpreter::writeStack(int k, std::uint8_t value) {
    // k is signed, so bytes under SP can be reached before SP moves: with SP at 0BB0h, k = -1 is
    // 0BAFh.
    cycle(BusCycle::memoryWrite(static_cast<std::uint16_t>(m_s.RegSP + k), value));
    store(static_cast<std::uint16_t>(m_s.RegSP + k), value);
}

std::uint16_t Interpreter::readOperandWord() {
    // Two separate statements fix the order of the bus cycles, low byte first. The bytes 34h 12h
    // give 1234h.
    const std::uint8_t low = readOperand(1);
    const std::uint8_t high = readOperand(2);
    return static_cast<std::uint16_t>(high << 8 | low);
}

void Interpreter::refreshRegisters() {
    // Shows changes between the cycles of one instruction; otherwise the epilogue's single refresh
    // is enough.
    if (m_s.CycleMode) m_host.ReWriteForm();
}

void Interpreter::refreshStack() {
    if (!m_s.CycleMode) return;
    m_host.SetSP();
    m_host.ReWriteForm();
}

// --- decoding ----------------------------------------------------------------------------------

std::uint8_t& Interpreter::reg(int code) {
    // Returns the register itself, so callers can write through it. Code 6 would silently give A,
    // so memory operands must be sorted out beforehand.
    switch (code) {
        case 0: return m_s.RegB;
        case 1: return m_s.RegC;
        case 2: return m_s.RegD;
        case 3: return m_s.RegE;
        case 4: return m_s.RegH;
        case 5: return m_s.RegL;
        default: return m_s.RegA;  // 7; 6 (M) never comes here
    }
}

bool Interpreter::condition(int code) const {
    const std::uint8_t f = m_s.RegF;
    // Codes come in pairs per flag: the even one wants it clear, the odd one set.
    switch (code) {
        case 0: return !(f & kFlagZ);   // NZ
        case 1: return f & kFlagZ;      // Z
        case 2: return !(f & kFlagCY);  // NC
        case 3: return f & kFlagCY;     // C
        case 4: return !(f & kFlagP);   // PO
        case 5: return f & kFlagP;      // PE
        case 6: return !(f & kFlagS);   // P
        default: return f & kFlagS;     // M
    }
}

void Interpreter::execute(std::uint8_t op) {
    // Opcode layout: 01 ddd sss MOV, 10 ooo sss arithmetic and logic; in the rest, bits 5..3
    // hold a register, a pair (bits 5..4), a condition or an RST number.
    const int ddd = op >> 3 & 7;
    const int sss = op & 7;
    const int rp = op >> 4 & 3;
    // Must come before the MOV test, because 76h lies in that block, where it would read as a move
    // from M to M.
    if (op == 0x76) return hlt();
    if ((op & 0xC0) == 0x40) return mov(ddd, sss);
    if ((op & 0xC0) == 0x80) return aluRegister(ddd, sss);
    if ((op & 0xC0) == 0x00) {
        switch (sss) {
            case 0: return;  // NOP and the undefined 08h..38h
            case 1:
                // Bit 3 separates DAD from LXI.
                if (op & 0x08) {
                    // The values are copied before H and L change, so 29h (rp = 2) adds HL to
                    // itself.
                    const std::uint16_t pairs[] = {pairBC(m_s), pairDE(m_s), pairHL(m_s),
                                                   m_s.RegSP};
                    const DadResult r = dad(pairHL(m_s), pairs[rp], m_s.RegF);
                    m_s.RegH = static_cast<std::uint8_t>(r.hl >> 8);
                    m_s.RegL = static_cast<std::uint8_t>(r.hl);
                    m_s.RegF = r.flags;
                    return;
                }
                return rp == 3 ? lxiSp() : lxi(rp);
            case 2:
                switch (op) {
                    case 0x02: return stax(pairBC(m_s));
                    case 0x12: return stax(pairDE(m_s));
                    case 0x22: return shld();
                    case 0x32: return sta();
                    case 0x0A: return ldax(pairBC(m_s));
                    case 0x1A: return ldax(pairDE(m_s));
                    case 0x2A: return lhld();
                    default: return lda();  // 3Ah
                }
            case 3: {
                const int step = (op & 0x08) ? -1 : 1;  // DCX : INX
                // SP has to leave here: rp = 3 would ask reg for codes 6 and 7, and both return A.
                if (rp == 3) return step > 0 ? inxSp() : dcxSp();
                std::uint8_t& high = reg(rp * 2);
                std::uint8_t& low = reg(rp * 2 + 1);
                // The cast wraps FFFFh + 1 to 0000h. The flags are left alone.
                const auto v = static_cast<std::uint16_t>((high << 8 | low) + step);
                high = static_cast<std::uint8_t>(v >> 8);
                low = static_cast<std::uint8_t>(v);
                return;
            }
            case 4: return incDec(ddd, true);
            case 5: return incDec(ddd, false);
            case 6: return mvi(ddd);
            default:  // 7: rotates, DAA, CMA, STC, CMC
                switch (ddd) {
                    case 4: {
                        const AluResult r = daa(m_s.RegA, m_s.RegF);
                        m_s.RegA = r.value;
                        m_s.RegF = r.flags;
                        return;
                    }
                    case 5: m_s.RegA = static_cast<std::uint8_t>(~m_s.RegA); return;
                    case 6: m_s.RegF |= kFlagCY; return;
                    case 7: m_s.RegF ^= kFlagCY; return;
                    default: {
                        // ddd is 0 to 3 here, so the values of RotateOp must follow the opcode
                        // order.
                        const AluResult r = rotate(static_cast<RotateOp>(ddd), m_s.RegA, m_s.RegF);
                        m_s.RegA = r.value;
                        m_s.RegF = r.flags;
                        return;
                    }
                }
        }
    }
    // 11xxxxxx
    switch (sss) {
        case 0:
            // When the condition fails nothing changes, and the epilogue moves on to the next
            // instruction.
            if (condition(ddd)) PopAdr();
            return;
        case 1:
            switch (op) {
                case 0xC9: return PopAdr();  // RET
                case 0xD9: return;           // undefined
                case 0xE9: return pchl();
                case 0xF9: return sphl();
                default: return pop(rp);
            }
        case 2: return jcc(ddd);
        case 3:
            switch (op) {
                case 0xC3: return jmp();
                case 0xD3: return out();
                case 0xDB: return in();
                case 0xE3: return xthl();
                case 0xEB:
                    std::swap(m_s.RegD, m_s.RegH);
                    std::swap(m_s.RegE, m_s.RegL);
                    return;
                case 0xF3: m_s.IntEnable = false; return;
                case 0xFB: m_s.IntEnable = true; return;
                default: return;  // CBh undefined
            }
        case 4: return ccc(ddd);
        case 5:
            // CDh has bit 3 set as well, so it must be picked out before the next test discards
            // such opcodes.
            if (op == 0xCD) return call();
            if (op & 0x08) return;  // DDh, EDh, FDh undefined
            return push(rp);
        // Uses the same operation code as the register form: C6h and 80h both give 0.
        case 6: return aluImmediate(ddd);
        default:
            switch (ddd) {
                case 0: return rst0();
                case 1: m_s.StepMode = true; return;  // RST 1: stop after this instruction
                // The target comes from the model's table, indexed by the RST number: DFh uses
                // entry 3.
                default: return CallRST(m_s.AdrRST[ddd]);
            }
    }
}

}  // namespace standsim
