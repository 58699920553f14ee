// The 121 step scripts as data: which opcodes have one, how many clock states each shows, where
// its machine cycles begin, and that every state is built from the standard phases and writes
// texts of the right form onto arrows and labels that exist.
#include <gtest/gtest.h>

#include "model/diagram_layout.h"
#include "instruction_groups.h"
#include "model/script.h"

#include <algorithm>
#include <map>
#include <regex>
#include <set>
#include <string>
#include <vector>

namespace innerview {
namespace {

using namespace innerview::testing;

// Checks the scripts without running the engine: clockState cuts a script into the actions of one
// clock state, and the helpers here search, count or collect those actions. Most tests hand a
// lambda to forEveryScript, which pairs each script with the group that holds its expected timing.
// Expected values come from instruction_groups.h or are derived from the opcode itself, so a new
// instruction needs an entry in its group as well as a script.
std::string bits(int byte) {
    std::string s;
    for (int i = 7; i >= 0; --i) {
        s += ((byte >> i) & 1) ? '1' : '0';
        // The gap follows bit 4, the lowest bit of the upper half: 0x78 becomes "0111 1000".
        if (i == 4) s += ' ';
    }
    return s;
}

// The text counts only for Op::Text; for the other operations it is ignored, so callers leave it
// out. The operation must match as well as the target, since arrows and labels share the same
// integer field and their numbers can coincide.
bool has(std::span<const Action> state, Op op, int target, std::string_view text = {}) {
    return std::any_of(state.begin(), state.end(), [&](const Action& a) {
        return a.op == op && a.target == target && (op != Op::Text || a.text == text);
    });
}

int countOf(std::span<const Action> state, Op op) {
    return static_cast<int>(
        std::count_if(state.begin(), state.end(), [op](const Action& a) { return a.op == op; }));
}

std::set<Label> redLabels(std::span<const Action> state) {
    std::set<Label> s;
    for (const Action& a : state)
        if (a.op == Op::Red) s.insert(a.label());
    return s;
}

// Turns an enum value into the plain integer that Action::target holds.
int i(Arrow a) { return static_cast<int>(a); }
int i(Label l) { return static_cast<int>(l); }

// Calls check(script, group) for every script, with a trace naming it.
template <class Check>
void forEveryScript(Check check) {
    for (const Group& g : groups())
        for (int op : g.opcodes) {
            const Script* s = findScript(static_cast<std::uint8_t>(op));
            // A fatal assertion leaves only the function it stands in: a missing script ends this
            // walk, and a failed ASSERT inside a check ends the check for that one script while
            // the walk goes on.
            ASSERT_NE(s, nullptr) << g.name << " " << std::hex << op;
            SCOPED_TRACE(::testing::Message()
                         << "Step" << std::hex << std::uppercase << op << " " << s->mnemonic);
            check(*s, g);
        }
}

TEST(Scripts, ExactlyTheOfferedOpcodesHaveAScript) {
    std::set<int> offered;
    for (const Group& g : groups()) offered.insert(g.opcodes.begin(), g.opcodes.end());
    std::set<int> scripted;
    for (const Script& s : scripts()) scripted.insert(s.opcode);
    // The sets drop repeats, so 121 also shows that no opcode is listed in two groups. Register
    // moves give 7 * 6 = 42 of them and register logic 32 - 4 = 28.
    EXPECT_EQ(offered.size(), 121u);
    EXPECT_EQ(scripted, offered);
    EXPECT_TRUE(
        std::is_sorted(scripts().begin(), scripts().end(),
                       [](const Script& a, const Script& b) { return a.opcode < b.opcode; }));
    // Near misses: 0x40 and 0x7F move a register onto itself, and 0x76 sits among the moves but is
    // HLT.
    for (int op : {0x00, 0x40, 0x76, 0x7F, 0x03, 0xC3, 0xFF})
        EXPECT_EQ(findScript(static_cast<std::uint8_t>(op)), nullptr) << std::hex << op;
}

TEST(Scripts, EveryScriptShowsAsManyStatesAsItsTotal) {
    forEveryScript([](const Script& s, const Group& g) {
        EXPECT_EQ(s.total, g.total);
        EXPECT_EQ(stateCount(s), s.total);
        // Clock states count from 1, and asking for one outside 1 to total yields an empty span.
        EXPECT_TRUE(clockState(s, 0).empty());
        EXPECT_TRUE(clockState(s, s.total + 1).empty());
    });
}

TEST(Scripts, MachineCyclesBeginInTheirAddressStates) {
    forEveryScript([](const Script& s, const Group& g) {
        for (int t = 1; t <= s.total; ++t) {
            const auto state = clockState(s, t);
            const bool begins = g.cycleStarts.count(t) > 0;
            // Exactly one Cycle action opens a machine cycle and no other state has any. For PUSH
            // these are T1, T5 and T9.
            EXPECT_EQ(countOf(state, Op::Cycle), begins ? 1 : 0) << "T" << t;
            if (!begins) continue;
            // An address state, then a READY state.
            EXPECT_TRUE(has(state, Op::Draw, i(Arrow::ArrowPaToBa))) << "T" << t;
            EXPECT_TRUE(has(state, Op::Draw, i(Arrow::ArrowBaToExtAddr))) << "T" << t;
            EXPECT_TRUE(has(state, Op::Draw, i(Arrow::ArrowSync))) << "T" << t;
            EXPECT_TRUE(has(state, Op::Red, i(Label::LabSYNC0))) << "T" << t;
            EXPECT_TRUE(has(state, Op::Text, i(Label::LabSYNC0), "1")) << "T" << t;
            // With the three arrows found above, a count of three rules out any further one.
            EXPECT_EQ(countOf(state, Op::Draw), 3) << "T" << t;
            const auto ready = clockState(s, t + 1);
            // The four actions looked for below are the whole state, so SYNC gets its "0" without
            // being turned red. Reading t + 1 stays in range because no group has a cycle that
            // starts in its last state.
            EXPECT_EQ(ready.size(), 4u) << "T" << t + 1;
            EXPECT_TRUE(has(ready, Op::Draw, i(Arrow::ArrowReady))) << "T" << t + 1;
            EXPECT_TRUE(has(ready, Op::Text, i(Label::LabSYNC0), "0")) << "T" << t + 1;
            EXPECT_TRUE(has(ready, Op::Red, i(Label::LabREADY0))) << "T" << t + 1;
            EXPECT_TRUE(has(ready, Op::Text, i(Label::LabREADY0), "1")) << "T" << t + 1;
        }
    });
}

TEST(Scripts, FetchCycleReadsThePcAndShowsTheOpcodeInK) {
    forEveryScript([](const Script& s, const Group&) {
        const auto t1 = clockState(s, 1);
        // The extra parentheses keep the preprocessor from splitting the braced list at its comma.
        EXPECT_EQ(redLabels(t1), (std::set<Label>{Label::LabSYNC0, Label::LabPC}));
        EXPECT_TRUE(has(t1, Op::Text, i(Label::LabPC), "PC:0000 0001 0001 0001"));
        const auto t3 = clockState(s, 3);
        for (Arrow a : {Arrow::ArrowExtDataToBd, Arrow::ArrowBdToBus, Arrow::ArrowBusToK,
                        Arrow::ArrowKToDecoder, Arrow::ArrowDecoderToCU})
            EXPECT_TRUE(has(t3, Op::Draw, i(a))) << arrowName(a);
        EXPECT_EQ(countOf(t3, Op::Draw), 5);
        EXPECT_EQ(redLabels(t3), std::set<Label>{Label::LabRgK});
        // The expected text is computed from the opcode: for 0x78 it is "K:0111 1000".
        EXPECT_TRUE(has(t3, Op::Text, i(Label::LabRgK), "K:" + bits(s.opcode)));
        EXPECT_TRUE(has(t3, Op::Text, i(Label::LabREADY0), "0"));
    });
}

TEST(Scripts, ArrowsAndLabelsAreThoseOfTheDiagram) {
    // Only these arrows ever turn red; the others stay black.
    std::set<int> usable;
    // Enum values below kBusArrowCount are taken as a range, so the order of Arrow matters here.
    for (int a = 0; a < kBusArrowCount; ++a)
        if (a != i(Arrow::ArrowBuf2ToBus)) usable.insert(a);
    usable.insert({i(Arrow::ArrowSync), i(Arrow::ArrowReady)});
    forEveryScript([&](const Script& s, const Group&) {
        for (const Action& a : s.actions) {
            if (a.op == Op::Draw) {
                // Must be fatal, so that arrowName and arrowShape are not called with a number
                // past the end.
                ASSERT_LT(a.target, kArrowCount);
                EXPECT_TRUE(usable.count(a.target)) << arrowName(a.arrow());
                const ArrowShape shape = arrowShape(a.arrow());
                for (int p = 0; p < shape.pointCount; ++p) {
                    EXPECT_GE(shape.points[p].x, 0);
                    // Points have to lie in an area 762 wide and 496 high, which makes 761 and 495
                    // the largest coordinates.
                    EXPECT_LT(shape.points[p].x, 762);
                    EXPECT_GE(shape.points[p].y, 0);
                    EXPECT_LT(shape.points[p].y, 496);
                }
            }
            if (a.op == Op::Red || a.op == Op::Text) {
                ASSERT_LT(a.target, kLabelCount);
            }
        }
    });
}

TEST(Scripts, TextsHaveTheFormOfTheirLabel) {
    const std::string byte = "[01]{4} [01]{4}";
    const std::string word = "[01]{4} [01]{4} [01]{4} [01]{4}";
    std::map<Label, std::regex> form;
    // Spelling out the first pair fixes the element type for the bare braces after it.
    for (auto [l, letter] : {std::pair{Label::LabA, "A"},
                             {Label::LabF, "F"},
                             {Label::LabB, "B"},
                             {Label::LabC, "C"},
                             {Label::LabD, "D"},
                             {Label::LabE, "E"},
                             {Label::LabH, "H"},
                             {Label::LabL, "L"},
                             {Label::LabRgK, "K"}})
        form[l] = std::regex(std::string(letter) + ":" + byte);
    form[Label::LabSP] = std::regex("SP:" + word);
    form[Label::LabPC] = std::regex("PC:" + word);
    form[Label::LabPA] = std::regex("PA:" + word);
    // The prefix is optional because scripts write this label both ways: MOV A,M shows "M:1010
    // 0101", LDA just "1010 0101".
    form[Label::LabM] = std::regex("(M:)?" + byte);
    form[Label::LabNum] = std::regex("[0-9A-F]{4}");
    form[Label::LabSYNC0] = std::regex("[01]");
    form[Label::LabREADY0] = std::regex("[01]");
    forEveryScript([&](const Script& s, const Group&) {
        for (const Action& a : s.actions) {
            if (a.op != Op::Text) continue;
            const auto f = form.find(a.label());
            // A label without a form is one that no script may write; stopping here also avoids
            // dereferencing end().
            ASSERT_NE(f, form.end()) << "writes " << labelName(a.label());
            EXPECT_TRUE(std::regex_match(std::string(a.text), f->second))
                << labelName(a.label()) << " := \"" << a.text << "\"";
        }
    });
}

TEST(Scripts, MovesAreNamedDestinationFirst) {
    // Indexed by the three-bit register code. For 0x78 the destination bits give 7, A, and the
    // source bits give 0, B, hence "MOV A,B".
    const char* names = "BCDEHLMA";
    for (int op = 0x40; op < 0x80; ++op) {
        const Script* s = findScript(static_cast<std::uint8_t>(op));
        // Skips eight codes, the seven self-moves and 0x76; their absence is tested elsewhere.
        if (!s) continue;
        EXPECT_EQ(s->mnemonic, std::string("MOV ") + names[(op >> 3) & 7] + "," + names[op & 7]);
    }
}

}  // namespace
}  // namespace innerview
