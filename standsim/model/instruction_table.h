#pragma once
// The instruction table of the stand: one row per documented 8080 instruction (244 rows), with
// its length, operand pattern and opcode. The assembler matches source words against it, the
// disassembler and the program grid's mnemonic column decode opcodes with it.
//
//   const ComTable table = LoadComTable(MCommand());   // once, when the main window is created
//   const ZComRec& row = table.row(1);                 // "mov a a", code "7f"
//   const ZComRec* hlt = table.rowOfOpcode(0x76);      // nullptr for the 12 undefined opcodes
//
// The table is kept as text, 244 lines of seven blank-separated fields ("1 3 mov a b 78 -"),
// and read once. The rows of one mnemonic are adjacent, and so are the rows of one mnemonic that
// share a first operand; the assembler's matcher narrows its search on that.

#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace standsim {

// Operand placeholders of the table: "g" two hex digits (a byte or a port), "gg" four hex digits
// (an address or a 16-bit value, high digits first), "v" a label name; "-" is no operand.
inline constexpr std::string_view kByteOperand = "g";
inline constexpr std::string_view kWordOperand = "gg";
inline constexpr std::string_view kLabelOperand = "v";
inline constexpr std::string_view kNoOperand = "-";

struct ZComRec {
    std::string Mnem;  // lower case: "mov", "rst0"
    std::string Op1;   // a register or pair name, a placeholder, or "-"
    std::string Op2;
    std::string Code;  // the opcode as two lower-case hex digits
    int Len = 0;       // 1 to 3 bytes
    int Words = 0;     // 1 + the number of operands
    bool operator==(const ZComRec&) const = default;
};

inline constexpr int kComTableRows = 244;

class ComTable {
public:
    ComTable() = default;
    explicit ComTable(std::vector<ZComRec> rows);

    // Rows are numbered 1 to 244, in the stored order.
    const ZComRec& row(int i) const { return m_rows[static_cast<std::size_t>(i - 1)]; }
    int rowCount() const { return static_cast<int>(m_rows.size()); }

    // The first row whose code is the opcode, or nullptr (an undefined opcode).
    const ZComRec* rowOfOpcode(std::uint8_t opcode) const;

private:
    std::vector<ZComRec> m_rows;
    std::array<int, 256> m_rowOfOpcode{};  // row number, 0 for none
};

// The stored table: 244 lines of seven fields separated by single blanks, each line closed by
// "-". Kept in the program as one text, which LoadComTable reads into the table.
std::string_view MCommand();

// Reads the first 244 lines of the stored text into the table (fields 1 to 6 of each line).
// The text is trusted: missing lines or fields give empty rows, never a fault.
ComTable LoadComTable(std::string_view text);

}  // namespace standsim
