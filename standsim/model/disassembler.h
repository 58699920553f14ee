#pragma once
// The stand's disassembler: the program area of RAM, from InitAdd up to the byte below SP, back
// into mnemonic text that the assembler accepts again. Jump and call targets get generated
// labels ("Label1", "Label2", ...), written as lines of their own before the first instruction
// at or above their address.
//
//   DisAsmResult r = disassembleRam(state.Ram, state.InitAdd, state.RegSP, table);
//   // r.lines {"\tmvi  a, 05", "Label1:", "\tdcr  a", "\tjnz Label1", "\thlt"}
//   DisAssemble(state, host, window, table);      // the command: into the editor, or error 7
//   DisAsmCom(table, state.Ram, len, offset, text);   // one instruction, for the program grid
//
// 00h bytes produce no line. Operand bytes past the end of RAM count as 00h. A byte that is no
// instruction stops the disassembly with error 7 and leaves the editor as it was.

#include "grid_rules.h"
#include "instruction_table.h"

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

namespace standsim {

class ProgramWindow;
class StandRam;
struct ModelState;
struct StandHost;

// A disassembled instruction: its address and text.
struct ZComCod {
    std::uint16_t Adr = 0;
    std::string Text;
};

struct DisAsmResult {
    bool ok = false;
    int errorOffset = 0;             // RAM offset of the undefined opcode when not ok
    std::vector<std::string> lines;  // the editor's new lines when ok
};

// The text and length of the instruction whose opcode is Ram[Offset]: mnemonic, two blanks and
// the operands separated by ", "; bytes as two upper-case hex digits, 16-bit values as four
// (high byte first). An undefined opcode gives Len 0 and leaves Text unchanged.
void DisAsmCom(const ComTable& table, const StandRam& ram, std::uint8_t& Len, std::uint16_t Offset,
               std::string& Text);

// DisAsmCom as the program grid's mnemonic column asks for it.
InstructionDecoder instructionDecoder(const ComTable& table, const StandRam& ram);

// The mnemonic of a jump or call opcode ("jnz" for C2h); empty for any other opcode.
std::string JmpName(const ComTable& table, std::uint8_t opcode);

// Disassembles RAM offsets InitAdd - 0800h up to, not including, RegSP - 0800h. `progress` (if
// any) hears the offset of each instruction.
DisAsmResult disassembleRam(const StandRam& ram, std::uint16_t InitAdd, std::uint16_t RegSP,
                            const ComTable& table, const std::function<void(int)>& progress = {});

// The disassembly command's work: the gauge running over the range, then the editor's text
// replaced by the lines, or error 7 reported with the editor left as it was. RAM, registers, the
// grid and the saved flag do not change. Returns the success.
bool DisAssemble(ModelState& state, StandHost& host, ProgramWindow& window, const ComTable& table);

}  // namespace standsim
