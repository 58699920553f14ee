// The registers window's rules: the bit string, the change rules of typed values, the spin
// buttons with their limits, the M[H.L] box and the hints.

#include "register_rules.h"

#include "model_state.h"
#include "recording_host.h"

#include <gtest/gtest.h>

#include <set>

namespace standsim {
namespace {

using testing::Lines;
using testing::RecordingHost;

// Checks the rules behind the registers window without opening one: a text or a spin step goes in,
// and the returned verdict or value and the register left behind are compared with tables of
// cases. A typed value is changed into the register only on Stored; Ignored and Refused both leave
// the old value, so the verdict alone tells them apart. The PC and SP rules depend on each other,
// since each pointer limits the other. Only the last test uses a host, to check the order of the
// display calls.
constexpr const char* kBitsAtStart = "0  0  0   0   0  0  1  0";

// Each row starts from the same 24-character text, where bits 7 to 0 stand at indexes 0, 3, 6, 10,
// 14, 17, 20 and 23. For example 14h has bits 4 and 2 set, so the characters at 10 and 17 become
// 1, while the fixed 1 at index 20 stays.
TEST(RegisterRules, FlagsWritesTheFiveFlagsAtTheirFixedPlaces) {
    struct Case {
        std::uint8_t f;
        const char* bits;
    };
    const Case cases[] = {
        {0x02, "0  0  0   0   0  0  1  0"}, {0xD7, "1  1  0   1   0  1  1  1"},
        {0x80, "1  0  0   0   0  0  1  0"}, {0x01, "0  0  0   0   0  0  1  1"},
        {0x14, "0  0  0   1   0  1  1  0"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.f));
        EXPECT_EQ(Flags(kBitsAtStart, c.f), c.bits);
    }
}

TEST(RegisterRules, FlagsLeavesEveryOtherCharacterAlone) {
    // The fixed bits and the blanks are the edit's own text; only the flags are rewritten.
    EXPECT_EQ(Flags("xxxxxxxxxxxxxxxxxxxxxxxx", 0xD7), "1xx1xxxxxx1xxxxxx1xxxxx1");
    // A text that is too short is filled with blanks up to index 23. 41h has bits 6 and 0 set,
    // which gives the 1s at indexes 3 and 23.
    EXPECT_EQ(Flags("", 0x41), "0  1      0      0     1");
}

// The spin treats the flags as a five-bit counter, bit 0 lowest, then bits 2, 4, 6 and 7, and
// steps over the fixed bits. At 17h the three low flags are full, so the next step clears them and
// carries into bit 6, giving 42h.
TEST(RegisterRules, FlagSpinCountsTheFiveFlagsAndWraps) {
    std::uint8_t f = 0x02;
    const std::uint8_t firstSteps[] = {0x03, 0x06, 0x07, 0x12, 0x13, 0x16, 0x17, 0x42};
    for (std::uint8_t expected : firstSteps) {
        f = flagSpin(f, true);
        EXPECT_EQ(f, expected);
    }
    // D7h has all five flags set and 02h has none, so these are the two ends where the counter
    // wraps.
    EXPECT_EQ(flagSpin(0xD7, true), 0x02);
    EXPECT_EQ(flagSpin(0x02, false), 0xD7);

    // All 32 flag combinations, each with bit 1 set and bits 3 and 5 clear; down undoes up.
    std::set<std::uint8_t> seen;
    f = 0x02;
    for (int step = 0; step < 32; ++step) {
        EXPECT_EQ(f & 0x2A, 0x02) << static_cast<int>(f);
        seen.insert(f);
        const std::uint8_t next = flagSpin(f, true);
        EXPECT_EQ(flagSpin(next, false), f);
        f = next;
    }
    EXPECT_EQ(f, 0x02);
    // Being back at 02h after 32 steps would also hold for a shorter cycle whose length divides
    // 32; 32 distinct values rule that out.
    EXPECT_EQ(seen.size(), 32u);
}

TEST(RegisterRules, RegisterSpinWrapsAtTheByteEnds) {
    EXPECT_EQ(registerSpin(0xFF, true), 0x00);
    EXPECT_EQ(registerSpin(0x00, false), 0xFF);
    EXPECT_EQ(registerSpin(0x3E, true), 0x3F);
}

TEST(RegisterRules, TypedRegisterTakesOnlyAFullByte) {
    std::uint8_t reg = 0x11;
    EXPECT_EQ(commitRegisterText(reg, "3"), EditVerdict::Ignored);
    EXPECT_EQ(reg, 0x11);
    EXPECT_EQ(commitRegisterText(reg, ""), EditVerdict::Ignored);
    EXPECT_EQ(commitRegisterText(reg, "3E"), EditVerdict::Stored);
    EXPECT_EQ(reg, 0x3E);
}

// A value that breaks a fixed bit is refused whole, not masked into shape: FFh leaves 02h instead
// of storing D7h.
TEST(RegisterRules, TypedFlagsKeepTheFixedBits) {
    struct Case {
        const char* text;
        EditVerdict verdict;
        std::uint8_t f;  // RegF afterwards, from 02h
    };
    const Case cases[] = {
        {"D7", EditVerdict::Stored, 0xD7},  {"03", EditVerdict::Stored, 0x03},
        {"FF", EditVerdict::Refused, 0x02}, {"00", EditVerdict::Refused, 0x02},
        {"0A", EditVerdict::Refused, 0x02},  // bit 3
        {"22", EditVerdict::Refused, 0x02},  // bit 5
        {"D", EditVerdict::Ignored, 0x02},  {"", EditVerdict::Ignored, 0x02},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        ModelState state;
        EXPECT_EQ(commitFlagText(state, c.text), c.verdict);
        EXPECT_EQ(state.RegF, c.f);
    }
}

// The accepted range runs from 0800h to SP - 1, so its upper end moves with SP: with SP 0900h,
// 08FFh is stored and 0900h refused. Three or five characters are ignored, but four with a bad
// digit are refused.
TEST(RegisterRules, TypedPCStaysInTheProgramArea) {
    struct Case {
        const char* text;
        std::uint16_t sp;
        EditVerdict verdict;
        std::uint16_t pc;  // RegPC afterwards, from 0800h
    };
    const Case cases[] = {
        {"0BB0", 0x0BB0, EditVerdict::Refused, 0x0800},
        {"0BAF", 0x0BB0, EditVerdict::Stored, 0x0BAF},
        {"0900", 0x0900, EditVerdict::Refused, 0x0800},
        {"08FF", 0x0900, EditVerdict::Stored, 0x08FF},
        {"07FF", 0x0BB0, EditVerdict::Refused, 0x0800},
        {"0801", 0x0BB0, EditVerdict::Stored, 0x0801},
        {"08G0", 0x0BB0, EditVerdict::Refused, 0x0800},
        {"080", 0x0BB0, EditVerdict::Ignored, 0x0800},
        {"08000", 0x0BB0, EditVerdict::Ignored, 0x0800},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        ModelState state;
        state.RegSP = c.sp;
        EXPECT_EQ(commitPCText(state, c.text), c.verdict);
        EXPECT_EQ(state.RegPC, c.pc);
    }
}

// SP must lie above PC and no higher than 0BB0h, so with PC at 0900h the lowest value stored is
// 0901h.
TEST(RegisterRules, TypedSPStaysAbovePCAndInRam) {
    struct Case {
        const char* text;
        EditVerdict verdict;
        std::uint16_t sp;  // RegSP afterwards, from 0BB0h with PC 0900h
    };
    const Case cases[] = {
        {"0900", EditVerdict::Refused, 0x0BB0}, {"0BB1", EditVerdict::Refused, 0x0BB0},
        {"0901", EditVerdict::Stored, 0x0901},  {"0B00", EditVerdict::Stored, 0x0B00},
        {"0BX0", EditVerdict::Refused, 0x0BB0},  // a valid first half: considered, snaps back
        {"X0B0", EditVerdict::Ignored, 0x0BB0}, {"0BB", EditVerdict::Ignored, 0x0BB0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        ModelState state;
        state.RegPC = 0x0900;
        EXPECT_EQ(commitSPText(state, c.text), c.verdict);
        EXPECT_EQ(state.RegSP, c.sp);
    }
}

// PC may not fall below 0800h, SP may not rise above 0BB0h, and the two may not meet. In the
// second row they are neighbours, so PC cannot go up nor SP down, yet each can move away from the
// other.
TEST(RegisterRules, PointerSpinsStopAtTheirLimits) {
    struct Case {
        std::uint16_t pc, sp;
        bool pcUp, pcDown, spUp, spDown;  // which steps are taken
    };
    const Case cases[] = {
        {0x0800, 0x0BB0, true, false, false, true},
        {0x0BAE, 0x0BAF, false, true, true, false},
        {0x0900, 0x0902, true, true, true, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.pc);
        for (bool up : {true, false}) {
            ModelState state;
            state.RegPC = c.pc;
            state.RegSP = c.sp;
            EXPECT_EQ(spinPC(state, up), up ? c.pcUp : c.pcDown);
            EXPECT_EQ(state.RegPC, (up ? c.pcUp : c.pcDown) ? (up ? c.pc + 1 : c.pc - 1) : c.pc);
            // PC is put back because the limit of SP depends on it. In the second row the step
            // down has left PC at 0BADh, and SP could then move to 0BAEh, a step the row expects
            // to be refused.
            state.RegPC = c.pc;
            EXPECT_EQ(spinSP(state, up), up ? c.spUp : c.spDown);
            EXPECT_EQ(state.RegSP, (up ? c.spUp : c.spDown) ? (up ? c.sp + 1 : c.sp - 1) : c.sp);
        }
    }
}

// The two cells written are the ends of RAM, 0BB0h and 0800h; 0BB1h and 07FFh lie one address
// outside them.
TEST(RegisterRules, MemBoxShowsTheCellAtHLOnlyInsideRam) {
    ModelState state;
    state.Ram.write(kLastOffset, 0x5A);
    state.Ram.write(0, 0x3C);
    struct Case {
        std::uint8_t h, l;
        const char* box;
    };
    const Case cases[] = {{0x0B, 0xB0, "5A"},
                          {0x08, 0x00, "3C"},
                          {0x0B, 0xB1, ""},
                          {0x07, 0xFF, ""},
                          {0x00, 0x00, ""}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.box);
        state.RegH = c.h;
        state.RegL = c.l;
        const std::string box = memBoxText(state);
        EXPECT_EQ(box, c.box);
        // The conditional evaluates only the branch it picks, so ramIndex gets HL only when the
        // box shows a cell.
        EXPECT_EQ(memBoxHint(state, box.empty()),
                  box.empty() ? std::string("Нет данных")
                              : byteHint(state.Ram.read(ramIndex(pairHL(state)))));
    }
}

// Leading zeros are kept, eight digits to a byte, and a dot parts the bytes of a word. 0BB0h is 11
// * 256 + 176 = 2992.
TEST(RegisterRules, HintsGiveDecimalAndBinary) {
    EXPECT_EQ(byteHint(0x05), "5 = 00000101");
    EXPECT_EQ(byteHint(0xFF), "255 = 11111111");
    EXPECT_EQ(wordHint(0x0800), "2048 = 00001000.00000000");
    EXPECT_EQ(wordHint(0x0BB0), "2992 = 00001011.10110000");
}

// commitPCText is given no host, so every recorded line comes from showTypedPC. The whole list is
// compared, so an extra call or another order fails.
TEST(RegisterRules, ATypedPCIsMarkedThenShownOnTheBusThenEventsRun) {
    ModelState state;
    state.Ram.write(ramIndex(0x0805), 0x3E);
    RecordingHost host{state};
    ASSERT_EQ(commitPCText(state, "0805"), EditVerdict::Stored);
    showTypedPC(state, host);
    EXPECT_EQ(host.take(), (Lines{"SetPC scroll", "Bus MemR 0805 3E", "ProcessMessages"}));
    EXPECT_TRUE(state.CtrlBus.MemR);
}

}  // namespace
}  // namespace standsim
