// The instruction table: its stored text, the rows it loads, and the facts the assembler and the
// disassembler rely on (one row per documented opcode, adjacency, lengths).

#include "instruction_table.h"
#include "text_lines.h"

#include <gtest/gtest.h>

#include <set>
#include <sstream>

namespace standsim {
namespace {

// Checks the table that LoadComTable builds from the text of MCommand, against that text, against
// the 8080 encoding and against rules on row order and operand counts. The text is loaded once, on
// first use, and the same constant table then serves the tests; the last test loads its own broken
// text instead. Rows are numbered from 1.
const ComTable& table() {
    static const ComTable t = LoadComTable(MCommand());
    return t;
}

std::string stored(const ZComRec& r) {
    // Rebuilds a line of the source text from a loaded row. The closing "-" is added as a
    // constant, so the seventh field is checked on the raw line and not here.
    return std::to_string(r.Len) + " " + std::to_string(r.Words) + " " + r.Mnem + " " + r.Op1 +
           " " + r.Op2 + " " + r.Code + " -";
}

TEST(InstructionTable, StoredTextHas244LinesOfSevenBlankSeparatedFields) {
    const std::vector<std::string> lines = textLines(MCommand());
    ASSERT_EQ(lines.size(), 244u);
    for (std::size_t i = 0; i < lines.size(); ++i) {
        SCOPED_TRACE(lines[i]);
        std::istringstream fields(lines[i]);
        std::vector<std::string> f;
        for (std::string w; fields >> w;) f.push_back(w);
        ASSERT_EQ(f.size(), 7u);
        EXPECT_EQ(f[6], "-");
        // Extraction with >> skips runs of blanks, so a doubled blank would go unnoticed without
        // this search.
        EXPECT_EQ(lines[i].find("  "), std::string::npos) << "fields are separated by one blank";
        // Loading keeps every field as stored.
        EXPECT_EQ(stored(table().row(static_cast<int>(i) + 1)), lines[i]);
    }
}

TEST(InstructionTable, RowsStandInTheirGroupsOrder) {
    // The samples mark where groups begin and end: the moves fill rows 1 to 63, one less than 8 x
    // 8 because the code of "mov m m" is HLT, and inr starts in row 64.
    const struct {
        int row;
        const char* text;
    } cases[] = {
        {1, "1 3 mov a a 7f -"},     {2, "1 3 mov a b 78 -"},    {63, "1 3 mov m l 75 -"},
        {64, "1 2 inr a - 3c -"},    {72, "1 2 dcr a - 3d -"},   {143, "1 2 xra m - ae -"},
        {144, "1 1 cma - - 2f -"},   {151, "1 1 cmc - - 3f -"},  {152, "3 2 sta gg - 32 -"},
        {155, "1 2 stax d - 12 -"},  {159, "2 2 out g - d3 -"},  {160, "2 3 mvi a g 3e -"},
        {167, "2 3 mvi m g 36 -"},   {168, "2 2 adi g - c6 -"},  {175, "2 2 cpi g - fe -"},
        {176, "3 2 lhld gg - 2a -"}, {181, "1 1 pchl - - e9 -"}, {182, "3 3 lxi b gg 01 -"},
        {185, "3 3 lxi sp gg 31 -"}, {197, "1 2 dad sp - 39 -"}, {198, "3 2 jmp v - c3 -"},
        {204, "3 2 jnz v - c2 -"},   {224, "1 1 rpo - - e0 -"},  {225, "1 2 push b - c5 -"},
        {232, "1 2 pop psw - f1 -"}, {233, "1 1 ei - - fb -"},   {236, "1 1 hlt - - 76 -"},
        {238, "1 1 rst1 - - cf -"},  {244, "1 1 rst7 - - ff -"},
    };
    for (const auto& c : cases) EXPECT_EQ(stored(table().row(c.row)), c.text) << "row " << c.row;
}

// The standard length of an 8080 opcode, from the encoding rather than from the table.
int standardLength(int op) {
    // The mask C7h drops bits 3 to 5, which hold the condition: CAh (JZ) & C7h = C2h. C4h matches
    // the conditional calls in the same way.
    if (op == 0xC3 || op == 0xCD || (op & 0xC7) == 0xC2 || (op & 0xC7) == 0xC4) return 3;
    // The mask CFh drops the register pair in bits 4 and 5, so 01h, 11h, 21h and 31h all match as
    // LXI.
    if ((op & 0xCF) == 0x01 || op == 0x22 || op == 0x2A || op == 0x32 || op == 0x3A) return 3;
    if ((op & 0xC7) == 0x06 || (op & 0xC7) == 0xC6 || op == 0xD3 || op == 0xDB) return 2;
    return 1;
}

TEST(InstructionTable, EveryDocumentedOpcodeHasOneRowOfItsStandardLength) {
    const std::set<int> undefined = {0x08, 0x10, 0x18, 0x20, 0x28, 0x30,
                                     0x38, 0xCB, 0xD9, 0xDD, 0xED, 0xFD};
    // A multiset keeps duplicates, so a code stored in two rows counts as 2 and fails; a plain set
    // would hide it.
    std::multiset<int> codes;
    for (int i = 1; i <= table().rowCount(); ++i)
        codes.insert(std::stoi(table().row(i).Code, nullptr, 16));
    for (int op = 0; op < 256; ++op) {
        SCOPED_TRACE(op);
        const ZComRec* row = table().rowOfOpcode(static_cast<std::uint8_t>(op));
        if (undefined.count(op)) {
            EXPECT_EQ(row, nullptr);
            EXPECT_EQ(codes.count(op), 0u);
        } else {
            ASSERT_NE(row, nullptr);
            EXPECT_EQ(codes.count(op), 1u);
            EXPECT_EQ(row->Len, standardLength(op));
        }
    }
}

TEST(InstructionTable, RowsOfOneMnemonicAndOfOneFirstOperandAreAdjacent) {
    std::set<std::string> mnemonicsDone, operandsDone;
    for (int i = 1; i <= table().rowCount(); ++i) {
        const ZComRec& r = table().row(i);
        // The test of i comes first because row 1 has no row before it.
        const bool continues = i > 1 && table().row(i - 1).Mnem == r.Mnem;
        if (!continues) {
            // A mnemonic may start a run only once; if insert finds it already there, its rows are
            // split.
            EXPECT_TRUE(mnemonicsDone.insert(r.Mnem).second) << r.Mnem << " again";
        }
        const std::string pair = r.Mnem + " " + r.Op1;
        // The operand counts only within one mnemonic, since the last row of one and the first of
        // the next may share it.
        const bool sameOperand = continues && table().row(i - 1).Op1 == r.Op1;
        if (!sameOperand) {
            EXPECT_TRUE(operandsDone.insert(pair).second) << pair << " again";
        }
    }
}

TEST(InstructionTable, WordsCountTheOperandsAndPlaceholdersGiveTheLength) {
    for (int i = 1; i <= table().rowCount(); ++i) {
        const ZComRec& r = table().row(i);
        SCOPED_TRACE(stored(r));
        // "mov a b" gives 3, "sta gg" gives 2 and "cma" gives 1.
        EXPECT_EQ(r.Words, 1 + (r.Op1 != "-") + (r.Op2 != "-"));
        const bool word = r.Op1 == "gg" || r.Op1 == "v" || r.Op2 == "gg";
        const bool byte = r.Op1 == "g" || r.Op2 == "g";
        // The opcode takes one byte, a "gg" or "v" adds two and a "g" adds one, so "lxi b gg" has
        // length 3 and "mvi a g" length 2.
        EXPECT_EQ(r.Len, word ? 3 : byte ? 2 : 1);
    }
}

TEST(InstructionTable, ShortOrMissingLinesLoadAsEmptyRowsWithoutFault) {
    const ComTable t = LoadComTable("1 1 nop - - 00 -\n2 2");
    ASSERT_EQ(t.rowCount(), 244);
    EXPECT_EQ(t.row(1).Mnem, "nop");
    EXPECT_EQ(t.row(2).Len, 2);
    EXPECT_EQ(t.row(2).Mnem, "");
    EXPECT_EQ(t.row(244).Code, "");
    // Comparing addresses shows that the lookup returns the table's own row, not a copy; the rows
    // with an empty code must not be taken for opcode 00h.
    EXPECT_EQ(t.rowOfOpcode(0x00), &t.row(1));
    EXPECT_EQ(t.rowOfOpcode(0x76), nullptr);
}

}  // namespace
}  // namespace standsim
