#pragma once
// The stand's processor: executes one 8080 instruction of the program in RAM per call, against
// the stand's memory model, and then refreshes the views (`TThr.ExecCom`).
//
//   standsim::Interpreter interp{state, host, messages};
//   interp.ExecCom();   // one instruction at RegPC, its epilogue, its stop decisions
//
// Memory model: only 0800h..0BB0h exists; the program area is [0800h, RegSP), the stack area
// [RegSP, 0BB0h]. Breaking it is a run-time error (9 to 15), reported through ErrorMes with the
// address of the faulting instruction; the instruction is then abandoned and its epilogue still
// runs. Where RegPC is left after an error depends on the instruction: on the instruction
// itself, or one byte past its opcode (counted after the epilogue's increment).
//
// In machine-cycle mode (CycleMode) every memory and port access except the opcode fetch shows
// its bus cycle and waits, processing window events, until CycleNext is set. The accessed
// address is taken afresh after the wait where it follows PC or SP, so edits made during a wait
// take effect; RAM itself is always reached through the bounds-safe StandRam.
//
// Calls the host in the window thread only; the run control hands each call over from its
// pacing thread. The core keeps no state of its own between calls.

#include "bus_cycle.h"
#include "message_service.h"

#include <cstdint>

namespace standsim {

struct ModelState;
struct StandHost;

class Interpreter {
public:
    Interpreter(ModelState& state, StandHost& host, platform::MessageService& messages);

    // One instruction: the PC test, the fetch, the instruction and the epilogue. Instructions
    // run one at a time: a call made from a window event while an instruction is still running
    // (in its epilogue or a bus-cycle wait) does nothing.
    void ExecCom();
    // Whether an instruction is running, i.e. the caller is a window event inside it.
    bool inInstruction() const { return m_inInstruction; }
    // Whether the running instruction waits for the user (a bus-cycle wait of machine-cycle
    // mode), i.e. the caller is a window event inside that wait.
    bool waitingForUser() const { return m_waitingForUser; }
    // The clock states the stand's processor spends on the instruction of the last ExecCom (0
    // when it executed none): what a paced run keeps time by.
    unsigned clockStates() const { return m_clockStates; }

private:
    // Frame.
    void execute(std::uint8_t opcode);
    unsigned stateCount(std::uint8_t opcode) const;  // before it runs: the flags decide
    void epilogue();

    // Guards and errors.
    bool CheckAdr(std::uint16_t index, int n);
    bool operandsFit(int n);  // CheckAdr for the n operand bytes after the opcode
    void runError(unsigned type);
    void stayOnInstruction();  // the epilogue's increment then leaves PC on the opcode

    // Bus cycles and memory.
    void cycle(const BusCycle& c);  // a wait point in machine-cycle mode; nothing otherwise
    std::uint8_t mem(std::uint16_t address) const;
    void store(std::uint16_t address, std::uint8_t value);
    std::uint8_t readAt(std::uint16_t address);  // a memory-read cycle, then the read
    void writeAt(std::uint16_t address, std::uint8_t value);
    std::uint8_t readOperand(int k);  // the byte k after the opcode (PC taken after the wait)
    std::uint8_t readStack(int k);    // the byte at SP + k (SP taken after the wait)
    void writeStack(int k, std::uint8_t value);
    std::uint16_t readOperandWord();  // the two operand bytes, low first
    void refreshRegisters();          // between cycles, in machine-cycle mode only
    void refreshStack();              // stack view and registers, in machine-cycle mode only

    // Registers by their 8080 code (B 0, C 1, D 2, E 3, H 4, L 5, A 7); 6 is M.
    std::uint8_t& reg(int code);
    std::uint8_t readSource(int code, bool& ok);  // a register, or M after its guard
    bool condition(int code) const;               // NZ, Z, NC, C, PO, PE, P, M

    // Data instructions.
    void mov(int dst, int src);
    void mvi(int dst);
    void lxi(int pair);
    void lda();
    void sta();
    void lhld();
    void shld();
    void ldax(std::uint16_t address);
    void stax(std::uint16_t address);
    void incDec(int code, bool increment);
    void aluRegister(int op, int src);
    void aluImmediate(int op);

    // Stack rules.
    template <class High, class Low>
    void pushBytes(High high, Low low);
    bool PushAdr(std::uint16_t target, int len);
    void PopAdr();
    void CallRST(std::uint16_t target);

    // Control transfer, stack, input/output and machine control.
    void jmp();
    void jcc(int cc);
    void call();
    void ccc(int cc);
    void pchl();
    void rst0();
    void push(int pair);
    void pop(int pair);
    void xthl();
    void sphl();
    void lxiSp();
    void inxSp();
    void dcxSp();
    void in();
    void out();
    void hlt();

    ModelState& m_s;
    StandHost& m_host;
    platform::MessageService& m_messages;
    bool m_inInstruction = false;
    bool m_waitingForUser = false;
    unsigned m_clockStates = 0;
};

}  // namespace standsim
