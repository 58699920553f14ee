// The disassembler: RAM into text (golden tables), its generated labels and text formats, error
// 7, the command's effect, and the round trip assemble -> disassemble -> assemble.

#include "assembler.h"
#include "disassembler.h"
#include "model_state.h"
#include "program_grid.h"
#include "program_window_recorder.h"
#include "recording_host.h"
#include "text_lines.h"

#include <gtest/gtest.h>

namespace standsim::testing {
namespace {

// Checks the disassembler on single instructions, on whole RAM images, as the editor command, and
// by feeding its text back to the assembler. The command table is loaded once, on first use, and
// shared as a constant, so the tests can run in any order. RAM images are built and errors
// reported by offset, while scans take addresses, with 0800h as offset 0. The round trips compare
// bytes and not text, because generated labels take the place of the names in the source.
const ComTable& table() {
    static const ComTable t = LoadComTable(MCommand());
    return t;
}

using Bytes = std::vector<std::uint8_t>;

// The offset counts from the start of RAM and is not an address: 0 stands for 0800h. The tests
// rely on the bytes left unwritten being 00h, which the disassembler passes over without a line.
StandRam ramWith(const Bytes& bytes, int offset = 0) {
    StandRam ram;
    for (std::size_t i = 0; i < bytes.size(); ++i)
        ram.write(offset + static_cast<long>(i), bytes[i]);
    return ram;
}

// The same bytes go through DisAsmCom and through instructionDecoder, so the two ways of decoding
// cannot drift apart in text or length.
TEST(DisAsmCom, EveryTextFormat) {
    // Two-byte operands lie low byte first, so 3Ah 00h 09h reads as lda 0900.
    const struct {
        Bytes bytes;
        const char* text;
        int len;
    } cases[] = {
        {{0xC7}, "rst0", 1},
        {{0x76}, "hlt", 1},
        {{0x3D}, "dcr  a", 1},
        {{0xF5}, "push  psw", 1},
        {{0x78}, "mov  a, b", 1},
        {{0xDB, 0x05}, "in  05", 2},
        {{0xC6, 0x3E}, "adi  3E", 2},
        {{0x3E, 0x05}, "mvi  a, 05", 2},
        {{0x3A, 0x00, 0x09}, "lda  0900", 3},
        {{0x21, 0x00, 0x09}, "lxi  h, 0900", 3},
        {{0x31, 0xAF, 0x0B}, "lxi  sp, 0BAF", 3},
        {{0xC2, 0x3F, 0x0A}, "jnz  0A3F", 3},  // the grid's column shows the address itself
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        // 9 is longer than any instruction, so a length that was never written fails the check.
        std::uint8_t len = 9;
        std::string text;
        DisAsmCom(table(), ramWith(c.bytes), len, 0, text);
        EXPECT_EQ(text, c.text);
        EXPECT_EQ(len, c.len);
        // The decoder is built and called in one expression, which keeps the temporary RAM alive
        // during the call. Storing the decoder for later would work only if it held its own copy.
        const DecodedInstruction d = instructionDecoder(table(), ramWith(c.bytes))(0);
        EXPECT_EQ(d.text, c.text);
        EXPECT_EQ(d.length, c.len);
    }
}

// Length 0 is the sign of an undefined opcode. The text is no sign of it, since it keeps what the
// caller had there.
TEST(DisAsmCom, AnUndefinedOpcodeGivesLengthZeroAndKeepsTheText) {
    std::uint8_t len = 9;
    std::string text = "before";
    DisAsmCom(table(), ramWith({0xCB}), len, 0, text);
    EXPECT_EQ(len, 0);
    EXPECT_EQ(text, "before");
}

// The last RAM byte is offset 944, or 0BB0h. With lxi at 943 the low operand byte 34h is still
// inside and the high one is not, which gives 0034; with lda at 944 both are outside, which gives
// 0000.
TEST(DisAsmCom, OperandBytesPastTheEndOfRamCountAsZero) {
    std::uint8_t len = 0;
    std::string text;
    DisAsmCom(table(), ramWith({0x21, 0x34}, 943), len, 943, text);
    EXPECT_EQ(text, "lxi  h, 0034");
    DisAsmCom(table(), ramWith({0x3A}, 944), len, 944, text);
    EXPECT_EQ(text, "lda  0000");
}

TEST(JmpName, TheEighteenJumpsAndCalls) {
    const struct {
        std::uint8_t op;
        const char* name;
    } cases[] = {
        {0xC3, "jmp"}, {0xCD, "call"}, {0xC2, "jnz"}, {0xC4, "cnz"}, {0xCA, "jz"},  {0xCC, "cz"},
        {0xD2, "jnc"}, {0xD4, "cnc"},  {0xDA, "jc"},  {0xDC, "cc"},  {0xE2, "jpo"}, {0xE4, "cpo"},
        {0xEA, "jpe"}, {0xEC, "cpe"},  {0xF2, "jp"},  {0xF4, "cp"},  {0xFA, "jm"},  {0xFC, "cm"},
    };
    int jumps = 0;
    // Counting over all 256 byte values, with each true adding 1, rules out a nineteenth opcode.
    // With the 18 distinct table rows checked below, the set is exactly the one listed.
    for (int op = 0; op < 256; ++op) jumps += isJumpOrCall(static_cast<std::uint8_t>(op));
    EXPECT_EQ(jumps, 18);
    for (const auto& c : cases) {
        EXPECT_TRUE(isJumpOrCall(c.op));
        EXPECT_EQ(JmpName(table(), c.op), c.name);
    }
    EXPECT_EQ(JmpName(table(), 0xC9), "") << "ret is no jump";
}

// The bytes start at 0800h. A label takes a line of its own, without the tab that starts an
// instruction line.
struct RamCase {
    const char* name;
    Bytes bytes;
    std::vector<std::string> lines;
};

TEST(Disassembler, RamGivesItsText) {
    // In the shared-label case lxi covers 0803h to 0805h and the target is 0804h. The label cannot
    // split the instruction, so it comes before the next one, at 0806h. In the case of labels in
    // the order met, 0806h and 0805h both lead to the hlt at 0806h, and Label1 stays first because
    // its jump was read first.
    const RamCase cases[] = {
        {"loop with a generated label",
         {0x3E, 0x05, 0x3D, 0xC2, 0x02, 0x08, 0x76},
         {"\tmvi  a, 05", "Label1:", "\tdcr  a", "\tjnz Label1", "\thlt"}},
        {"zeros only", {}, {}},
        {"00h bytes between instructions vanish",
         {0x3E, 0x01, 0x00, 0x00, 0x76},
         {"\tmvi  a, 01", "\thlt"}},
        {"two jumps share a label; a target inside an instruction",
         {0xC3, 0x04, 0x08, 0x21, 0x34, 0x12, 0xCA, 0x04, 0x08},
         {"\tjmp Label1", "\tlxi  h, 1234", "Label1:", "\tjz Label1"}},
        {"a jump to 0000h is labelled before the first line",
         {0xC3, 0x00, 0x00},
         {"Label1:", "\tjmp Label1"}},
        {"labels before one line in the order met, not by address",
         {0xC3, 0x06, 0x08, 0xCD, 0x05, 0x08, 0x76},
         {"\tjmp Label1", "\tcall Label2", "Label1:", "Label2:", "\thlt"}},
        {"a target above the last instruction", {0xC3, 0x10, 0x08}, {"\tjmp Label1", "Label1:"}},
    };
    for (const RamCase& c : cases) {
        SCOPED_TRACE(c.name);
        const DisAsmResult r = disassembleRam(ramWith(c.bytes), 0x0800, 0x0BB0, table());
        EXPECT_TRUE(r.ok);
        EXPECT_EQ(r.lines, c.lines);
    }
}

// The end address is exclusive: from 0801h with SP at 0803h the bytes 04h and 0Ch are read, while
// 3Ch below the start and 14h at SP are not.
TEST(Disassembler, ScansFromInitAddToTheByteBelowSP) {
    const StandRam ram = ramWith({0x3C, 0x04, 0x0C, 0x14});
    EXPECT_EQ(disassembleRam(ram, 0x0801, 0x0803, table()).lines,
              (std::vector<std::string>{"\tinr  b", "\tinr  c"}));
    // An empty range, with start and SP equal, is a success without lines and not an error.
    const DisAsmResult none = disassembleRam(ram, 0x0803, 0x0803, table());
    EXPECT_TRUE(none.ok);
    EXPECT_TRUE(none.lines.empty());
}

// The 300 jumps take 900 bytes and so fit in RAM. The count passes 255, where a counter held in
// one byte would start again and give two targets the same name.
TEST(Disassembler, TheLabelCounterDoesNotWrap) {
    Bytes bytes;
    for (int i = 0; i < 300; ++i) {  // 300 jumps to 300 different places outside RAM
        // The target is 1000h + i, stored low byte first: i = 299 gives 2Bh 11h, or 112Bh. All
        // targets lie above RAM, so their labels come after the last instruction.
        bytes.push_back(0xC3);
        bytes.push_back(static_cast<std::uint8_t>(i));
        bytes.push_back(0x10 + static_cast<std::uint8_t>(i >> 8));
    }
    const DisAsmResult r = disassembleRam(ramWith(bytes), 0x0800, 0x0BB0, table());
    ASSERT_EQ(r.lines.size(), 600u);
    EXPECT_EQ(r.lines[255], "\tjmp Label256");
    EXPECT_EQ(r.lines[299], "\tjmp Label300");
    EXPECT_EQ(r.lines[300], "Label1:");
    EXPECT_EQ(r.lines[599], "Label300:");
}

TEST(Disassembler, AnUndefinedOpcodeStopsWithItsOffset) {
    // These twelve bytes are the ones the table has no instruction for. Three good bytes go before
    // each, which puts the error at offset 3.
    for (std::uint8_t op :
         {0x08, 0x10, 0x18, 0x20, 0x28, 0x30, 0x38, 0xCB, 0xD9, 0xDD, 0xED, 0xFD}) {
        const DisAsmResult r =
            disassembleRam(ramWith({0x3E, 0x01, 0x76, op}), 0x0800, 0x0BB0, table());
        // The cast makes the message show a number; a std::uint8_t would be printed as a
        // character.
        EXPECT_FALSE(r.ok) << int(op);
        EXPECT_EQ(r.errorOffset, 3);
    }
}

// state has to be declared before host, because members are constructed in the order of
// declaration and host is built from state.
class DisAssembleCommand : public ::testing::Test {
protected:
    ModelState state;
    RecordingHost host{state};
    ProgramWindowRecorder window;
};

TEST_F(DisAssembleCommand, ReplacesTheEditorTextAndChangesNothingElse) {
    state.Ram = ramWith({0x3E, 0x05, 0x76});
    state.RegSP = 0x0803;
    state.ProgSaved = true;
    window.setEditorText("old text\n");
    // The copy is taken after the set-up, so the last check compares with exactly what the command
    // was given.
    const ModelState before = state;
    EXPECT_TRUE(DisAssemble(state, host, window, table()));
    EXPECT_EQ(window.EditorText(), "\tmvi  a, 05\n\thlt\n");
    // With SP at 0803h the last offset scanned is 2, hence the range 0..2. The gauge moves to the
    // offsets where instructions start, 0 and 2, and the editor is written after the scan has
    // ended.
    EXPECT_EQ(window.take(), (Lines{"Gauge 0..2", "Gauge at 0", "Gauge at 2", "SetEditorText"}));
    EXPECT_TRUE(host.lines().empty());
    EXPECT_EQ(state, before);
}

TEST_F(DisAssembleCommand, Error7NamesTheAddressAndLeavesTheEditorAsItWas) {
    // The bytes start at 0A3Ch, so CBh lies at 0A3Fh, the address in the message. The mvi before
    // it decodes well, which shows that a partly finished text does not reach the editor.
    state.Ram = ramWith({0x3E, 0x05, 0x00, 0xCB}, 0x23C);
    window.setEditorText("my program\n");
    EXPECT_FALSE(DisAssemble(state, host, window, table()));
    EXPECT_EQ(window.EditorText(), "my program\n");
    EXPECT_EQ(host.take(), (Lines{"Error " + std::string("Ошибка по адресу ") + "0A3F: \"" +
                                  "Команда с таким машинным кодом отсутствует." + "\""}));
}

// Assembles a text, disassembles the RAM it gave and assembles the new text: the bytes must agree.
void expectRoundTrip(const std::vector<std::string>& program) {
    // A failed ASSERT leaves this helper but not the test that called it, so the programs after it
    // are still tried.
    const AsmResult first = assembleLines(program, 0x0800, table());
    ASSERT_TRUE(first.ok);
    // A fresh RAM is needed: bytes left from another program would be disassembled too.
    StandRam ram;
    for (const AsmByte& b : first.bytes) ram.write(b.offset, b.value);
    const DisAsmResult text = disassembleRam(ram, 0x0800, 0x0BB0, table());
    ASSERT_TRUE(text.ok);
    // Through the editor's text, as the user would see and save it.
    const AsmResult second = assembleLines(textLines(linesText(text.lines)), 0x0800, table());
    ASSERT_TRUE(second.ok);
    EXPECT_EQ(second.bytes, first.bytes);
}

// Label names may change on the way, loop becoming Label1, but the target 0802h does not. The
// programs must not contain nop, since its 00h gives no line and the code after it would move
// down.
TEST(RoundTrip, AssembleDisassembleAssembleGivesTheSameBytes) {
    expectRoundTrip({"mvi a, 05", "loop: dcr a", "jnz loop", "hlt"});
    expectRoundTrip({"start: lxi sp, 0BB0", "lxi h, 0900", "call sub", "jmp start", "sub: mov a, m",
                     "adi 3e", "mov m, a", "inx h", "rnz", "ret"});
    expectRoundTrip({"in 06", "cpi ff", "jz skip", "out 07", "skip: push psw", "pop b", "lda 0a00",
                     "sta 0a01", "lhld 0a02", "shld 0a04", "xchg", "xthl", "rst7"});
}

// Every instruction of the table but NOP (whose 00h disassembles to nothing), with its operand
// placeholders filled in, jumps and calls to the first instruction.
TEST(RoundTrip, EveryInstructionOfTheTable) {
    std::vector<std::string> program;
    // Table rows count from 1. The label first is put on row 1, so that row has to be one that is
    // not skipped.
    for (int i = 1; i <= table().rowCount(); ++i) {
        const ZComRec& r = table().row(i);
        if (r.Mnem == "nop") continue;
        // g stands for a byte, gg for a word and v for a jump target. Other operands, such as
        // register names, are used as they are.
        auto fill = [](const std::string& op) {
            return op == "g"    ? std::string("5a")
                   : op == "gg" ? std::string("0a3c")
                   : op == "v"  ? std::string("first")
                                : op;
        };
        std::string line = (i == 1 ? "first: " : "") + r.Mnem;
        // A dash in the table means that the instruction has no such operand.
        if (r.Op1 != "-") line += " " + fill(r.Op1);
        if (r.Op2 != "-") line += ", " + fill(r.Op2);
        program.push_back(line);
    }
    // 256 byte values less the 12 undefined ones and nop leave 243. The check also keeps an empty
    // or shortened table from passing unnoticed.
    ASSERT_EQ(program.size(), 243u);
    expectRoundTrip(program);
}

}  // namespace
}  // namespace standsim::testing
