// Showing and parsing bytes: the hexadecimal and binary forms, and HexToByte's validity flag.

#include "text_helpers.h"

#include <gtest/gtest.h>

namespace standsim {
namespace {

// HexToByte needs two hexadecimal digits at the start and ignores what follows, so "12Z" gives 12h
// while "1Z" fails. A failure returns 00h, the same value as a valid "00", so only the flag tells
// them apart. The first letter of "а0" is Cyrillic and so is no digit.
TEST(TextHelpers, HexToByteTakesTheFirstTwoCharacters) {
    struct Case {
        const char* text;
        std::uint8_t value;
        bool ok;
    };
    const Case cases[] = {
        {"", 0x00, false},   {"7", 0x00, false},  {"ff", 0xFF, true},  {"Ff", 0xFF, true},
        {"00", 0x00, true},  {"3E", 0x3E, true},  {"G1", 0x00, false}, {"1G", 0x00, false},
        {"1Z", 0x00, false}, {"12Z", 0x12, true}, {"0A9", 0x0A, true}, {" 1", 0x00, false},
        {"Ж1", 0x00, false}, {"1Ж", 0x00, false}, {"Ж", 0x00, false},  {"а0", 0x00, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        // Starting from the opposite of the expected flag makes the case fail if HexToByte leaves
        // the flag unset.
        bool HexOk = !c.ok;
        EXPECT_EQ(HexToByte(c.text, HexOk), c.value);
        EXPECT_EQ(HexOk, c.ok);
    }
}

TEST(TextHelpers, EveryByteRoundTripsThroughItsHexDigits) {
    // The counter is an int because an 8-bit one would wrap from 255 to 0 and never reach 256.
    for (int v = 0; v < 256; ++v) {
        const std::string text = ByteToHex(static_cast<std::uint8_t>(v));
        ASSERT_EQ(text.size(), 2u);
        EXPECT_EQ(text.find_first_not_of("0123456789ABCDEF"), std::string::npos) << text;
        bool HexOk = false;
        EXPECT_EQ(HexToByte(text, HexOk), v);
        EXPECT_TRUE(HexOk);
    }
}

TEST(TextHelpers, HexToWordTakesExactlyFourCharacters) {
    struct Case {
        const char* text;
        std::optional<std::uint16_t> value;
    };
    const Case cases[] = {
        {"0BB0", 0x0BB0}, {"0bb0", 0x0BB0}, {"FFFF", 0xFFFF}, {"0000", 0x0000},
        {"", {}},         {"0BB", {}},      {"0BB00", {}},    {"0G00", {}},
        {"000G", {}},     {"0B Ж", {}},     {"ЖЖЖЖ", {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        // An empty optional differs from one holding zero, so "0000" must be accepted, not merely
        // come out as zero.
        EXPECT_EQ(HexToWord(c.text), c.value);
    }
    EXPECT_EQ(textLength("ЖЖ"), 2);  // four bytes, two characters
    EXPECT_EQ(textLength("0BB0"), 4);
}

TEST(TextHelpers, FixedWidthForms) {
    EXPECT_EQ(ByteToHex(0x00), "00");
    EXPECT_EQ(ByteToHex(0x0A), "0A");
    EXPECT_EQ(wordToHex(0x0000), "0000");
    EXPECT_EQ(wordToHex(0x0BB0), "0BB0");
    EXPECT_EQ(wordToHex(0xFFFF), "FFFF");
    EXPECT_EQ(hexDigits(0x12345, 4), "12345");  // at least, not at most, four digits
    EXPECT_EQ(ByteToBin(0x01), "00000001");
    // A5h is 1010 0101, an uneven pattern that fixes the order: highest bit first.
    EXPECT_EQ(ByteToBin(0xA5), "10100101");
    EXPECT_EQ(ByteToBin(0x80), "10000000");
}

}  // namespace
}  // namespace standsim
