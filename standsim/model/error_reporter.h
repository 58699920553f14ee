#pragma once
// The one way the stand reports an error it finds in a program: a numbered line in the error
// pane of the main window. The assembler (types 1 to 6), the disassembler (7) and the
// interpreter (9 to 15) all call ErrorMes; a reported error stops a free run.
//
//   ErrorMes(state, host, ErrNoLabel, 4);      // Ошибка в строке 5  "Команда ссылается ..."
//   ErrorMes(state, host, ErrJumpToStack, pc); // Ошибка при выполнении программы по адресу 0BB0:
//   ... errorLine(ErrNoOpcode, 0x23F);             // the text alone, for tests and previews
//
// Questions and file errors are message dialogs, not error lines.

#include <optional>
#include <string>
#include <string_view>

namespace standsim {

struct ModelState;
struct StandHost;

enum ErrorType : unsigned {
    ErrBadMnemonic = 1,     // assembler: the mnemonic is misspelt
    ErrBadOperand = 2,      // assembler
    ErrExtraOperand = 3,    // assembler
    ErrNoOperand = 4,       // assembler
    ErrNoOperands = 5,      // assembler
    ErrNoLabel = 6,         // assembler pass 2: the label does not exist
    ErrNoOpcode = 7,        // disassembler: a byte that is no instruction
    ErrBadValue = 8,        // raised by nothing; kept for its text
    ErrOutOfRam = 9,        // run time: an address outside 0800h..0BB0h
    ErrIncomplete = 10,     // run time: the instruction's bytes reach the stack area
    ErrJumpToStack = 11,    // run time: a target in the stack area
    ErrSetSP = 12,          // run time: a stack pointer outside (PC, 0BB0h]
    ErrStackEmpty = 13,     // run time: fewer than two bytes on the stack
    ErrSetPC = 14,          // run time: PCHL outside the program area
    ErrStackOverflow = 15,  // run time: no room for a push
};

// The message text of error type 1..15 (without quotes), or an empty view for other types.
std::string_view errorText(unsigned type);

// The error-pane line of an error, or nothing for type 0 and types above 15. n is, by type:
//   1..6   the zero-based editor line, shown as line n + 1 in decimal;
//   7, 8   the RAM offset, shown as the address n + 0800h, hexadecimal, at least four digits;
//   9..15  the 16-bit address, hexadecimal, at least four digits.
// The message follows in double quotes after ": " (type 6: two blanks, no colon).
std::optional<std::string> errorLine(unsigned type, int n);

// The error-pane line of an editor-line error that has a message of its own rather than one of
// the numbered texts (the assembler's "does not fit"): the form of types 1 to 5, with line n + 1.
std::string lineErrorLine(int n, std::string_view message);

// Reports an error: shows the pane with the line (none for a type above 15) and, when a free run
// is in progress, presses Stop. Returns false, doing nothing, for type 0, and true otherwise.
// Step and machine-cycle runs are not stopped here; the interpreter's epilogue ends them.
bool ErrorMes(ModelState& state, StandHost& host, unsigned type, int n);
// Reports an editor-line error with its own message (lineErrorLine) as ErrorMes reports one.
void ErrorMesText(ModelState& state, StandHost& host, int n, std::string_view message);

// Where GotoLine puts the editor's caret for zero-based line `line` of `text` (lines end with
// "\n"; an empty text has no line and a final line break starts none): the position of the
// line's first character, counted in UTF-16 units as the editor counts, or nothing when that
// line does not exist, in which case the caret stays at the end of the text.
std::optional<int> GotoLine(std::string_view text, int line);

}  // namespace standsim
