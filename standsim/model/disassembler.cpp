/*
 * Turns program bytes back into assembler text. DisAsmCom formats one instruction from its table
 * row and serves both the grid's decoder and the walk over a whole program. That walk first
 * collects instructions and jump targets, then merges the label lines in by address, because a
 * target may lie ahead of the jump that names it. DisAssemble puts the gauge, the error report and
 * the editor around it, and touches the editor only after the whole range has decoded.
 */
#include "disassembler.h"

#include "assembler.h"
#include "error_reporter.h"
#include "model_state.h"
#include "program_window.h"
#include "stand_ram.h"
#include "text_helpers.h"
#include "text_lines.h"

#include <algorithm>

namespace standsim {

namespace {

std::string labelName(int n) { return "Label" + std::to_string(n); }

}  // namespace

void DisAsmCom(const ComTable& table, const StandRam& ram, std::uint8_t& Len, std::uint16_t Offset,
               std::string& Text) {
    Len = 0;
    const ZComRec* row = table.rowOfOpcode(ram.read(Offset));
    if (!row) return;
    Len = static_cast<std::uint8_t>(row->Len);
    // Both operand bytes are formatted before the length is looked at; a short instruction just
    // ignores them. For C3 30 08 byte is "30" and word is "0830".
    const std::string byte = ByteToHex(ram.read(Offset + 1));
    const std::string word = ByteToHex(ram.read(Offset + 2)) + byte;
    std::string text = row->Mnem;
    // Words counts the mnemonic and its operands, so 2 means one operand and 3 means two.
    if (row->Words >= 2) text += "  ";
    if (row->Len == 1) {
        if (row->Words >= 2) text += row->Op1;
        if (row->Words == 3) text += ", " + row->Op2;
    } else {
        // In a longer instruction the last operand is the number from RAM, so only a first of two
        // operands comes from the row, as the register in "mvi  a, 05".
        if (row->Words == 3) text += row->Op1 + ", ";
        text += row->Len == 2 ? byte : word;
    }
    Text = std::move(text);
}

InstructionDecoder instructionDecoder(const ComTable& table, const StandRam& ram) {
    // The table and the RAM are captured by reference and must outlive the returned decoder. An
    // undefined opcode comes back with length 0 and empty text.
    return [&table, &ram](int offset) {
        DecodedInstruction d;
        std::uint8_t len = 0;
        DisAsmCom(table, ram, len, static_cast<std::uint16_t>(offset), d.text);
        d.length = len;
        return d;
    };
}

std::string JmpName(const ComTable& table, std::uint8_t opcode) {
    const ZComRec* row = isJumpOrCall(opcode) ? table.rowOfOpcode(opcode) : nullptr;
    return row ? row->Mnem : std::string();
}

DisAsmResult disassembleRam(const StandRam& ram, std::uint16_t InitAdd, std::uint16_t RegSP,
                            const ComTable& table, const std::function<void(int)>& progress) {
    DisAsmResult result;
    std::vector<ZComCod> code;
    std::vector<ZMetka> labels;  // in the order the targets are first met
    int N = 1;                   // an int: thousands of targets still get names of their own
    auto LabelAt = [&](std::uint16_t address) -> std::string {
        for (const ZMetka& l : labels)
            if (l.Adr == address) return l.Name;
        return {};
    };

    // As 16-bit offsets: an InitAdd below 0800h lies far above any SP and scans nothing.
    int a = ramIndex(InitAdd);
    const int b = ramIndex(RegSP);
    while (a < b) {
        if (progress) progress(a);
        const std::uint8_t op = ram.read(a);
        const auto address = static_cast<std::uint16_t>(a + kRamFirst);
        // Tested before the table lookup, so 00h gets no line. A label aimed at such a byte lands
        // before the next instruction that has one.
        if (op == 0x00) {
            ++a;
        } else if (!table.rowOfOpcode(op)) {
            result.errorOffset = a;
            return result;
        } else if (isJumpOrCall(op)) {
            const auto target = static_cast<std::uint16_t>(ram.read(a + 2) << 8 | ram.read(a + 1));
            // A target met before keeps its first name, so several jumps to one address share a
            // label.
            std::string name = LabelAt(target);
            if (name.empty()) {
                name = labelName(N++);
                labels.push_back({target, name});
            }
            code.push_back({address, JmpName(table, op) + " " + name});
            a += 3;
        } else {
            std::uint8_t len = 0;
            std::string text;
            DisAsmCom(table, ram, len, static_cast<std::uint16_t>(a), text);
            code.push_back({address, std::move(text)});
            // len cannot be 0 through an undefined opcode, which would stall the loop: that case
            // has returned above.
            a += len;
        }
    }

    for (const ZComCod& line : code) {
        // Labels at or below this instruction, in the order their targets were met.
        for (auto it = labels.begin(); it != labels.end();) {
            // A target inside an instruction moves to the next one: with instructions at 0804h and
            // 0806h, a label for 0805h is written before the second. Erasing it keeps it from
            // being written twice.
            if (it->Adr <= line.Adr) {
                result.lines.push_back(it->Name + ":");
                it = labels.erase(it);
            } else {
                ++it;
            }
        }
        result.lines.push_back("\t" + line.Text);
    }
    // What remains are targets above the last instruction; their labels still need a line, or the
    // jumps would name nothing.
    for (const ZMetka& l : labels) result.lines.push_back(l.Name + ":");
    result.ok = true;
    return result;
}

bool DisAssemble(ModelState& state, StandHost& host, ProgramWindow& window, const ComTable& table) {
    const int first = ramIndex(state.InitAdd);
    // The max keeps the range from running backwards when SP is at or below InitAdd.
    window.SetGaugeRange(first, std::max(first, ramIndex(state.RegSP) - 1));
    const DisAsmResult result =
        disassembleRam(state.Ram, state.InitAdd, state.RegSP, table,
                       [&](int offset) { window.SetGaugePosition(offset); });
    if (!result.ok) {
        ErrorMes(state, host, ErrNoOpcode, result.errorOffset);
        return false;
    }
    window.SetEditorText(linesText(result.lines));
    return true;
}

}  // namespace standsim
