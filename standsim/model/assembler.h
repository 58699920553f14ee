#pragma once
// The stand's two-pass assembler: the editor's mnemonic text into machine code in RAM from
// InitAdd. Pass 1 scans each line (labels, mnemonic, operands) against the instruction table and
// queues the instructions with their addresses; pass 2 resolves the labels and writes the bytes.
//
//   AsmResult r = assembleLines({"start: mvi a, 3e", "jmp start"}, 0x0800, table);
//   // r.ok, r.bytes {0800: 3E, 0801: 3E, 0802: C3, 0803: 00, 0804: 08}
//   Assemble(state, host, window, grid, table);   // the command: errors in the pane, RAM, views
//
// The language: one instruction per line, optionally after labels ("loop:" or "loop :"); a
// comment from ";" on; operands separated by a comma; bytes as exactly two hex digits and 16-bit
// values as exactly four, without suffix; jump and call targets only as label names; everything
// case-insensitive. Each faulty line is reported once (errors 1 to 5); a program with any error,
// an unresolved label (error 6, the first one only) or an instruction that does not fit below
// 0BB0h writes nothing into RAM.

#include "instruction_table.h"

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

namespace standsim {

class ProgramGrid;
class ProgramWindow;
struct ModelState;
struct StandHost;

// A label: its name as written (lower case) and the address of the next instruction.
struct ZMetka {
    std::uint16_t Adr = 0;
    std::string Name;
};

// A queued instruction of pass 1.
struct ZCommand {
    std::uint16_t Adr = 0;
    std::string Code;  // the opcode as two hex digits
    int Len = 0;
    std::string Op1, Op2;  // the operands as written (lower case), empty when absent
    int LineIdx = 0;       // zero-based editor line
};

// The error of a program that reaches past 0BAFh; not one of the stand's numbered errors.
inline constexpr unsigned kErrNoRoom = 100;
// Its message, in the form of the numbered ones.
inline constexpr const char* kNoRoomText = "Программа не помещается в ОЗУ.";

struct AsmError {
    int line = 0;       // zero-based editor line
    unsigned type = 0;  // ErrBadMnemonic .. ErrNoLabel, or kErrNoRoom
    bool operator==(const AsmError&) const = default;
};

struct AsmByte {
    int offset = 0;  // RAM offset (address - 0800h)
    std::uint8_t value = 0;
    bool operator==(const AsmByte&) const = default;
};

struct AsmResult {
    bool ok = false;               // no error: the bytes may be written
    std::vector<AsmError> errors;  // in the order found: pass 1 line by line, then pass 2
    std::vector<AsmByte> bytes;    // what a successful assembly writes, in source order
};

// Both passes over the lines, from `InitAdd`; `progress` (if any) hears each line index of pass 1.
// No lines: not ok, and no error.
AsmResult assembleLines(const std::vector<std::string>& lines, std::uint16_t InitAdd,
                        const ComTable& table, const std::function<void(int)>& progress = {});

// The pane line of an assembler error.
std::string asmErrorLine(const AsmError& error);

// The assembly command's work: the editor's lines, the error pane cleared (unless the editor has
// no line at all, which does nothing), the gauge running over the lines, every error reported
// through ErrorMes; on success the bytes written with ShowMemCell, the "PC>" cell cleared and
// re-marked with SetPC(true), and the byte at PC shown on the data bus. Returns the success.
// RAM outside the program, the registers and the saved flag are not changed.
bool Assemble(ModelState& state, StandHost& host, ProgramWindow& window, ProgramGrid& grid,
              const ComTable& table);

// The 18 jumps and calls, whose operand is a label: C3h, CDh and the conditional C2h..FCh.
constexpr bool isJumpOrCall(std::uint8_t opcode) {
    return opcode == 0xC3 || opcode == 0xCD || (opcode & 0xC7) == 0xC2 || (opcode & 0xC7) == 0xC4;
}

}  // namespace standsim
