// The 121 step scripts as data: which opcodes have one, how many clock states each shows, where
// its machine cycles begin, and that every state is built from the standard phases and writes
// texts of the right form onto arrows and labels that exist.
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <regex>
#include <set>
#include <string>
#include <vector>

#include "model/diagram_layout.h"
#include "model/script.h"

namespace innerview {
namespace {

struct Group {
    const char* name;
    std::vector<int> opcodes;
    int total;
    std::set<int> cycleStarts;  // the clock states that are address states
};

std::vector<int> registerMoves() {
    std::vector<int> ops;
    for (int op = 0x40; op < 0x80; ++op) {
        const int d = (op >> 3) & 7, s = op & 7;
        if (d != s && d != 6 && s != 6) ops.push_back(op);
    }
    return ops;
}

std::vector<int> logicWithRegister() {
    std::vector<int> ops;
    for (int op = 0xA0; op <= 0xBF; ++op)
        if ((op & 7) != 6) ops.push_back(op);
    return ops;
}

const std::vector<Group>& groups() {
    static const std::vector<Group> g = {
        {"MOV r1,r2", registerMoves(), 5, {1}},
        {"MOV r,M", {0x46, 0x4E, 0x56, 0x5E, 0x66, 0x6E, 0x7E}, 7, {1, 4}},
        {"MOV M,r", {0x70, 0x71, 0x72, 0x73, 0x74, 0x75, 0x77}, 7, {1, 4}},
        {"MVI r,d8", {0x06, 0x0E, 0x16, 0x1E, 0x26, 0x2E, 0x3E}, 7, {1, 4}},
        {"MVI M,d8", {0x36}, 10, {1, 4, 7}},
        {"LXI", {0x01, 0x11, 0x21, 0x31}, 10, {1, 4, 7}},
        {"LDAX, STAX", {0x0A, 0x1A, 0x02, 0x12}, 7, {1, 4}},
        {"LDA, STA", {0x3A, 0x32}, 13, {1, 4, 7, 10}},
        {"LHLD, SHLD", {0x2A, 0x22}, 16, {1, 4, 7, 10, 13}},
        {"SPHL", {0xF9}, 5, {1}},
        {"PUSH", {0xC5, 0xD5, 0xE5, 0xF5}, 11, {1, 5, 9}},
        {"POP", {0xC1, 0xD1, 0xE1, 0xF1}, 10, {1, 4, 8}},
        {"logic r", logicWithRegister(), 4, {1}},
        {"logic M", {0xA6, 0xAE, 0xB6, 0xBE}, 7, {1, 4}},
        {"logic d8", {0xE6, 0xEE, 0xF6, 0xFE}, 7, {1, 4}},
    };
    return g;
}

std::string bits(int byte) {
    std::string s;
    for (int i = 7; i >= 0; --i) {
        s += ((byte >> i) & 1) ? '1' : '0';
        if (i == 4) s += ' ';
    }
    return s;
}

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

int i(Arrow a) { return static_cast<int>(a); }
int i(Label l) { return static_cast<int>(l); }

// Calls check(script, group) for every script, with a trace naming it.
template <class Check>
void forEveryScript(Check check) {
    for (const Group& g : groups())
        for (int op : g.opcodes) {
            const Script* s = findScript(static_cast<std::uint8_t>(op));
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
    EXPECT_EQ(offered.size(), 121u);
    EXPECT_EQ(scripted, offered);
    EXPECT_TRUE(
        std::is_sorted(scripts().begin(), scripts().end(),
                       [](const Script& a, const Script& b) { return a.opcode < b.opcode; }));
    for (int op : {0x00, 0x40, 0x76, 0x7F, 0x03, 0xC3, 0xFF})
        EXPECT_EQ(findScript(static_cast<std::uint8_t>(op)), nullptr) << std::hex << op;
}

TEST(Scripts, EveryScriptShowsAsManyStatesAsItsTotal) {
    forEveryScript([](const Script& s, const Group& g) {
        EXPECT_EQ(s.total, g.total);
        EXPECT_EQ(stateCount(s), s.total);
        EXPECT_TRUE(clockState(s, 0).empty());
        EXPECT_TRUE(clockState(s, s.total + 1).empty());
    });
}

TEST(Scripts, MachineCyclesBeginInTheirAddressStates) {
    forEveryScript([](const Script& s, const Group& g) {
        for (int t = 1; t <= s.total; ++t) {
            const auto state = clockState(s, t);
            const bool begins = g.cycleStarts.count(t) > 0;
            EXPECT_EQ(countOf(state, Op::Cycle), begins ? 1 : 0) << "T" << t;
            if (!begins) continue;
            // An address state, then a READY state.
            EXPECT_TRUE(has(state, Op::Draw, i(Arrow::ArrowPaToBa))) << "T" << t;
            EXPECT_TRUE(has(state, Op::Draw, i(Arrow::ArrowBaToExtAddr))) << "T" << t;
            EXPECT_TRUE(has(state, Op::Draw, i(Arrow::ArrowSync))) << "T" << t;
            EXPECT_TRUE(has(state, Op::Red, i(Label::LabSYNC0))) << "T" << t;
            EXPECT_TRUE(has(state, Op::Text, i(Label::LabSYNC0), "1")) << "T" << t;
            EXPECT_EQ(countOf(state, Op::Draw), 3) << "T" << t;
            const auto ready = clockState(s, t + 1);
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
        EXPECT_EQ(redLabels(t1), (std::set<Label>{Label::LabSYNC0, Label::LabPC}));
        EXPECT_TRUE(has(t1, Op::Text, i(Label::LabPC), "PC:0000 0001 0001 0001"));
        const auto t3 = clockState(s, 3);
        for (Arrow a : {Arrow::ArrowExtDataToBd, Arrow::ArrowBdToBus, Arrow::ArrowBusToK,
                        Arrow::ArrowKToDecoder, Arrow::ArrowDecoderToCU})
            EXPECT_TRUE(has(t3, Op::Draw, i(a))) << arrowName(a);
        EXPECT_EQ(countOf(t3, Op::Draw), 5);
        EXPECT_EQ(redLabels(t3), std::set<Label>{Label::LabRgK});
        EXPECT_TRUE(has(t3, Op::Text, i(Label::LabRgK), "K:" + bits(s.opcode)));
        EXPECT_TRUE(has(t3, Op::Text, i(Label::LabREADY0), "0"));
    });
}

TEST(Scripts, ArrowsAndLabelsAreThoseOfTheDiagram) {
    // Only these arrows ever turn red; the others stay black.
    std::set<int> usable;
    for (int a = 0; a < kBusArrowCount; ++a)
        if (a != i(Arrow::ArrowBuf2ToBus)) usable.insert(a);
    usable.insert({i(Arrow::ArrowSync), i(Arrow::ArrowReady)});
    forEveryScript([&](const Script& s, const Group&) {
        for (const Action& a : s.actions) {
            if (a.op == Op::Draw) {
                ASSERT_LT(a.target, kArrowCount);
                EXPECT_TRUE(usable.count(a.target)) << arrowName(a.arrow());
                const ArrowShape shape = arrowShape(a.arrow());
                for (int p = 0; p < shape.pointCount; ++p) {
                    EXPECT_GE(shape.points[p].x, 0);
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
    form[Label::LabM] = std::regex("(M:)?" + byte);
    form[Label::LabNum] = std::regex("[0-9A-F]{4}");
    form[Label::LabSYNC0] = std::regex("[01]");
    form[Label::LabREADY0] = std::regex("[01]");
    forEveryScript([&](const Script& s, const Group&) {
        for (const Action& a : s.actions) {
            if (a.op != Op::Text) continue;
            const auto f = form.find(a.label());
            ASSERT_NE(f, form.end()) << "writes " << labelName(a.label());
            EXPECT_TRUE(std::regex_match(std::string(a.text), f->second))
                << labelName(a.label()) << " := \"" << a.text << "\"";
        }
    });
}

TEST(Scripts, MovesAreNamedDestinationFirst) {
    const char* names = "BCDEHLMA";
    for (int op = 0x40; op < 0x80; ++op) {
        const Script* s = findScript(static_cast<std::uint8_t>(op));
        if (!s) continue;
        EXPECT_EQ(s->mnemonic, std::string("MOV ") + names[(op >> 3) & 7] + "," + names[op & 7]);
    }
}

}  // namespace
}  // namespace innerview
