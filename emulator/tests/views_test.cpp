// The values the main dialog shows: the register statics and the memory view with its scrolling.

#include "control_ids.h"
#include "memory_view.h"
#include "register_texts.h"
#include "texts.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <map>
#include <vector>

namespace emulator {
namespace {

// Keying by control id makes the comparison independent of the order of the texts, while a missing
// or extra id still fails it.
std::map<int, std::string> byId(const RegisterTexts& texts) {
    std::map<int, std::string> result;
    for (const StaticText& t : texts) result[t.id] = t.text;
    return result;
}

TEST(RegisterTexts, BytesAndWordsInUpperCaseHexFlagsAsBits) {
    // The full 64 KiB lets PC and SP hold any 16-bit value and still index inside the block.
    std::vector<std::uint8_t> memory(0x10000);
    CpuState s{};
    s.memory = memory.data();
    // Values such as 01, 0D and 00 show that leading zeros are kept, and those with letters show
    // the upper case.
    s.a = 0x5A, s.b = 0x01, s.c = 0xBC, s.d = 0x0D, s.e = 0xE0, s.h = 0xFF, s.l = 0x00;
    s.pc = 0xABCD, s.sp = 0x0102, s.f = 0xD7;
    memory[0xABCD] = 0x3C;
    memory[0x0102] = 0xF1;
    const std::map<int, std::string> expected = {
        {ids::kA, "5A"},           {ids::kB, "01"},          {ids::kC, "BC"},
        {ids::kD, "0D"},           {ids::kE, "E0"},          {ids::kH, "FF"},
        {ids::kL, "00"},           {ids::kPc, "ABCD"},       {ids::kSp, "0102"},
        {ids::kFlags, "11010111"}, {ids::kMemoryAtPc, "3C"}, {ids::kMemoryAtSp, "F1"},
    };
    EXPECT_EQ(byId(registerTexts(s)), expected);
}

TEST(RegisterTexts, BytesAndWordsAreWhatTheirFormatsGive) {
    char expected[8];
    // The counter is wider than a byte, since an 8-bit one would wrap from FF to 00 and never end
    // the loop.
    for (unsigned v = 0; v <= 0xFF; ++v) {
        std::snprintf(expected, sizeof expected, texts::kByteFormat, v);
        ASSERT_EQ(byteText(static_cast<std::uint8_t>(v)), expected) << v;
    }
    // The step of 291 tries 226 values and ends at FFC3, so the top value FFFF needs its own check
    // below.
    for (unsigned v = 0; v <= 0xFFFF; v += 0x0123) {
        std::snprintf(expected, sizeof expected, texts::kWordFormat, v);
        ASSERT_EQ(wordText(static_cast<std::uint16_t>(v)), expected) << v;
    }
    EXPECT_EQ(wordText(0xFFFF), "FFFF");
}

TEST(RegisterTexts, FlagBitsMostSignificantFirst) {
    // 80 and 01 have one bit set at opposite ends, so a reversed bit order cannot pass.
    const std::pair<std::uint8_t, const char*> cases[] = {
        {0x02, "00000010"}, {0xD7, "11010111"}, {0x80, "10000000"}, {0x01, "00000001"}};
    for (const auto& [flags, text] : cases) EXPECT_EQ(FlagsToBinary(flags), text);
}

TEST(MemoryView, ScrollingStaysWithinTheRows) {
    struct Case {
        int from;
        ScrollCode code;
        int position;
        int to;
    };
    // A page is seven rows, the height of the view: 10 - 7 = 3, while 3 - 7 is held at 0. The last
    // first row is 4096 - 7 = 4089, so 4085 + 7 = 4092 is held there. Line and page moves ignore
    // the position.
    const Case cases[] = {
        {0, ScrollCode::LineUp, 0, 0},
        {5, ScrollCode::LineUp, 0, 4},
        {4088, ScrollCode::LineDown, 0, 4089},
        {4089, ScrollCode::LineDown, 0, 4089},
        {3, ScrollCode::PageUp, 0, 0},
        {10, ScrollCode::PageUp, 0, 3},
        {4080, ScrollCode::PageDown, 0, 4087},
        {4085, ScrollCode::PageDown, 0, 4089},
        {0, ScrollCode::ThumbPosition, 4083, 4083},
        {7, ScrollCode::ThumbTrack, 100, 100},
        {7, ScrollCode::ThumbTrack, 70000, 4089},  // never past the last row
        {7, ScrollCode::Other, 100, 7},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << c.from << " code " << static_cast<int>(c.code));
        MemoryView view;
        // Tracking the thumb puts the view at the starting row, which works because each `from`
        // lies within 0 to 4089.
        view.scroll(ScrollCode::ThumbTrack, c.from);
        EXPECT_EQ(view.scroll(c.code, c.position), c.to);
        EXPECT_EQ(view.memoryRow(), c.to);
    }
}

TEST(MemoryView, SevenRowsOfSixteenBytesFromTheFirstRow) {
    std::vector<std::uint8_t> memory(0x10000);
    // Multiplying by 7 and keeping the low byte gives 256 neighbouring addresses different values,
    // so a cell read from a nearby address is noticed.
    for (std::size_t i = 0; i < memory.size(); ++i) memory[i] = static_cast<std::uint8_t>(i * 7);
    MemoryView view;
    MemoryRows rows = view.rows(memory.data());
    EXPECT_EQ(rows[0][0], "0000");
    EXPECT_EQ(rows[6][0], "0060");
    // Cell 0 of a row holds its address, so byte n stands in cell n + 1.
    EXPECT_EQ(rows[1][1 + 3], "85");  // address 0013h holds 13h * 7
    view.scroll(ScrollCode::LineDown);
    view.scroll(ScrollCode::ThumbTrack, kLastMemoryRow);
    rows = view.rows(memory.data());
    // Row 4089 starts at 4089 * 16 = 65424, which is FF90h. Six rows on, FFF0h to FFFFh end the
    // memory exactly, with no read past the block.
    EXPECT_EQ(rows[0][0], "FF90");
    EXPECT_EQ(rows[6][0], "FFF0");
    EXPECT_EQ(rows[6][16], "F9");  // FFFFh * 7 = 6FFF9h
}

TEST(MemoryView, ColumnTitles) {
    // The titles share the rows' layout: the address column first, then byte n under title n + 1,
    // counted in hex, so title 16 is 0F.
    const auto titles = memoryColumnTitles();
    EXPECT_EQ(titles[0], "Off");
    EXPECT_EQ(titles[1], "00");
    EXPECT_EQ(titles[10], "09");
    EXPECT_EQ(titles[16], "0F");
}

}  // namespace
}  // namespace emulator
