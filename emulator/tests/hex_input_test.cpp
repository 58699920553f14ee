// Hexadecimal input of the save-dump dialog: what ParseHex accepts and the range checks in order.

#include "hex_input.h"
#include "texts.h"

#include <gtest/gtest.h>

namespace emulator {
namespace {

TEST(ParseHex, AcceptsDigitsInEitherCaseWithOneTrailingH) {
    struct Case {
        const char* text;
        bool ok;
        std::uint64_t value;
    };
    // A lone H and an empty text both give 0, while a second H, a prefix, a blank or a sign is
    // refused. 100000000 needs 33 bits and must come back whole.
    const Case cases[] = {
        {"FFFF", true, 0xFFFF},  {"ffff", true, 0xFFFF}, {"FFFFh", true, 0xFFFF},
        {"ffffH", true, 0xFFFF}, {"0", true, 0},         {"1a2B", true, 0x1A2B},
        {"H", true, 0},          {"", true, 0},          {"100000000", true, 0x100000000},
        {"FFFFHH", false, 0},    {"0x10", false, 0},     {" 1", false, 0},
        {"1 ", false, 0},        {"-1", false, 0},       {"G", false, 0},
        {"Аh", false, 0},  // a Cyrillic letter that looks like A
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        std::string text = c.text;
        // No row expects 12345, so a refused text has to set value to 0 and not leave it alone.
        std::uint64_t value = 12345;
        EXPECT_EQ(ParseHex(text, value), c.ok);
        EXPECT_EQ(value, c.value);
    }
}

// The H suffix stays in the text and is raised with the digits: abch becomes ABCH.
TEST(ParseHex, UpperCasesTheTextInPlace) {
    std::string text = "abch";
    std::uint64_t value = 0;
    ParseHex(text, value);
    EXPECT_EQ(text, "ABCH");
}

TEST(ParseHex, HugeNumbersComeOutAsTheLargestValue) {
    // Forty digits are 160 bits, far past the 64 of the result; the text is still accepted and the
    // value stops at the top instead of wrapping.
    std::string text(40, 'F');
    std::uint64_t value = 0;
    EXPECT_TRUE(ParseHex(text, value));
    EXPECT_EQ(value, UINT64_MAX);
}

TEST(SaveRange, ChecksStartThenLengthWithTheirOwnMessages) {
    struct Case {
        const char* start;
        const char* length;
        const char* refusal;  // nullptr: accepted
        std::uint32_t from, count;
    };
    // Start and length may add up to 10000h at most: FFFF + 1 passes, while FFFF + 2 and 8000 +
    // 8001 give 10001h and are refused. A start of 10000 is refused even with length 0. An empty
    // field has its own message, yet a lone H counts as 0.
    const Case cases[] = {
        {"0", "FFFF", nullptr, 0, 0xFFFF},
        {"0", "10000", nullptr, 0, 0x10000},
        {"FFFF", "1", nullptr, 0xFFFF, 1},
        {"0", "0", nullptr, 0, 0},
        {"ffffh", "1h", nullptr, 0xFFFF, 1},
        {"H", "H", nullptr, 0, 0},
        {"", "1", texts::kNoStart, 0, 0},
        {"", "", texts::kNoStart, 0, 0},
        {"G", "1", texts::kBadStart, 0, 0},
        {"10000", "0", texts::kBadStart, 0, 0},
        {"100000000", "0", texts::kBadStart, 0, 0},
        {"0", "", texts::kNoLength, 0, 0},
        {"0", "10001", texts::kBadLength, 0, 0},
        {"FFFF", "2", texts::kBadLength, 0, 0},
        {"8000", "8001", texts::kBadLength, 0, 0},
        {"0", "x", texts::kBadLength, 0, 0},
        // Read whole: a long text is not cut to a field's width first.
        {"00000000000000010", "1", nullptr, 0x10, 1},
        {"0", "0000000000000000000000001", nullptr, 0, 1},
        {"1000000000000000000000000", "0", texts::kBadStart, 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << '"' << c.start << "\" \"" << c.length << '"');
        const auto result = checkSaveRange(c.start, c.length);
        if (c.refusal) {
            // Stops the test on the wrong alternative, where std::get would throw.
            ASSERT_TRUE(std::holds_alternative<const char*>(result));
            EXPECT_STREQ(std::get<const char*>(result), c.refusal);
        } else {
            ASSERT_TRUE(std::holds_alternative<SaveRange>(result));
            EXPECT_EQ(std::get<SaveRange>(result).start, c.from);
            EXPECT_EQ(std::get<SaveRange>(result).length, c.count);
        }
    }
}

}  // namespace
}  // namespace emulator
