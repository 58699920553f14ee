// The assembler: editor lines into bytes from InitAdd (golden tables), faulty lines into the
// error pane's lines, and the command's effect on RAM and the views.

#include "assembler.h"
#include "error_reporter.h"
#include "model_state.h"
#include "program_grid.h"
#include "program_window_recorder.h"
#include "recording_host.h"
#include "text_helpers.h"

#include <gtest/gtest.h>

namespace standsim::testing {
namespace {

// The instruction table is loaded once, at the first call, and the tests share it by reference. It
// is const, so one test cannot change what the next one assembles with.
const ComTable& table() {
    static const ComTable t = LoadComTable(MCommand());
    return t;
}

using Bytes = std::vector<std::uint8_t>;

// The bytes an assembly writes, from its first offset on; they must be contiguous.
Bytes written(const AsmResult& r, int firstOffset) {
    Bytes bytes;
    for (const AsmByte& b : r.bytes) {
        // The expected offset grows with the bytes collected so far: with firstOffset 0x200 the
        // third byte must stand at 0x202. EXPECT is used because ASSERT cannot return from a
        // function that gives a value; after a gap the bytes are still collected and compared.
        EXPECT_EQ(b.offset, firstOffset + static_cast<int>(bytes.size())) << "a gap in the code";
        bytes.push_back(b.value);
    }
    return bytes;
}

// One program that must assemble: `name` labels a failure, `lines` are the editor's lines, `bytes`
// the whole code expected from RAM offset 0.
struct ProgramCase {
    const char* name;
    std::vector<std::string> lines;
    Bytes bytes;
};

TEST(Assembler, ProgramsGiveTheirBytes) {
    // Jump targets follow from the sizes of the lines before them. In "forward reference" the jump
    // fills 0800h to 0802h and nop 0803h, so `end` is 0804h and is stored as 04 08. A line with
    // labels alone takes no bytes, hence loop, again and here all mean 0800h. The line with a NUL
    // is built with its length, 8, since a plain literal would end at the NUL and lose its last
    // operand.
    const ProgramCase cases[] = {
        {"case, leading blanks and comment", {"  MVI A, 3E ; load"}, {0x3E, 0x3E}},
        {"jump to itself", {"start: jmp start"}, {0xC3, 0x00, 0x08}},
        {"forward reference", {"jmp end", "nop", "end: hlt"}, {0xC3, 0x04, 0x08, 0x00, 0x76}},
        {"labels alone and two labels at one address",
         {"loop:", "again: here :", "dcr a", "jnz loop", "jmp here", "jz again"},
         {0x3D, 0xC2, 0x00, 0x08, 0xC3, 0x00, 0x08, 0xCA, 0x00, 0x08}},
        {"labels in any case",
         {"Loop: nop", "JMP LOOP", "jmp loOP"},
         {0x00, 0xC3, 0x00, 0x08, 0xC3, 0x00, 0x08}},
        {"blank before the colon, label after an instruction",
         {"inr b", "back : inr c", "jnz back", "last:"},
         {0x04, 0x0C, 0xC2, 0x01, 0x08}},
        {"label at the end of the program", {"jmp past", "past:"}, {0xC3, 0x03, 0x08}},
        {"label names with marks", {"a-b_1?#&*!: jmp a-b_1?#&*!"}, {0xC3, 0x00, 0x08}},
        {"blank lines, comments, tabs and NUL",
         {"", "; comment only", "\tmvi\tb,\t05", std::string("mov c,\0b", 8), "   "},
         {0x06, 0x05, 0x48}},
        {"register and pair operands",
         {"mov a, m", "mov m,a", "mvi m, ff", "stax d", "ldax b", "dad sp", "inx h", "dcx b",
          "push psw", "pop b", "add m", "xra a", "inr m"},
         {0x7E, 0x77, 0x36, 0xFF, 0x12, 0x0A, 0x39, 0x23, 0x0B, 0xF5, 0xC1, 0x86, 0xAF, 0x34}},
        {"byte operands: ports and immediates",
         {"in 05", "out 06", "adi 3e", "cpi Ff", "sbi 00"},
         {0xDB, 0x05, 0xD3, 0x06, 0xC6, 0x3E, 0xFE, 0xFF, 0xDE, 0x00}},
        {"16-bit operands, low byte first",
         {"lxi sp, 0BB0", "lxi h ,0900", "lda 0900", "sta 0a01", "lhld 0902", "shld 0904"},
         {0x31, 0xB0, 0x0B, 0x21, 0x00, 0x09, 0x3A, 0x00, 0x09, 0x32, 0x01, 0x0A, 0x2A, 0x02, 0x09,
          0x22, 0x04, 0x09}},
        {"calls and returns",
         {"call sub", "cnz sub", "hlt", "sub: xchg", "ret"},
         {0xCD, 0x07, 0x08, 0xC4, 0x07, 0x08, 0x76, 0xEB, 0xC9}},
        {"no operands",
         {"rst0", "rst5", "nop", "ei", "di", "cma", "daa", "pchl", "xthl", "sphl"},
         {0xC7, 0xEF, 0x00, 0xFB, 0xF3, 0x2F, 0x27, 0xE9, 0xE3, 0xF9}},
        {"first label of a name defined twice",
         {"x: nop", "x: nop", "jmp x"},
         {0x00, 0x00, 0xC3, 0x00, 0x08}},
        {"blanks after the last operand", {"mov a, b   ", "mvi a ,  01  "}, {0x78, 0x3E, 0x01}},
    };
    for (const ProgramCase& c : cases) {
        SCOPED_TRACE(c.name);
        const AsmResult r = assembleLines(c.lines, 0x0800, table());
        EXPECT_TRUE(r.ok);
        EXPECT_TRUE(r.errors.empty());
        EXPECT_EQ(written(r, 0), c.bytes);
    }
}

// A binary file opened as text gives lines with long runs of blanks, NULs and TABs: wherever
// such a run stands, the line assembles (or fails) exactly as with a single blank there.
TEST(Assembler, LongRunsOfBlanksActAsOneBlank) {
    std::string run;
    // The index goes through blank, TAB and NUL in turn. Adding single characters keeps the NULs
    // in the string, where appending a C string would stop at them.
    for (int i = 0; i < 20000; ++i) run += " \t\0"[i % 3];
    // Each underscore marks a place for the run, so none of them is part of a label here. Faulty
    // lines such as "inr a_b" are included on purpose, for the errors must agree as well as the
    // bytes.
    const std::string lines[] = {
        "_nop",       "nop_",       "_mvi a,_3e",  "mvi a,_3e_", "mvi a,_",  "mvi a_",
        "_mvi_",      "x:_jmp x_",  "mov a,_b_c",  "inr a_b",    "nop a_",   "mvi a, 3e_4",
        "_lxi h ,_0900_", "x_:_jmp_x", "_;_comment",
    };
    for (const std::string& pattern : lines) {
        SCOPED_TRACE(pattern);
        std::string single = pattern, padded = pattern;
        // The search restarts from the beginning after each replacement; it ends because neither
        // the blank nor the run contains an underscore.
        for (std::size_t at; (at = single.find('_')) != std::string::npos;) single[at] = ' ';
        for (std::size_t at; (at = padded.find('_')) != std::string::npos;)
            padded.replace(at, 1, run);
        // The reference comes from the assembler itself, so this test only demands equal
        // treatment; whether the single-blank result is right is settled by the tables of the
        // other tests.
        const AsmResult expected = assembleLines({single}, 0x0800, table());
        const AsmResult r = assembleLines({padded}, 0x0800, table());
        EXPECT_EQ(r.ok, expected.ok);
        EXPECT_EQ(r.errors, expected.errors);
        EXPECT_EQ(r.bytes, expected.bytes);
    }
}

TEST(Assembler, CodeAndLabelsStartAtInitAdd) {
    // Byte offsets count from 0800h whatever InitAdd is, so code for 0A00h begins at offset 0x200.
    // The label x lies one byte on, at 0A01h, and is stored as 01 0A, while the number 0800 in lda
    // stays as written.
    const AsmResult r = assembleLines({"nop", "x: jmp x", "lda 0800"}, 0x0A00, table());
    ASSERT_TRUE(r.ok);
    EXPECT_EQ(written(r, 0x200), (Bytes{0x00, 0xC3, 0x01, 0x0A, 0x3A, 0x00, 0x08}));
}

struct ErrorCase {
    std::vector<std::string> lines;
    std::vector<AsmError> errors;  // zero-based editor lines
};

TEST(Assembler, FaultyLinesAreReportedOnceEachWithTheirLine) {
    // The cases also fix which error is chosen. A two-operand command with nothing after it gives
    // ErrNoOperands, but one that lacks just one operand gives ErrNoOperand, as does a bare jmp.
    // Numbers need their exact count of hex digits, two for a byte and four for a word, so "5" and
    // "800" are bad operands.
    const ErrorCase cases[] = {
        {{"nop a"}, {{0, ErrExtraOperand}}},
        {{"inr a, b"}, {{0, ErrExtraOperand}}},
        {{"inr a b"}, {{0, ErrExtraOperand}}},
        {{"mvi a, 3e 4"}, {{0, ErrExtraOperand}}},
        {{"mvi a,"}, {{0, ErrNoOperand}}},
        {{"mvi a"}, {{0, ErrNoOperand}}},
        {{"jmp"}, {{0, ErrNoOperand}}},
        {{"mvi"}, {{0, ErrNoOperands}}},
        {{"mvi a, 5"}, {{0, ErrBadOperand}}},
        {{"mvi a, 0ah"}, {{0, ErrBadOperand}}},
        {{"lxi h, 800"}, {{0, ErrBadOperand}}},
        {{"mov a, x"}, {{0, ErrBadOperand}}},
        {{"mov m, m"}, {{0, ErrBadOperand}}},
        {{"stax h"}, {{0, ErrBadOperand}}},
        {{"in 5"}, {{0, ErrBadOperand}}},
        {{"mov a x, b"}, {{0, ErrBadOperand}}},
        {{"rst 1"}, {{0, ErrBadMnemonic}}},
        {{"move a, b"}, {{0, ErrBadMnemonic}}},
        {{"mov,a"}, {{0, ErrBadMnemonic}}},
        // Two operands need their comma: no silent "mov a, a", "mvi a, ?" or "lxi h, ?".
        {{"mov a b"}, {{0, ErrNoOperand}}},
        {{"mvi a 3e"}, {{0, ErrNoOperand}}},
        {{"lxi h 0900"}, {{0, ErrNoOperand}}},
        // A label with marks outside the usable set can be defined but not referred to.
        {{"a.b: nop", "jmp a.b"}, {{1, ErrBadOperand}}},
        // Line numbers count blank and comment lines; one error per faulty line, every one.
        {{"; program", "", "nop a", "mvi a, 5", "  ; more", "hlt", "rst 1"},
         {{2, ErrExtraOperand}, {3, ErrBadOperand}, {6, ErrBadMnemonic}}},
        // Pass 2 runs only after a clean pass 1; the first unresolved label alone is reported.
        {{"nop", "jmp nowhere", "jz elsewhere"}, {{1, ErrNoLabel}}},
        {{"jmp nowhere", "mov a b"}, {{1, ErrNoOperand}}},
    };
    for (const ErrorCase& c : cases) {
        // These cases have no name, so the last line of the program identifies a failure; every
        // case needs at least one line for back().
        SCOPED_TRACE(c.lines.back());
        const AsmResult r = assembleLines(c.lines, 0x0800, table());
        EXPECT_FALSE(r.ok);
        EXPECT_EQ(r.errors, c.errors);
        // A failed assembly gives no bytes at all, not even those of the good lines before the
        // fault, so the caller has no partial program to write.
        EXPECT_TRUE(r.bytes.empty());
    }
}

TEST(Assembler, AProgramThatReachesPast0BAFIsRefusedAtTheLineThatDoesNotFit) {
    // 0800h + 3 * 314 = 0BAEh: the next jump would end at 0BB0h, one byte too far.
    std::vector<std::string> lines(314, "lxi b, 1234");
    lines.push_back("x: jmp x");
    // This line would not fit either, yet only the first line past the limit, index 314, is
    // expected in the errors.
    lines.push_back("lxi d, 0000");
    AsmResult r = assembleLines(lines, 0x0800, table());
    EXPECT_FALSE(r.ok);
    EXPECT_EQ(r.errors, (std::vector<AsmError>{{314, kErrNoRoom}}));
    EXPECT_TRUE(r.bytes.empty());

    // The lxi d line goes and nop takes the place of the jump, which leaves the 314 three-byte
    // lines and two single bytes.
    lines.pop_back();
    lines.back() = "nop";
    lines.push_back("nop");  // 0BAEh and 0BAFh: the last two bytes below the stack cell
    r = assembleLines(lines, 0x0800, table());
    EXPECT_TRUE(r.ok);
    // 314 * 3 + 2 = 944 bytes, at offsets 0 to 943; 943 is 3AFh, which is address 0BAFh.
    ASSERT_EQ(r.bytes.size(), 944u);
    EXPECT_EQ(r.bytes.back().offset, 943);

    // The same from a high InitAdd.
    r = assembleLines({"nop", "lda 0800"}, 0x0BAE, table());
    // nop takes 0BAEh, and the three bytes of lda would run from 0BAFh to 0BB1h, so the second
    // line is refused.
    EXPECT_EQ(r.errors, (std::vector<AsmError>{{1, kErrNoRoom}}));
}

const std::string kPrefix = "Ошибка в строке ";

// Builds an error line as the recording host lists it. `number` counts from one, unlike AsmError's
// lines. The separator is a parameter because the missing-label message has two blanks where the
// others have a colon and a blank.
std::string paneLine(int number, const char* separator, const char* text) {
    return "Error " + kPrefix + std::to_string(number) + separator + "\"" + text + "\"";
}

// Runs the whole command against recorders instead of windows. Each test gets a new fixture, so
// RAM, grid and recorded lines carry nothing over from another test.
class AssembleCommand : public ::testing::Test {
protected:
    AssembleCommand() { grid.setRowCount(kGridProgramRows); }

    bool assemble(const std::string& text) {
        // Assemble takes no text argument: the program reaches it through the window's editor.
        window.setEditorText(text);
        return Assemble(state, host, window, grid, table());
    }

    ModelState state;
    // Holds a reference to `state`, which therefore has to be declared before it.
    RecordingHost host{state};
    ProgramWindowRecorder window;
    ProgramGrid grid;
};

TEST_F(AssembleCommand, WritesTheBytesThenReMarksPCAndShowsItsByteOnTheDataBus) {
    state.Ram.write(5, 0xAA);  // beyond the program: kept
    grid.setCells(kColPC, 1, "PC>");
    EXPECT_TRUE(assemble("mvi a, 3e\nhlt\n"));
    EXPECT_EQ(host.take(), (Lines{"ShowMemCell 0800=3E", "ShowMemCell 0801=3E",
                                  "ShowMemCell 0802=76", "SetPC scroll"}));
    // The host and the window record separately, so the order is checked within each list but not
    // between the two. The gauge runs over the editor lines, 0 and 1 here; the final line break
    // adds no third line.
    EXPECT_EQ(window.take(),
              (Lines{"hideErrorPane", "Gauge 0..1", "Gauge at 0", "Gauge at 1", "DataBus 3E"}));
    EXPECT_EQ(grid.Cells(kColPC, 1), "") << "cleared, so that SetPC re-annotates";
    EXPECT_EQ(state.Ram.read(5), 0xAA);
    EXPECT_FALSE(state.ProgSaved);
}

TEST_F(AssembleCommand, AnyErrorWritesNothingAndListsEveryFaultyLine) {
    const char* program = "; test\nmvi a, 3e\nnop a\n\nmvi\njmp nowhere\n";
    EXPECT_FALSE(assemble(program));
    EXPECT_EQ(host.take(), (Lines{paneLine(3, ": ", "Лишний операнд."),
                                  paneLine(5, ": ", "Отсутствуют операнды.")}));
    EXPECT_EQ(state.Ram, StandRam{});

    EXPECT_FALSE(assemble("mvi a, 3e\njmp nowhere\n"));
    EXPECT_EQ(host.take(),
              (Lines{paneLine(2, "  ", "Команда ссылается на несуществующую метку.")}));
    EXPECT_EQ(state.Ram, StandRam{}) << "not even the bytes before the jump";

    std::string tooLong;
    for (int i = 0; i < 473; ++i) tooLong += "mvi a, 01\n";
    EXPECT_FALSE(assemble(tooLong));
    EXPECT_EQ(host.take(), (Lines{paneLine(473, ": ", kNoRoomText)}));
    EXPECT_EQ(state.Ram, StandRam{});
}

TEST_F(AssembleCommand, AnErrorDuringAFreeRunStopsIt) {
    state.Running = true;
    EXPECT_FALSE(assemble("rst 1\n"));
    // Only the StopRun lines are compared, since the error itself is recorded by the host too; the
    // run must be stopped exactly once.
    EXPECT_EQ(host.linesStartingWith("StopRun"), Lines{"StopRun"});
}

TEST_F(AssembleCommand, AnEmptyEditorDoesNothingAtAll) {
    // An empty text returns false before the error pane is hidden or the gauge set, unlike a text
    // of comments, which counts as a successful assembly.
    EXPECT_FALSE(assemble(""));
    EXPECT_TRUE(host.lines().empty());
    EXPECT_TRUE(window.lines().empty());
}

TEST_F(AssembleCommand, OnlyCommentsWriteNothingButStillRefresh) {
    EXPECT_TRUE(assemble("; nothing\n\n   \n"));
    // The single line also shows that no RAM cell was announced as changed.
    EXPECT_EQ(host.take(), Lines{"SetPC scroll"});
    EXPECT_EQ(window.linesStartingWith("hideErrorPane").size(), 1u);
    EXPECT_EQ(window.linesStartingWith("DataBus"), Lines{"DataBus 00"});
}

TEST_F(AssembleCommand, AShortProgramAfterALongOneLeavesTheLongOnesTail) {
    // The two lines give 21 34 12 11 78 56. The nop then replaces only offset 0, so 34 stays at
    // offset 1 and 56 at offset 5. ASSERT is used because the reads below mean nothing unless both
    // programs were written.
    ASSERT_TRUE(assemble("lxi h, 1234\nlxi d, 5678\n"));
    ASSERT_TRUE(assemble("nop\n"));
    EXPECT_EQ(state.Ram.read(0), 0x00);
    EXPECT_EQ(state.Ram.read(1), 0x34);
    EXPECT_EQ(state.Ram.read(5), 0x56);
}

}  // namespace
}  // namespace standsim::testing
