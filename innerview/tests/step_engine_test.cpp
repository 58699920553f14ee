// The step engine: the reset picture, the step template with its status lines, the dispatch for
// 00 and for opcodes without a script, and the pictures of sample clock states of every family.
#include <gtest/gtest.h>

#include "instruction_groups.h"
#include "model/script.h"
#include "model/step_engine.h"

#include <cstdio>
#include <set>
#include <vector>

namespace innerview {
namespace {

using enum Arrow;
using enum Label;

// The engine with one opcode chosen in the chooser, reset as the window's activation does.
class Demo {
public:
    // Splits the opcode into the chooser's row and column, so 0x7E selects row 7, column 14. The
    // selection has to be made before ResetDemo, after which the engine's CurCommand holds the
    // opcode as hex text.
    explicit Demo(int opcode) {
        selectCell(m_sel, opcode / 16, opcode % 16);
        m_engine.ResetDemo();
    }
    // Returns a reference to the engine's live picture, not a snapshot. A reference kept from an
    // earlier call shows the newest state after the next click, so read it first or copy it, and
    // do not let it outlive the Demo.
    const Picture& step(int clicks = 1) {
        for (int k = 0; k < clicks; ++k) m_engine.NextStepClick();
        return m_engine.picture();
    }
    StepEngine& engine() { return m_engine; }

private:
    // Must stay declared above m_engine, which is constructed from it. The engine sees a cell
    // chosen after its own construction, so the selection also has to live as long as the engine
    // does.
    Selection m_sel;
    StepEngine m_engine{m_sel};
};

// Replays the opcode from a fresh reset and returns a copy, because the Demo and its picture are
// gone when the function ends. Two results can therefore be compared with each other, at the price
// of running every earlier state again.
Picture pictureAt(int opcode, int tact) {
    Demo d(opcode);
    return d.step(tact);
}

// Collects the flags into a set, so that a comparison covers arrows that must be black as well as
// those that must be red.
std::set<Arrow> redArrows(const Picture& p) {
    std::set<Arrow> s;
    for (int a = 0; a < kArrowCount; ++a)
        if (p.redArrows[a]) s.insert(static_cast<Arrow>(a));
    return s;
}

std::set<Label> redLabels(const Picture& p) {
    std::set<Label> s;
    for (int l = 0; l < kLabelCount; ++l)
        if (p.labels[l].red) s.insert(static_cast<Label>(l));
    return s;
}

// The picture before the first click, also expected after a reset and where nothing could run. F
// is not all zeros here: bit 1 of the 8080 flag byte always reads 1, which gives 0000 0010. The
// button is enabled and carries the caption for starting, which the first executed step replaces.
void expectResetPicture(const Picture& p) {
    EXPECT_TRUE(redArrows(p).empty());
    EXPECT_TRUE(redLabels(p).empty());
    EXPECT_EQ(p.label(LabA).text, "A:0000 0000");
    EXPECT_EQ(p.label(LabF).text, "F:0000 0010");
    EXPECT_EQ(p.label(LabRgK).text, "K:0000 0000");
    EXPECT_EQ(p.label(LabPC).text, "PC:0000 0000 0000 0000");
    EXPECT_EQ(p.label(LabSYNC0).text, "0");
    EXPECT_EQ(p.ComName, "");
    EXPECT_EQ(p.ComNum, "");
    EXPECT_EQ(p.ComCur, "");
    EXPECT_TRUE(p.nextStepEnabled);
    EXPECT_EQ(p.nextStepCaption, "Начать выполнение");
}

TEST(StepEngine, ResetShowsTheIdleDiagram) {
    Demo d(0x78);
    expectResetPicture(d.engine().picture());
    // The reset already knows the opcode, while the visible status lines stay empty until a step
    // runs.
    EXPECT_EQ(d.engine().state().CurCommand, "78");
    EXPECT_EQ(d.engine().state().CurTact, 0);
    EXPECT_EQ(d.engine().state().CurCycle, 0);
}

TEST(StepEngine, MovABStepsThroughFiveStatesAndStops) {
    Demo d(0x78);
    // The checks on this reference have to come before the next step, which changes the same
    // picture.
    const Picture& first = d.step();
    EXPECT_EQ(first.nextStepCaption, "Следующий шаг");
    EXPECT_EQ(first.ComName, "Выполняемая команда: MOV A,B");
    EXPECT_EQ(first.ComNum, "№ 78. Всего тактов: 5");
    EXPECT_EQ(first.ComCur, "Текущий цикл: M=1, такт: T=1");
    // Three more clicks reach T4, the last state that leaves the button enabled; the fifth click
    // executes T5 and disables it.
    d.step(3);
    EXPECT_TRUE(d.engine().picture().nextStepEnabled);
    const Picture& last = d.step();
    EXPECT_FALSE(last.nextStepEnabled);
    EXPECT_EQ(last.ComCur, "Текущий цикл: M=1, такт: T=5");
    EXPECT_EQ(last.ComNum, "№ 78. Всего тактов: 5");
    EXPECT_EQ(d.engine().state().TactTotal, 5);
}

TEST(StepEngine, TactCountsThroughTheWholeInstruction) {
    Demo d(0x7E);  // MOV A,M
    // T runs on across machine cycles: the first state of the second cycle is T=4, not T=1.
    EXPECT_EQ(d.step(4).ComCur, "Текущий цикл: M=2, такт: T=4");
}

TEST(StepEngine, EveryStateOfEveryScriptHasItsStatusLines) {
    for (const testing::Group& g : testing::groups()) {
        for (int op : g.opcodes) {
            const Script* s = findScript(static_cast<std::uint8_t>(op));
            ASSERT_NE(s, nullptr);
            SCOPED_TRACE(std::string(s->mnemonic));
            // Two hex digits and the terminating zero; opcodes up to 0xFF fit exactly. The leading
            // zero matters, as in "06".
            char code[3];
            std::snprintf(code, sizeof code, "%02X", op);
            Demo d(op);
            int cycles = 0;
            for (int t = 1; t <= g.total; ++t) {
                // count() is 1 in a state that begins a cycle and 0 otherwise, so the sum is the
                // current M. For PUSH it becomes 1 at T1, 2 at T5 and 3 at T9, and T11 still shows
                // M=3. It is updated before the step because the address state already belongs to
                // the new cycle.
                cycles += static_cast<int>(g.cycleStarts.count(t));
                const Picture& p = d.step();
                EXPECT_EQ(p.ComName, "Выполняемая команда: " + std::string(s->mnemonic));
                EXPECT_EQ(p.ComNum,
                          "№ " + std::string(code) + ". Всего тактов: " + std::to_string(g.total));
                EXPECT_EQ(p.ComCur, "Текущий цикл: M=" + std::to_string(cycles) +
                                        ", такт: T=" + std::to_string(t));
                EXPECT_EQ(p.nextStepCaption, "Следующий шаг");
                // Only the last state disables the button.
                EXPECT_EQ(p.nextStepEnabled, t < g.total) << "T" << t;
            }
        }
    }
}

TEST(StepEngine, OpcodeWithoutScriptChangesNothingVisible) {
    Demo d(0x03);
    // A copy on purpose: a reference would follow the engine, and the comparison below would set
    // the picture against itself.
    const Picture before = d.engine().picture();
    // Three clicks, to show that the tact does not creep up when there is nothing to execute. The
    // button stays enabled with its starting caption.
    const Picture& after = d.step(3);
    expectResetPicture(after);
    EXPECT_EQ(after.redArrows, before.redArrows);
    EXPECT_EQ(d.engine().state().TactTotal, 0);
    EXPECT_EQ(d.engine().state().CurTact, 0);
}

// 00 is treated differently from other opcodes without a script: the click names the command N/A,
// says that it cannot run and disables the button, yet the tact stays at 0 and no arrow is drawn.
// A reset enables the button again.
TEST(StepEngine, NAShowsItCannotBeExecutedUntilReset) {
    Demo d(0x00);
    const Picture& p = d.step();
    EXPECT_EQ(p.ComName, "Выполняемая команда: N/A");
    EXPECT_EQ(p.ComNum, "№ 00 - Выполнение невозможно!");
    EXPECT_EQ(p.ComCur, "");
    EXPECT_FALSE(p.nextStepEnabled);
    EXPECT_TRUE(redArrows(p).empty());
    EXPECT_EQ(d.engine().state().CurTact, 0);
    d.engine().ResetDemo();
    expectResetPicture(d.engine().picture());
}

TEST(StepEngine, EmptySelectionHasNoScript) {
    Selection none;  // before the chooser was ever activated
    StepEngine engine(none);
    // With no cell chosen, the step takes the path of an opcode without a script and not that of
    // 00: no message appears and the button stays enabled.
    engine.ResetDemo();
    engine.NextStepClick();
    EXPECT_EQ(engine.state().CurCommand, "");
    expectResetPicture(engine.picture());
}

TEST(StepEngine, ResetInTheMiddleRestartsFromT1) {
    Demo d(0x7E);
    // T5 lies beyond T3, where K received the opcode, so the reset has a written register to
    // clear.
    d.step(5);
    d.engine().ResetDemo();
    expectResetPicture(d.engine().picture());
    const Picture& p = d.step();
    EXPECT_EQ(p.ComCur, "Текущий цикл: M=1, такт: T=1");
    EXPECT_EQ(p.label(LabRgK).text, "K:0000 0000");  // written again only in T3
}

TEST(StepEngine, TotalSurvivesAReset) {
    // TactTotal is filled by the first step and not cleared by ResetDemo. Code that reads it after
    // a reset gets the length of the last instruction executed, 5 for MOV A,B.
    Demo d(0x78);
    d.step();
    d.engine().ResetDemo();
    EXPECT_EQ(d.engine().state().TactTotal, 5);
}

// A label's text and colour at one clock state of one script.
struct LabelAt {
    int opcode;
    // The number of clicks after a reset, counted through the whole instruction and not within a
    // machine cycle.
    int tact;
    Label label;
    const char* text;
    // False means black, so a row can check that a colour is taken back while the text stays.
    bool red;
};

// clang-format off
const LabelAt kLabelsAt[] = {
    // MOV B,C at the end: the destination and A red, the source and the fetch texts black.
    {0x41, 5, LabB, "B:1010 0101", true}, {0x41, 5, LabA, "A:1010 0101", true},
    {0x41, 5, LabC, "C:1010 0101", false}, {0x41, 5, LabRgK, "K:0100 0001", false},
    {0x41, 5, LabPC, "PC:0000 0001 0001 0001", false},
    {0x41, 5, LabSYNC0, "0", false}, {0x41, 5, LabREADY0, "0", false},
    // A starting text of T1 is still shown in T4, in black.
    {0x41, 1, LabC, "C:1010 0101", false}, {0x41, 4, LabC, "C:1010 0101", true},
    {0xA0, 4, LabB, "B:0110 0111", true}, {0xA0, 3, LabB, "B:0110 0111", false},
    // MOV A,M: the address state of the second cycle.
    {0x7E, 4, LabH, "H:1100 0011", true}, {0x7E, 4, LabL, "L:0111 1110", true},
    {0x7E, 4, LabNum, "C37E", true}, {0x7E, 4, LabM, "M:1010 0101", false},
    {0x7E, 4, LabPC, "PC:0000 0001 0001 0001", false}, {0x7E, 4, LabSYNC0, "1", true},
    // MOV B,M and MOV H,M: the byte reaches the destination in T7.
    {0x46, 7, LabB, "B:1010 0101", true}, {0x46, 7, LabA, "A:1010 0101", true},
    {0x46, 7, LabM, "M:1010 0101", false}, {0x46, 7, LabH, "H:1100 0011", false},
    {0x66, 6, LabH, "H:1100 0011", false}, {0x66, 7, LabH, "H:1010 0101", true},
    // MOV M,B: the cell is written in T7.
    {0x70, 6, LabM, "M:0000 0000", false}, {0x70, 7, LabM, "M:1010 0101", true},
    {0x70, 6, LabA, "A:1010 0101", true}, {0x70, 7, LabB, "B:1010 0101", false},
    {0x70, 6, LabREADY0, "0", false}, {0x70, 7, LabREADY0, "0", false},
    // MOV M,A shows the write already in T6 and leaves READY at "1".
    {0x77, 6, LabM, "M:1010 0101", true}, {0x77, 6, LabREADY0, "1", false},
    {0x77, 7, LabREADY0, "1", false},
    // MOV M,H and MOV M,L carry the address byte their register holds.
    {0x74, 1, LabH, "H:1100 0011", false}, {0x74, 6, LabA, "A:1100 0011", true},
    {0x74, 7, LabM, "M:1100 0011", true}, {0x75, 1, LabL, "L:0111 1110", false},
    {0x75, 6, LabA, "A:0111 1110", true}, {0x75, 7, LabM, "M:0111 1110", true},
    // MVI B,d8 at the end: through the accumulator into B.
    {0x06, 7, LabA, "A:1101 1000", true}, {0x06, 7, LabB, "B:1101 1000", true},
    {0x06, 7, LabPC, "PC:0000 0001 0001 0010", false}, {0x06, 7, LabRgK, "K:0000 0110", false},
    // MVI M,d8: the immediate byte lands in the cell; READY stays "1".
    {0x36, 10, LabM, "M:1101 1000", true}, {0x36, 10, LabA, "A:1101 1000", true},
    {0x36, 9, LabREADY0, "1", false}, {0x36, 10, LabREADY0, "1", false},
    // LDA and STA.
    {0x3A, 13, LabA, "A:1010 0101", true}, {0x3A, 13, LabM, "1010 0101", true},
    {0x3A, 13, LabPA, "PA:1100 0011 0111 1110", false}, {0x3A, 13, LabNum, "C37E", false},
    {0x3A, 6, LabPA, "PA:0000 0000 0111 1110", true}, {0x3A, 12, LabREADY0, "1", false},
    {0x32, 1, LabA, "A:1010 0101", false}, {0x32, 10, LabM, "0000 0000", false},
    {0x32, 12, LabM, "1010 0101", true}, {0x32, 13, LabREADY0, "1", false},
    // LDAX B and STAX B set READY back to "0".
    {0x0A, 4, LabB, "B:1100 0011", true}, {0x0A, 4, LabC, "C:0111 1110", true},
    {0x0A, 6, LabREADY0, "0", false}, {0x0A, 7, LabREADY0, "0", false},
    {0x02, 6, LabREADY0, "0", false}, {0x02, 7, LabM, "1010 0101", true},
    // LXI B,d16: low byte first; the closing state turns nothing red.
    {0x01, 6, LabC, "C:0111 1110", true}, {0x01, 10, LabC, "C:0111 1110", false},
    {0x01, 10, LabB, "B:1100 0011", false}, {0x31, 10, LabSP, "SP:1100 0011 0111 1110", false},
    // LHLD: the second byte comes from the address one above the operand.
    {0x2A, 10, LabNum, "C37F", true}, {0x2A, 13, LabPA, "PA:1100 0011 1000 0000", true},
    {0x2A, 13, LabNum, "C380", true}, {0x2A, 15, LabH, "H:0101 1010", true},
    {0x2A, 16, LabH, "H:0101 1010", true}, {0x22, 15, LabM, "0101 1010", true},
    // SPHL.
    {0xF9, 4, LabSP, "SP:0000 0000 1010 0101", true}, {0xF9, 4, LabL, "L:1010 0101", true},
    {0xF9, 5, LabSP, "SP:0101 1010 1010 0101", true}, {0xF9, 5, LabH, "H:0101 1010", true},
    // PUSH B, PUSH PSW.
    {0xC5, 4, LabSP, "SP:1100 0011 0111 1101", true}, {0xC5, 5, LabNum, "C37D", true},
    {0xC5, 7, LabM, "1010 0101", true}, {0xC5, 11, LabM, "0101 1010", true},
    {0xC5, 11, LabC, "C:0101 1010", true}, {0xF5, 7, LabM, "0110 0101", true},
    {0xF5, 11, LabM, "0101 0110", true}, {0xF5, 11, LabF, "F:0101 0110", true},
    // POP B: the low byte from C37E, the high byte from C37F.
    {0xC1, 4, LabNum, "C37E", true}, {0xC1, 6, LabC, "C:0101 0110", true},
    {0xC1, 7, LabSP, "SP:1100 0011 0111 1111", true}, {0xC1, 10, LabB, "B:0110 0101", true},
    {0xF1, 6, LabF, "F:0101 0110", true}, {0xF1, 10, LabA, "A:0110 0101", true},
    // Logical and compare results on 2Dh and 67h.
    {0xA0, 4, LabA, "A:0010 0101", true}, {0xA0, 4, LabF, "F:0000 0010", true},
    {0xAF, 4, LabA, "A:0000 0000", true}, {0xAF, 4, LabF, "F:0100 0110", true},
    {0xB8, 4, LabA, "A:0010 1101", true}, {0xB8, 4, LabF, "F:1000 0111", true},
    {0xFE, 7, LabA, "A:0010 1101", true}, {0xFE, 7, LabF, "F:1000 0111", true},
    {0xBF, 4, LabF, "F:0100 0110", true}, {0xB5, 4, LabA, "A:0110 1111", true},
    {0xB5, 3, LabRgK, "K:1011 0101", true}, {0xA3, 3, LabRgK, "K:1010 0011", true},
    {0xA7, 4, LabA, "A:0010 1101", true}, {0xB7, 4, LabF, "F:0000 0110", true},
    {0xA6, 4, LabNum, "C37E", true}, {0xA6, 4, LabM, "M:0110 0111", false},
    {0xA6, 6, LabREADY0, "1", false}, {0xA6, 7, LabREADY0, "1", false},
    {0xAE, 7, LabA, "A:0100 1010", true}, {0xE6, 4, LabPC, "PC:0000 0001 0001 0010", true},
    {0xF6, 7, LabA, "A:0110 1111", true}, {0xF6, 7, LabF, "F:0000 0110", true},
};
// clang-format on

TEST(StepEngine, SampleStatesShowTheirTextsAndColours) {
    // The logical rows follow from A = 2Dh and an operand of 67h. AND gives 25h, 0010 0101; three
    // ones are odd parity, so F keeps just its fixed bit, 0000 0010. XOR gives 4Ah and OR 6Fh. A
    // compare leaves 2Dh in A, and its borrow shows as the sign and carry bits in 1000 0111. An
    // operation of A with itself differs: XRA A gives zero, which sets the zero and parity bits,
    // 0100 0110.
    for (const LabelAt& c : kLabelsAt) {
        // Each row starts from its own reset, so rows can be added or reordered without affecting
        // one another.
        const Picture p = pictureAt(c.opcode, c.tact);
        const ValueLabel& l = p.label(c.label);
        // The stream goes back to decimal before the tact, otherwise T13 would be reported as Td.
        EXPECT_EQ(l.text, c.text) << std::hex << c.opcode << std::dec << " T" << c.tact << " "
                                  << labelName(c.label);
        EXPECT_EQ(l.red, c.red) << std::hex << c.opcode << std::dec << " T" << c.tact << " "
                                << labelName(c.label);
    }
}

struct ArrowsAt {
    int opcode;
    int tact;
    // The complete set for that state; an empty one demands that no arrow at all is red.
    std::set<Arrow> red;
};

TEST(StepEngine, SampleStatesDrawExactlyTheirArrowsRed) {
    // Neighbouring rows differ where the data path does. ANA B (0xA0) brings its operand through
    // ArrowMxToBus, while ANA A (0xA7) takes it from the accumulator through ArrowAToBus. PUSH PSW
    // writes A in T7 and F in T11, and POP PSW reads them back in the opposite order, F in T6 and
    // A in T10.
    const ArrowsAt cases[] = {
        {0x41, 5, {ArrowAToBus, ArrowBusToMx}},
        {0x41, 4, {ArrowMxToBus, ArrowBusToA}},
        {0x78, 1, {ArrowPaToBa, ArrowBaToExtAddr, ArrowSync}},
        {0x78, 2, {ArrowReady}},
        {0x78, 3, {ArrowExtDataToBd, ArrowBdToBus, ArrowBusToK, ArrowKToDecoder, ArrowDecoderToCU}},
        {0x7E, 6, {ArrowMemToExtData, ArrowExtDataToBd, ArrowBdToBus, ArrowBusToA}},
        {0x70, 7, {ArrowAToBus, ArrowBusToBd, ArrowBdToExtData, ArrowExtDataToMem}},
        {0x06, 7, {ArrowAToBus, ArrowBusToMx}},
        {0x01, 10, {}},
        {0xF9, 4, {}},
        {0xF9, 5, {}},
        {0xC5, 4, {}},
        {0xF5, 7, {ArrowAToBus, ArrowBusToBd, ArrowBdToExtData, ArrowExtDataToMem}},
        {0xF5, 11, {ArrowFToBus, ArrowBusToBd, ArrowBdToExtData, ArrowExtDataToMem}},
        {0xF1, 6, {ArrowMemToExtData, ArrowExtDataToBd, ArrowBdToBus, ArrowBusToF}},
        {0xF1, 10, {ArrowMemToExtData, ArrowExtDataToBd, ArrowBdToBus, ArrowBusToA}},
        {0x22, 12, {ArrowMxToBus, ArrowBusToBd, ArrowBdToExtData, ArrowExtDataToMem}},
        {0xA0,
         4,
         {ArrowMxToBus, ArrowAToBuf1, ArrowBuf1ToAlu, ArrowBusToBuf2, ArrowBuf2ToAlu,
          ArrowAluToBus}},
        {0xA7,
         4,
         {ArrowAToBus, ArrowAToBuf1, ArrowBuf1ToAlu, ArrowBusToBuf2, ArrowBuf2ToAlu,
          ArrowAluToBus}},
        {0xA6, 6, {ArrowMemToExtData, ArrowExtDataToBd, ArrowBdToBus, ArrowBusToBuf2}},
        {0xE6, 6, {ArrowExtDataToBd, ArrowBdToBus, ArrowBusToBuf2}},
        {0xE6, 7, {ArrowAToBuf1, ArrowBuf1ToAlu, ArrowBuf2ToAlu, ArrowAluToBus}},
    };
    for (const ArrowsAt& c : cases) {
        // Compares whole sets, so an arrow left over from the previous state fails just like a
        // missing one.
        EXPECT_EQ(redArrows(pictureAt(c.opcode, c.tact)), c.red)
            << std::hex << c.opcode << std::dec << " T" << c.tact;
    }
}

TEST(StepEngine, SampleStatesTurnOnlyTheirLabelsRed) {
    EXPECT_EQ(redLabels(pictureAt(0xC5, 4)), std::set<Label>{LabSP});
    EXPECT_TRUE(redLabels(pictureAt(0x01, 10)).empty());
    // The immediate operand reaches its buffer in T6 by arrows alone, without any label turning
    // red.
    EXPECT_TRUE(redLabels(pictureAt(0xE6, 6)).empty());
    EXPECT_EQ(redLabels(pictureAt(0x41, 5)), (std::set<Label>{LabA, LabB}));
    EXPECT_EQ(redLabels(pictureAt(0x46, 7)), (std::set<Label>{LabA, LabB}));
    // The memory label is red here in T7, unlike in the same state of MOV B,M above, where it is
    // already black.
    EXPECT_EQ(redLabels(pictureAt(0xA6, 7)), (std::set<Label>{LabA, LabM, LabF}));
}

TEST(StepEngine, RepeatedStatesShowThePictureBeforeThem) {
    struct Repeat {
        int opcode;
        int tact;  // shows the picture of tact - 1
    };
    // Each tact listed is the last state of its instruction. MOV B,C is absent because its byte
    // passes through A: T4 brings it there and T5 carries it on to B, so those two pictures
    // differ.
    for (const Repeat& r : {Repeat{0x78, 5}, Repeat{0x47, 5}, Repeat{0x7E, 7}, Repeat{0x77, 7},
                            Repeat{0x3E, 7}, Repeat{0x36, 10}, Repeat{0x3A, 13}, Repeat{0x32, 13},
                            Repeat{0x0A, 7}, Repeat{0x12, 7}, Repeat{0x2A, 16}, Repeat{0x22, 16}}) {
        const Picture before = pictureAt(r.opcode, r.tact - 1);
        const Picture again = pictureAt(r.opcode, r.tact);
        // Only arrows and labels are compared. The status line counts on to the new T, and the
        // last state disables the button, so those parts do differ.
        EXPECT_EQ(again.redArrows, before.redArrows) << std::hex << r.opcode;
        for (int l = 0; l < kLabelCount; ++l) {
            EXPECT_EQ(again.labels[l].text, before.labels[l].text)
                << std::hex << r.opcode << " " << labelName(static_cast<Label>(l));
            EXPECT_EQ(again.labels[l].red, before.labels[l].red)
                << std::hex << r.opcode << " " << labelName(static_cast<Label>(l));
        }
    }
}

// Covers cycles of unequal length. PUSH has an extra state before its second cycle, so T4 is still
// M=1 and T5 is M=2; POP starts its third cycle at T8, which leaves T7 in M=2.
TEST(StepEngine, StatusLinesFollowTheMachineCycles) {
    const struct {
        int opcode;
        int tact;
        const char* comCur;
    } cases[] = {
        {0x2A, 15, "Текущий цикл: M=5, такт: T=15"}, {0x2A, 16, "Текущий цикл: M=5, такт: T=16"},
        {0xC5, 4, "Текущий цикл: M=1, такт: T=4"},   {0xC5, 5, "Текущий цикл: M=2, такт: T=5"},
        {0xC5, 11, "Текущий цикл: M=3, такт: T=11"}, {0xC1, 7, "Текущий цикл: M=2, такт: T=7"},
        {0xF9, 5, "Текущий цикл: M=1, такт: T=5"},   {0x3A, 13, "Текущий цикл: M=4, такт: T=13"},
        {0x01, 10, "Текущий цикл: M=3, такт: T=10"}, {0xA6, 4, "Текущий цикл: M=2, такт: T=4"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(pictureAt(c.opcode, c.tact).ComCur, c.comCur) << std::hex << c.opcode;
    // T15 is the last but one of LHLD's 16 states, so another step must still be possible.
    EXPECT_TRUE(pictureAt(0x2A, 15).nextStepEnabled);
    // The same register pair bits mean SP in LXI but PSW in PUSH and POP, so this name cannot be
    // taken over from those.
    EXPECT_EQ(pictureAt(0x31, 1).ComName, "Выполняемая команда: LXI SP,d16");
    // The total is on show from T1 on, not only once the instruction has finished.
    EXPECT_EQ(pictureAt(0xC5, 1).ComNum, "№ C5. Всего тактов: 11");
}

TEST(StepEngine, ImmediateLogicalOperandIsNeverShown) {
    // The four logical instructions with an immediate byte, each seven states long.
    for (int op : {0xE6, 0xEE, 0xF6, 0xFE}) {
        Demo d(op);
        for (int t = 1; t <= 7; ++t) {
            const Picture& p = d.step();
            for (const ValueLabel& l : p.labels)
                EXPECT_EQ(l.text.find("0110 0111"), std::string::npos) << std::hex << op;
        }
    }
}

}  // namespace
}  // namespace innerview
