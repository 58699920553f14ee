// Control transfer, the stack rules, input/output and machine control (HLT, EI, DI, RST 0, RST 1).
// The order of the checks is part of the behaviour: a CALL validates its target before it pushes, a
// conditional call pushes first; a conditional jump validates its target even when it is not taken.

#include "error_reporter.h"
#include "interpreter.h"
#include "message_dialog.h"
#include "model_state.h"
#include "port_latches.h"
#include "stand_host.h"

namespace standsim {

namespace {

constexpr const char* kRst0Question =
    "     После выполнения этой команды\r\nВСЕ ДАННЫЕ БУДУТ УНИЧТОЖЕНЫ!\r\nВы действительно хотите "
    "ее выполнить?";

constexpr std::uint16_t kLastPopSP = 0x0BAE;  // a pop needs two bytes: SP at most 0BAEh

std::uint8_t highByte(unsigned v) { return static_cast<std::uint8_t>(v >> 8); }
std::uint8_t lowByte(unsigned v) { return static_cast<std::uint8_t>(v); }

}  // namespace

// --- the stack ---------------------------------------------------------------------------------

// Two bytes below SP, the high one first, SP decremented after each. Each byte is taken when its
// cycle begins, so an edit made during the first wait reaches the second byte.
template <class High, class Low>
void Interpreter::pushBytes(High high, Low low) {
    writeStack(-1, high());
    --m_s.RegSP;
    refreshStack();
    writeStack(-1, low());
    --m_s.RegSP;
    m_host.SetSP();
}

bool Interpreter::PushAdr(std::uint16_t target, int len) {
    if (m_s.RegSP - 2 <= m_s.RegPC) {
        runError(ErrStackOverflow);
        stayOnInstruction();
        return false;
    }
    pushBytes([&] { return highByte(m_s.RegPC + len); }, [&] { return lowByte(m_s.RegPC + len); });
    if (len == 1) return true;  // RST: PC stays on the opcode, CallRST goes on
    if (!CheckAdr(ramIndex(target), 0)) {
        stayOnInstruction();  // the return address stays pushed
        return false;
    }
    if (target >= m_s.RegSP) {
        runError(ErrJumpToStack);
        stayOnInstruction();
        return false;
    }
    m_s.RegPC = static_cast<std::uint16_t>(target - 1);
    return true;
}

void Interpreter::PopAdr() {
    if (m_s.RegSP > kLastPopSP) {
        runError(ErrStackEmpty);
        return stayOnInstruction();
    }
    const std::uint8_t low = readStack(0);
    ++m_s.RegSP;
    refreshStack();
    const std::uint8_t high = readStack(0);
    const auto w = static_cast<std::uint16_t>(high << 8 | low);
    bool ok = CheckAdr(ramIndex(w), 0);
    if (ok && w >= m_s.RegSP) {
        runError(ErrJumpToStack);
        ok = false;
    }
    if (!ok) {
        // SP stays one above its value before the pop; the stack view follows it.
        m_host.SetSP();
        return stayOnInstruction();
    }
    m_s.RegPC = static_cast<std::uint16_t>(w - 1);
    ++m_s.RegSP;
    m_host.SetSP();
}

void Interpreter::CallRST(std::uint16_t target) {
    if (!PushAdr(target, 1)) return;
    if (target >= kRstReturn) {
        // "RET": return at once, without bus cycles. The net effect is a one-byte no-operation
        // that has written the return address into the two bytes below SP.
        if (m_s.RegSP > kLastPopSP) {
            runError(ErrStackEmpty);
            return stayOnInstruction();
        }
        const auto w = static_cast<std::uint16_t>(mem(m_s.RegSP + 1) << 8 | mem(m_s.RegSP));
        if (!CheckAdr(ramIndex(w), 0)) return stayOnInstruction();
        if (w >= m_s.RegSP) {
            runError(ErrJumpToStack);
            return stayOnInstruction();
        }
        m_s.RegPC = static_cast<std::uint16_t>(w - 1);
        m_s.RegSP += 2;
        m_host.SetSP();
        return;
    }
    if (!CheckAdr(ramIndex(target), 0)) return stayOnInstruction();
    if (target >= m_s.RegSP) {
        runError(ErrJumpToStack);
        return stayOnInstruction();
    }
    m_s.RegPC = static_cast<std::uint16_t>(target - 1);
}

void Interpreter::push(int pair) {
    if (m_s.RegPC >= m_s.RegSP - 2) return runError(ErrStackOverflow);
    if (pair == 3) {  // PSW: A high, flags low
        pushBytes([&] { return m_s.RegA; }, [&] { return m_s.RegF; });
    } else {
        pushBytes([&] { return reg(pair * 2); }, [&] { return reg(pair * 2 + 1); });
    }
}

void Interpreter::pop(int pair) {
    if (m_s.RegSP > kLastPopSP) return runError(ErrStackEmpty);
    const std::uint8_t low = readStack(0);
    if (pair == 3)
        m_s.RegF = static_cast<std::uint8_t>((low & 0xD7) | 0x02);  // bits 3, 5 clear, bit 1 set
    else
        reg(pair * 2 + 1) = low;
    ++m_s.RegSP;
    refreshStack();
    const std::uint8_t high = readStack(0);
    if (pair == 3)
        m_s.RegA = high;
    else
        reg(pair * 2) = high;
    ++m_s.RegSP;
    m_host.SetSP();
}

void Interpreter::xthl() {
    if (m_s.RegSP > kLastPopSP) return runError(ErrStackEmpty);
    const std::uint8_t oldL = m_s.RegL, oldH = m_s.RegH;
    m_s.RegL = readStack(0);
    refreshStack();
    m_s.RegH = readStack(1);
    refreshRegisters();
    writeStack(1, oldH);
    refreshStack();
    writeStack(0, oldL);
}

void Interpreter::sphl() {
    const std::uint16_t v = pairHL(m_s);
    if (v > kRamLast || v <= m_s.RegPC) return runError(ErrSetSP);
    m_s.RegSP = v;
    m_host.SetSP();
}

void Interpreter::lxiSp() {
    if (!operandsFit(2)) return;
    const std::uint16_t v = readOperandWord();
    if (!CheckAdr(ramIndex(v), 0)) return;
    if (v <= m_s.RegPC) {
        runError(ErrSetSP);
        return stayOnInstruction();
    }
    m_s.RegSP = v;
    m_host.SetSP();
    m_s.RegPC += 2;
}

void Interpreter::inxSp() {
    if (m_s.RegSP >= kRamLast) {
        runError(ErrSetSP);
        return stayOnInstruction();
    }
    ++m_s.RegSP;
    m_host.SetSP();
}

void Interpreter::dcxSp() {
    if (m_s.RegPC >= m_s.RegSP - 1) {
        runError(ErrSetSP);
        return stayOnInstruction();
    }
    --m_s.RegSP;
    m_host.SetSP();
}

// --- control transfer --------------------------------------------------------------------------

void Interpreter::jmp() {
    if (!operandsFit(2)) return stayOnInstruction();
    const std::uint16_t a = readOperandWord();
    if (!CheckAdr(ramIndex(a), 0)) return stayOnInstruction();
    if (a >= m_s.RegSP) {
        runError(ErrJumpToStack);
        return stayOnInstruction();
    }
    m_s.RegPC = static_cast<std::uint16_t>(a - 1);
}

void Interpreter::jcc(int cc) {
    if (!operandsFit(2)) return;
    const std::uint16_t a = readOperandWord();
    if (!CheckAdr(ramIndex(a), 0)) return;
    if (a >= m_s.RegSP) {  // checked whether or not the jump is taken
        runError(ErrJumpToStack);
        return stayOnInstruction();
    }
    if (condition(cc))
        m_s.RegPC = static_cast<std::uint16_t>(a - 1);
    else
        m_s.RegPC += 2;
}

void Interpreter::call() {
    if (!CheckAdr(ramIndex(m_s.RegPC), 2)) return stayOnInstruction();
    const std::uint16_t a = readOperandWord();
    if (m_s.RegSP - 2 <= m_s.RegPC) {
        runError(ErrStackOverflow);
        return stayOnInstruction();
    }
    if (!CheckAdr(ramIndex(a), 0)) return stayOnInstruction();
    pushBytes([&] { return highByte(m_s.RegPC + 3); }, [&] { return lowByte(m_s.RegPC + 3); });
    if (a >= m_s.RegSP) {
        runError(ErrJumpToStack);  // the return address stays pushed
        return stayOnInstruction();
    }
    m_s.RegPC = static_cast<std::uint16_t>(a - 1);
}

void Interpreter::ccc(int cc) {
    if (!operandsFit(2)) return;
    const std::uint16_t a = readOperandWord();
    if (!condition(cc)) {
        m_s.RegPC += 2;  // the target is not validated
        return;
    }
    PushAdr(a, 3);
}

void Interpreter::pchl() {
    const std::uint16_t t = pairHL(m_s);
    if (t < kRamFirst || t >= m_s.RegSP) return runError(ErrSetPC);
    m_s.RegPC = static_cast<std::uint16_t>(t - 1);
}

// --- input/output and machine control -----------------------------------------------------

void Interpreter::in() {
    if (!operandsFit(1)) return stayOnInstruction();
    const std::uint8_t p = readOperand(1);
    cycle(BusCycle::inputRead(p, m_s.InPorts[p]));
    m_s.RegA = m_s.InPorts[p];
    m_s.RegPC += 1;
    // Reading the keyboard port consumes the key.
    if (p == m_s.StandPorts.KbdPort) SetInPorts(m_s, m_host, p, 0xFF);
}

void Interpreter::out() {
    if (!operandsFit(1)) return stayOnInstruction();
    const std::uint8_t p = readOperand(1);
    cycle(BusCycle::outputWrite(p, m_s.RegA));
    SetOutPorts(m_s, m_host, p, m_s.RegA);
    m_s.RegPC += 1;
}

void Interpreter::hlt() {
    if (!m_s.StepMode && !m_s.CycleMode) m_host.StopRun();
}

void Interpreter::rst0() {
    const auto answer = m_messages.show(
        MessageDlg(kRst0Question, MsgDlgType::Warning, platform::MessageButtons::YesNo));
    if (answer != platform::MessageAnswer::Yes) return;  // the run goes on
    resetRegisters(m_s);
    m_s.RegPC = kRamFirst - 1;  // the epilogue makes it 0800h
    m_host.SetSP();
    m_host.ReWriteForm();
    m_host.SetPC(true);
    m_host.ProcessMessages();
    m_host.NewProg();
    m_s.StepMode = true;  // the run stops after the epilogue
}

}  // namespace standsim
