#include "assembler.h"

#include "error_reporter.h"
#include "mem_cell.h"
#include "model_state.h"
#include "program_grid.h"
#include "program_window.h"
#include "stand_host.h"
#include "text_helpers.h"
#include "text_lines.h"

#include <optional>
#include <string_view>

namespace standsim {

namespace {

// An empty string counts as blank. Only spaces are tested; prepareLine has already turned tabs
// into spaces.
bool IsBlank(std::string_view s) { return s.find_first_not_of(' ') == std::string_view::npos; }

bool isHexDigit(char c) {
    return (c >= '0' && c <= '9') || (c >= 'A' && c <= 'F') || (c >= 'a' && c <= 'f');
}

// The length must match exactly: for a byte "05" passes, while "5" and "05h" do not.
bool IsHex(std::string_view s, std::size_t n) {
    if (s.size() != n) return false;
    for (char c : s)
        if (!isHexDigit(c)) return false;
    return true;
}

// The characters of a label name that a jump or call may refer to.
bool IsLabelName(std::string_view s) {
    // Only references are held to this set. A definition may contain other characters, since
    // scanLine records whatever stands before the colon, but no operand can then name it.
    constexpr std::string_view kMarks = "!#&*-?_";
    for (char c : s) {
        const bool letter = (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z');
        const bool digit = c >= '0' && c <= '9';
        if (!letter && !digit && kMarks.find(c) == std::string_view::npos) return false;
    }
    return true;
}

// NUL and TAB become blanks and the comment is cut; nothing when the rest is blank. Otherwise
// one blank closes the last word, and the whole line is lower-cased (Latin letters only: no other
// letter can be part of a mnemonic, register, number or usable label).
std::optional<std::string> prepareLine(std::string_view source) {
    // Without a semicolon find gives npos, and substr then takes the whole line.
    std::string line(source.substr(0, source.find(';')));
    for (char& c : line) {
        if (c == '\0' || c == '\t') c = ' ';
        if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
    }
    if (IsBlank(line)) return std::nullopt;
    // The scanner acts on a word when it meets the character after it, so without this blank the
    // last word of "mov a,b" would never be matched.
    line += ' ';
    return line;
}

constexpr std::uint16_t kProgramEnd = kRamLast;  // a program ends below the empty-stack cell

// Drops the success flag: operands were checked by IsHex or made by wordToHex, and opcodes come
// from the table.
std::uint8_t hexByte(std::string_view digits) {
    bool ok = false;
    return HexToByte(digits, ok);
}

class Assembler {
public:
    Assembler(const ComTable& table, std::uint16_t initAdd) : m_table(table), m_initAdd(initAdd) {}

    // Pass 2 runs only after a pass 1 without errors, and bytes are handed over only on full
    // success, so a caller never gets part of a program.
    AsmResult run(const std::vector<std::string>& lines, const std::function<void(int)>& progress) {
        AsmResult result;
        if (lines.empty()) return result;
        result.ok = AsmPass1(lines, progress);
        if (result.ok) result.ok = pass2();
        result.errors = std::move(m_errors);
        if (result.ok) result.bytes = std::move(m_bytes);
        return result;
    }

private:
    bool AsmPass1(const std::vector<std::string>& lines, const std::function<void(int)>& progress) {
        CurAdr = m_initAdd;
        for (int k = 0; k < static_cast<int>(lines.size()); ++k) {
            // Reported before the blank test, so the gauge also advances over empty and comment
            // lines.
            if (progress) progress(k);
            const std::optional<std::string> line = prepareLine(lines[k]);
            if (!line) continue;
            bool seen = false;
            const unsigned error = scanLine(*line, seen);
            if (error != 0) m_errors.push_back({k, error});
            // A line with just a label, or nothing but separators, queues nothing and leaves the
            // location counter where it is.
            if (!seen) continue;
            // Reported once, at the first correct instruction that does not fit; otherwise every
            // following line would repeat it.
            if (error == 0 && !m_noRoomReported && !fits()) {
                m_errors.push_back({k, kErrNoRoom});
                m_noRoomReported = true;
            }
            // A line with an error is queued too if it has a mnemonic. Scanning goes on so that
            // one run collects the errors of all lines; pass 2 is then not reached.
            AddCom(k);
            // With the counter at 0900 hex, instructions of 2 and 3 bytes put the next one at
            // 0905.
            CurAdr += ComLen;
        }
        return m_errors.empty();
    }

    // CurAdr + ComLen is the address just past the instruction, so equality is allowed and the
    // last byte may lie at kProgramEnd - 1. The sum is a long and does not wrap at 16 bits.
    bool fits() const { return CurAdr >= kRamFirst && CurAdr + ComLen <= kProgramEnd; }

    // The six-state scanner over one prepared line. Returns the line's error (0 for none) and
    // tells whether a mnemonic was seen, in which case the line queues an instruction.
    unsigned scanLine(const std::string& line, bool& seen) {
        enum State { BeforeWord = 1, InWord, AfterWord, InOperand1, AfterComma, InOperand2 };
        State state = BeforeWord;
        std::string word, op1, op2;
        bool op1Done = false, op2Matched = false;
        int First = 1, Last = m_table.rowCount(), ErrCode = 0, Words = 0;
        CurOp1.clear();
        CurOp2.clear();
        CurCode.clear();
        ComLen = 0;

        auto findCom = [&](int which, const std::string& token) {
            return FindCom(First, Last, ErrCode, Words, which, token);
        };
        auto label = [&] {
            AddLabel(word, CurAdr);
            word.clear();
        };

        // "The rest of the line is blank" is asked at every character: found once, from the
        // line's last non-blank character, so that a long line costs its length, not its square.
        const std::size_t lastWord = line.find_last_not_of(' ');
        for (std::size_t i = 0; i < line.size(); ++i) {
            const char c = line[i];
            const bool restBlank = lastWord == std::string::npos || i >= lastWord;
            switch (state) {
                case BeforeWord:
                    if (c != ' ' && c != ',') word += c, state = InWord;
                    break;
                case InWord:
                    if (c == ' ') {
                        if (restBlank) {  // a mnemonic without operands
                            seen = true;
                            if (!findCom(1, word)) return ErrBadMnemonic;
                            if (Words == 2) return ErrNoOperand;
                            if (Words == 3) return ErrNoOperands;
                        }
                        state = AfterWord;
                    } else if (c == ':') {
                        label();
                        state = BeforeWord;
                    } else if (c != ',') {
                        word += c;
                    }
                    break;
                case AfterWord:
                    if (c == ':') {
                        label();
                        state = BeforeWord;
                    } else if (c != ' ' &&
                               c != ',') {  // the mnemonic of an instruction with operands
                        seen = true;
                        if (!findCom(1, word)) return ErrBadMnemonic;
                        if (Words == 1) return ErrExtraOperand;
                        op1 = c;
                        state = InOperand1;
                    }
                    break;
                case InOperand1:
                    if (c == ' ') {
                        if (op1Done) break;
                        if (Words == 2 && !restBlank) return ErrExtraOperand;
                        if (Words == 3 && restBlank) return ErrNoOperand;
                        if (!findCom(2, op1)) return static_cast<unsigned>(ErrCode);
                        op1Done = true;
                    } else if (c == ',') {
                        state = AfterComma;
                        if (Words == 2) return ErrExtraOperand;
                        if (restBlank) return ErrNoOperand;
                        // Everything written before the comma is the operand: "mov a x, b" is no
                        // "mov a, b".
                        if (!findCom(2, op1)) return ErrBadOperand;
                    } else if (c != ':') {
                        op1 += c;
                    }
                    break;
                case AfterComma:
                    if (c != ' ' && c != ',' && c != ':') op2 = c, state = InOperand2;
                    break;
                case InOperand2:
                    if (c == ' ') {
                        if (!findCom(3, op2)) return ErrBadOperand;
                        op2Matched = true;
                        if (!restBlank) return ErrExtraOperand;
                    } else if (c != ',' && c != ':') {
                        op2 += c;
                    }
                    break;
            }
        }
        // Two operands without a comma between them ("mov a b") would otherwise assemble with
        // the first operand alone.
        if (seen && Words == 3 && !op2Matched) return ErrNoOperand;
        return 0;
    }

    // The table matcher. Which 1 matches the mnemonic and narrows First..Last to its rows;
    // Which 2 the first operand, narrowing to the rows that share it; Which 3 the second operand.
    bool FindCom(int& First, int& Last, int& ErrCode, int& Words, int Which,
                 const std::string& Token) {
        bool result = false;
        // The failure code is set in advance and has meaning only when the result is false; a
        // match on a placeholder operand leaves it standing.
        ErrCode = Which == 1 ? ErrBadMnemonic : ErrBadOperand;
        for (int i = First; i <= Last; ++i) {
            const ZComRec& row = m_table.row(i);
            if (Which == 1) {
                // Rows of one mnemonic must be adjacent in the table, because the first different
                // row after a match ends the range. Tokens arrive in lower case and the comparison
                // is exact.
                if (row.Mnem == Token) {
                    if (result) continue;
                    result = true;
                    ErrCode = 0;
                    // Words and length are taken from the first row alone, so they must be the
                    // same for all rows of a mnemonic. The code is provisional: a matched operand
                    // replaces it with that of its own row.
                    Words = row.Words;
                    CurCode = row.Code;
                    ComLen = row.Len;
                    First = i;
                } else if (result) {
                    Last = i - 1;
                    break;
                }
            } else if (Which == 2) {
                // A placeholder row settles the matter either way: the token has the required form
                // or the operand is wrong, and later rows are not tried.
                if (row.Op1 == kByteOperand || row.Op1 == kWordOperand ||
                    row.Op1 == kLabelOperand) {
                    result = row.Op1 == kByteOperand   ? IsHex(Token, 2)
                             : row.Op1 == kWordOperand ? IsHex(Token, 4)
                                                       : IsLabelName(Token);
                    if (result) {
                        CurOp1 = Token;
                        CurCode = row.Code;
                    }
                    break;
                }
                if (row.Op1 == Token) {
                    if (result) continue;
                    result = true;
                    ErrCode = 0;
                    CurOp1 = Token;
                    CurCode = row.Code;
                    // For "mov a, b" this narrows the range to the rows whose first operand is
                    // "a"; the second operand then picks the row with "b", and its code is the
                    // opcode.
                    First = i;
                } else if (result) {
                    Last = i - 1;
                    break;
                }
            } else {
                // The second operand is the last word, so the first hit decides and the range
                // needs no more narrowing.
                const bool hit = (row.Op2 == kByteOperand && IsHex(Token, 2)) ||
                                 (row.Op2 == kWordOperand && IsHex(Token, 4)) || row.Op2 == Token;
                if (hit) {
                    result = true;
                    CurOp2 = Token;
                    CurCode = row.Code;
                    break;
                }
            }
        }
        return result;
    }

    void AddLabel(const std::string& name, long address) {
        m_labels.push_back({static_cast<std::uint16_t>(address), name});
    }

    // Copies the current fields, since scanLine clears them for the next line. The line index goes
    // along so that pass 2 can still name the line of an unknown label.
    void AddCom(int lineIdx) {
        m_queue.push_back(
            {static_cast<std::uint16_t>(CurAdr), CurCode, ComLen, CurOp1, CurOp2, lineIdx});
    }

    const ZMetka* findLabel(const std::string& name) const {
        // The first definition wins when a name occurs twice. Names were lower-cased with their
        // lines, so "Loop" and "loop" are the same label.
        for (const ZMetka& l : m_labels)
            if (l.Name == name) return &l;
        return nullptr;
    }

    // Pass 2: every queued instruction into bytes, the label references resolved. The first
    // unresolved label is error 6, and then nothing is written at all.
    bool pass2() {
        // Taken by reference, because a label operand is overwritten with its address. As pass 1
        // has seen all lines, a jump may refer to a label further down.
        for (ZCommand& c : m_queue) {
            const int o = ramIndex(c.Adr);
            const std::uint8_t opcode = hexByte(c.Code);
            if (isJumpOrCall(opcode)) {
                const ZMetka* target = findLabel(c.Op1);
                if (!target) {
                    m_errors.push_back({c.LineIdx, ErrNoLabel});
                    return false;
                }
                // The address is split into high and low digits: a label at 0912 hex gives Op1
                // "09" and Op2 "12".
                const std::string digits = wordToHex(target->Adr);
                c.Op1 = digits.substr(0, 2);
                c.Op2 = digits.substr(2, 2);
            }
            m_bytes.push_back({o, opcode});
            if (c.Len == 2) {
                // The data byte is the first operand if that has two characters, as in "adi 05";
                // in "mvi b, 05" the first is the single letter of a register, so the second is
                // used.
                m_bytes.push_back({o + 1, hexByte(c.Op1.size() >= 2 ? c.Op1 : c.Op2)});
            } else if (c.Len == 3) {
                // A 16-bit value stands in Op2 ("lxi b, 1234"), in Op1 ("lda 1234"), or, for a
                // resolved label, as two digits in each. The first two are cut in half; the last
                // is already split.
                const std::string& value = c.Op2.size() == 4 ? c.Op2 : c.Op1;
                const bool fourDigits = value.size() == 4;
                const std::string low = fourDigits ? value.substr(2, 2) : c.Op2;
                const std::string high = fourDigits ? value.substr(0, 2) : c.Op1;
                // The low byte goes to the lower address: 1234 hex is stored as 34, then 12.
                m_bytes.push_back({o + 1, hexByte(low)});
                m_bytes.push_back({o + 2, hexByte(high)});
            }
        }
        return true;
    }

    const ComTable& m_table;
    const std::uint16_t m_initAdd;

    long CurAdr = 0;  // the location counter; it may run past RAM, which the fit test catches
    int ComLen = 0;
    std::string CurCode, CurOp1, CurOp2;

    std::vector<ZMetka> m_labels;
    std::vector<ZCommand> m_queue;
    std::vector<AsmError> m_errors;
    std::vector<AsmByte> m_bytes;
    bool m_noRoomReported = false;
};

}  // namespace

// Needs only the text, the start address and the table, and changes neither model nor window.
// progress may be empty; it is tested before each call.
AsmResult assembleLines(const std::vector<std::string>& lines, std::uint16_t InitAdd,
                        const ComTable& table, const std::function<void(int)>& progress) {
    return Assembler(table, InitAdd).run(lines, progress);
}

std::string asmErrorLine(const AsmError& error) {
    // The no-room error has a text of its own and does not go through errorLine; for a type
    // errorLine has no text for, the result is an empty string.
    if (error.type == kErrNoRoom) return lineErrorLine(error.line, kNoRoomText);
    return errorLine(error.type, error.line).value_or("");
}

// Returns true only when the program is in RAM. With an empty text it returns before touching the
// window, and after an error memory keeps its old contents.
bool Assemble(ModelState& state, StandHost& host, ProgramWindow& window, ProgramGrid& grid,
              const ComTable& table) {
    const std::vector<std::string> lines = textLines(window.EditorText());
    if (lines.empty()) return false;
    // Done before assembling, so that the messages of an earlier run are out of sight when new
    // ones are reported.
    window.hideErrorPane();
    window.SetGaugeRange(0, static_cast<int>(lines.size()) - 1);
    const AsmResult result =
        assembleLines(lines, state.InitAdd, table, [&](int k) { window.SetGaugePosition(k); });
    for (const AsmError& e : result.errors) {
        if (e.type == kErrNoRoom)
            ErrorMesText(state, host, e.line, kNoRoomText);
        else
            ErrorMes(state, host, e.type, e.line);
    }
    if (!result.ok) return false;
    // Offsets count from the start of RAM, as ramIndex gave them in pass 2, and are not addresses.
    for (const AsmByte& b : result.bytes) writeRam(state, host, b.offset, b.value);
    // Clearing the marker makes SetPC re-mark the row and re-annotate the mnemonic column.
    grid.setCells(kColPC, gridRow(state.RegPC), "");
    host.SetPC(true);
    // The byte under PC may just have been overwritten, so the bus display is given the new one.
    window.SetDataBus(state.Ram.read(ramIndex(state.RegPC)));
    return true;
}

}  // namespace standsim
