// The data operations and their flags: the group rules case by case, the fixed flag bits for
// every operand, and DAA's decimal results.

#include "stand_flag_rules.h"

#include <gtest/gtest.h>

#include <bit>

namespace standsim {
namespace {

// Flag bytes: S 80h, Z 40h, AC 10h, P 04h, bit 1 02h, CY 01h.
constexpr std::uint8_t kNone = 0x02;
// Each constant is a whole flag byte, so fixed bit 1 is included: CY alone is 01h + 02h = 03h.
constexpr std::uint8_t kCY = 0x03;
constexpr std::uint8_t kAC = 0x12;
// Every flag set plus bit 1: 80h + 40h + 10h + 04h + 02h + 01h = D7h. As an input it shows which
// old flags an operation drops.
constexpr std::uint8_t kAll = 0xD7;

TEST(FlagRules, ParityEvenCountsBits) {
    // The counter is an int because an eight-bit one would wrap from 255 to 0 and the loop would
    // not end. Zero has no set bits and counts as even, which is why zero results below carry P.
    for (int v = 0; v < 256; ++v)
        EXPECT_EQ(ParityEven(static_cast<std::uint8_t>(v)), std::popcount(unsigned(v)) % 2 == 0)
            << v;
}

TEST(FlagRules, ArithmeticAndLogic) {
    struct Case {
        AluOp op;
        std::uint8_t a, x, flagsIn;
        // The whole flag byte is expected, so a row also fails when a flag it does not mention is
        // set.
        std::uint8_t value, flags;
        const char* what;
    };
    // CMP takes its flags from the difference but returns A. 05h - 07h is FEh, which has seven set
    // bits, so P stays clear: S 80h + AC 10h + 02h + CY 01h = 93h. In subtraction AC means that
    // the low digit borrowed, with the incoming CY counted: 14h - 04h - 1 borrows, 15h - 04h - 1
    // does not.
    const Case cases[] = {
        {AluOp::ADD, 0x0F, 0x01, kNone, 0x10, 0x12, "low carry: AC"},
        {AluOp::ADD, 0xFF, 0x01, kNone, 0x00, 0x57, "Z, AC, P, CY"},
        {AluOp::ADD, 0x40, 0x40, kCY, 0x80, 0x82, "S; the old CY is not added"},
        {AluOp::ADD, 0x01, 0x02, kAll, 0x03, 0x06, "P; old flags do not survive"},
        {AluOp::ADC, 0x0F, 0x00, kCY, 0x10, 0x12, "carry in reaches the high digit"},
        {AluOp::ADC, 0xFF, 0x00, kCY, 0x00, 0x57, "carry in overflows"},
        {AluOp::ADC, 0x10, 0x20, kNone, 0x30, 0x06, "no carry in"},
        {AluOp::SUB, 0x10, 0x01, kNone, 0x0F, 0x16, "borrow from bit 4: AC, no CY"},
        {AluOp::SUB, 0x05, 0x05, kCY, 0x00, 0x46, "equal: Z, P"},
        {AluOp::SUB, 0x00, 0x01, kNone, 0xFF, 0x97, "borrow: S, AC, P, CY"},
        {AluOp::SBB, 0x00, 0x00, kCY, 0xFF, 0x97, "SBB A with CY"},
        {AluOp::SBB, 0x05, 0x05, kNone, 0x00, 0x46, "SBB A without CY"},
        {AluOp::SBB, 0x15, 0x04, kCY, 0x10, 0x02, "borrow in, no digit borrow"},
        {AluOp::SBB, 0x14, 0x04, kCY, 0x0F, 0x16, "borrow in makes the digit borrow"},
        {AluOp::CMP, 0x05, 0x07, kNone, 0x05, 0x93, "A < x: S, CY; A unchanged"},
        {AluOp::CMP, 0x42, 0x42, kNone, 0x42, 0x46, "A = x: Z"},
        {AluOp::CMP, 0x07, 0x05, kAll, 0x07, 0x02, "A > x: nothing"},
        {AluOp::ANA, 0xF0, 0x3C, kAll, 0x30, 0x06, "clears AC and CY"},
        {AluOp::ANA, 0x0F, 0xF0, kNone, 0x00, 0x46, "zero"},
        {AluOp::XRA, 0xAA, 0xAA, kCY, 0x00, 0x46, "XRA A"},
        {AluOp::XRA, 0x80, 0x01, kNone, 0x81, 0x86, "S, even"},
        {AluOp::ORA, 0x01, 0x00, kAll, 0x01, 0x02, "odd, clears CY"},
        {AluOp::ORA, 0x80, 0x01, kNone, 0x81, 0x86, "S, P"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(alu(c.op, c.a, c.x, c.flagsIn), (AluResult{c.value, c.flags}));
    }
}

TEST(FlagRules, IncrementAndDecrementKeepCarry) {
    struct Case {
        bool increment;
        std::uint8_t v, flagsIn, value, flags;
    };
    // The incoming CY must come out as it went in, even when FFh wraps to 00h; the other flags
    // follow the result.
    const Case cases[] = {
        {true, 0xFF, kNone, 0x00, 0x56},   // Z, AC, P; CY unchanged (clear)
        {true, 0xFF, kCY, 0x00, 0x57},     // ... and unchanged (set)
        {true, 0x0F, kNone, 0x10, 0x12},   // AC from the low digit
        {true, 0x7F, kNone, 0x80, 0x92},   // S, AC
        {true, 0x00, kAll, 0x01, 0x03},    // only CY survives
        {false, 0x00, kNone, 0xFF, 0x96},  // S, AC (old low digit 0), P
        {false, 0x10, kCY, 0x0F, 0x17},    // AC, P, CY kept
        {false, 0x01, kNone, 0x00, 0x46},  // Z, no AC
        {false, 0x02, kNone, 0x01, 0x02},  // odd
    };
    for (const auto& c : cases) {
        // The cast to int prints the operand as a number; a std::uint8_t would be streamed as a
        // character.
        SCOPED_TRACE(testing::Message() << (c.increment ? "INR " : "DCR ") << int(c.v));
        EXPECT_EQ(c.increment ? inr(c.v, c.flagsIn) : dcr(c.v, c.flagsIn),
                  (AluResult{c.value, c.flags}));
    }
}

TEST(FlagRules, RotatesChangeOnlyCarry) {
    struct Case {
        RotateOp op;
        std::uint8_t a, flagsIn, value, flags;
    };
    // RLC and RRC copy the bit that leaves into both CY and the other end, while RAL and RAR shift
    // the old CY in. RAR of 02h with CY set gives 81h: the old CY becomes bit 7 and the outgoing 0
    // clears CY, turning D7h into D6h.
    const Case cases[] = {
        {RotateOp::RLC, 0x81, 0xD6, 0x03, 0xD7}, {RotateOp::RLC, 0x40, kCY, 0x80, kNone},
        {RotateOp::RRC, 0x01, kNone, 0x80, kCY}, {RotateOp::RRC, 0x02, 0xD7, 0x01, 0xD6},
        {RotateOp::RAL, 0x80, kNone, 0x00, kCY}, {RotateOp::RAL, 0x01, kCY, 0x03, kNone},
        {RotateOp::RAR, 0x01, kNone, 0x00, kCY}, {RotateOp::RAR, 0x02, 0xD7, 0x81, 0xD6},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << int(c.op) << " " << int(c.a));
        EXPECT_EQ(rotate(c.op, c.a, c.flagsIn), (AluResult{c.value, c.flags}));
    }
}

// Results of 0000h leave Z clear here, and a carry from the low byte into the high byte leaves no
// mark in the flags.
TEST(FlagRules, DoubleAddSetsOnlyCarry) {
    EXPECT_EQ(dad(0x8000, 0x8000, kNone), (DadResult{0x0000, kCY}));  // DAD H of 8000h
    EXPECT_EQ(dad(0x00FF, 0x0001, 0xD6), (DadResult{0x0100, 0xD6}));  // others unchanged
    EXPECT_EQ(dad(0x1234, 0x0000, 0xD7), (DadResult{0x1234, 0xD6}));  // CY cleared
    EXPECT_EQ(dad(0xFFFF, 0x0001, kNone), (DadResult{0x0000, kCY}));
}

TEST(FlagRules, DecimalAdjust) {
    struct Case {
        std::uint8_t a, flagsIn, value, flags;
        const char* what;
    };
    // The high digit is judged after the low step. 9Bh + 06h = A1h sets AC, then A1h + 60h = 101h
    // leaves 01h with CY.
    const Case cases[] = {
        {0x15, kNone, 0x15, 0x02, "nothing to adjust"},
        {0x9B, kNone, 0x01, 0x13, "both digits: AC, CY"},
        {0x1A, kNone, 0x20, 0x12, "low digit only: AC"},
        {0x91, kAC, 0x97, 0x92, "low step without a carry leaves the high digit"},
        {0x9A, kNone, 0x00, 0x57, "the low carry pushes the high digit over 9"},
        {0x00, kCY, 0x60, 0x07, "CY forces the high step"},
        {0xA0, kNone, 0x00, 0x47, "high digit over 9"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(daa(c.a, c.flagsIn), (AluResult{c.value, c.flags}));
    }
}

// Adding two decimal numbers and adjusting gives the decimal sum, the hundreds in CY.
TEST(FlagRules, DecimalAdjustAfterAddGivesTheDecimalSum) {
    // Holds for 0 to 99 only, one decimal digit in each half of the byte: 47 becomes 4 * 16 + 7 =
    // 47h.
    auto bcd = [](int n) { return static_cast<std::uint8_t>(n / 10 * 16 + n % 10); };
    for (int x = 0; x < 100; ++x)
        for (int y = 0; y < 100; ++y)
            for (int carryIn = 0; carryIn < 2; ++carryIn) {
                const AluResult sum =
                    alu(carryIn ? AluOp::ADC : AluOp::ADD, bcd(x), bcd(y), carryIn ? kCY : kNone);
                // The flags of the sum must go in with its value. 19h + 28h = 41h looks like a
                // valid decimal number, and only AC tells that the low digit overflowed; adding
                // 06h gives 47h.
                const AluResult adjusted = daa(sum.value, sum.flags);
                // At most 99 + 99 + 1 = 199, so a single CY is enough for the hundreds.
                const int total = x + y + carryIn;
                ASSERT_EQ(adjusted.value, bcd(total % 100)) << x << " + " << y << " + " << carryIn;
                ASSERT_EQ(bool(adjusted.flags & 0x01), total >= 100) << x << " + " << y;
            }
}

TEST(FlagRules, FixedBitsForEveryOperand) {
    for (int a = 0; a < 256; ++a)
        for (int x = 0; x < 256; ++x)
            for (std::uint8_t f : {kNone, kAll}) {
                // Operations are reached by number, so all eight are covered only while AluOp runs
                // from 0 to 7.
                for (int op = 0; op < 8; ++op) {
                    const auto r = alu(static_cast<AluOp>(op), std::uint8_t(a), std::uint8_t(x), f);
                    // 2Ah selects bits 5, 3 and 1: the first two must read 0 and bit 1 must read
                    // 1. ASSERT ends the test at the first mismatch instead of reporting
                    // thousands.
                    ASSERT_EQ(r.flags & 0x2A, 0x02) << op << " " << a << " " << x;
                }
                ASSERT_EQ(daa(std::uint8_t(a), f).flags & 0x2A, 0x02) << a;
                ASSERT_EQ(inr(std::uint8_t(a), f).flags & 0x2A, 0x02) << a;
                ASSERT_EQ(dcr(std::uint8_t(a), f).flags & 0x2A, 0x02) << a;
            }
}

}  // namespace
}  // namespace standsim
