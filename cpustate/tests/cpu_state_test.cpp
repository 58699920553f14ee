// The record's byte layout as other programs see it, and the pair and flag helpers.

#include "cpu_state.h"

#include <gtest/gtest.h>

#include <cstring>

namespace {

// Reads the record as raw bytes, because getBC and setBC alone would still agree if both swapped
// the halves. 0x1234 has to leave 12h at offset 6 and 34h at offset 7.
TEST(CpuStateLayout, PairsSitHighByteFirst) {
    CpuState s{};
    cpustate::setBC(s, 0x1234);
    cpustate::setDE(s, 0xABCD);
    cpustate::setHL(s, 0xFF00);
    unsigned char bytes[sizeof(CpuState)];
    std::memcpy(bytes, &s, sizeof s);
    EXPECT_EQ(bytes[6], 0x12);
    EXPECT_EQ(bytes[7], 0x34);
    EXPECT_EQ(bytes[8], 0xAB);
    EXPECT_EQ(bytes[9], 0xCD);
    EXPECT_EQ(bytes[10], 0xFF);
    EXPECT_EQ(bytes[11], 0x00);
    EXPECT_EQ(cpustate::getBC(s), 0x1234);
    EXPECT_EQ(cpustate::getDE(s), 0xABCD);
    EXPECT_EQ(cpustate::getHL(s), 0xFF00);
}

// Unlike the register pairs, the 16-bit and 32-bit fields hold their low byte first, so pc =
// 0x0102 is stored as 02h, 01h.
TEST(CpuStateLayout, WordsAreLittleEndianAtTheirOffsets) {
    CpuState s{};
    s.pc = 0x0102;
    s.sp = 0x0304;
    s.a = 0xA5;
    s.f = 0x57;
    s.running = 0x0A0B0C0D;
    unsigned char bytes[sizeof(CpuState)];
    std::memcpy(bytes, &s, sizeof s);
    EXPECT_EQ(bytes[0], 0x02);
    EXPECT_EQ(bytes[1], 0x01);
    EXPECT_EQ(bytes[2], 0x04);
    EXPECT_EQ(bytes[3], 0x03);
    EXPECT_EQ(bytes[12], 0xA5);
    EXPECT_EQ(bytes[13], 0x57);
    // One pointer, `memory`, lies before this field, so the offset is 30 with 8-byte pointers and
    // 26 with 4-byte ones.
    const std::size_t running = 22 + sizeof(void*);
    EXPECT_EQ(bytes[running], 0x0D);
    EXPECT_EQ(bytes[running + 3], 0x0A);
    EXPECT_EQ(cpustate::getPSW(s), 0xA557);
}

TEST(CpuStateLayout, TargetSizes) {
    if (sizeof(void*) == 4) {
        EXPECT_EQ(sizeof(CpuState), 34u);
        EXPECT_EQ(sizeof(PortTable), 2048u);
    } else {
        EXPECT_EQ(sizeof(CpuState), 42u);
        EXPECT_EQ(sizeof(PortTable), 4096u);
    }
}

TEST(CpuStateHelpers, FlagsAndRunningFlag) {
    CpuState s{};
    s.f = cpustate::kFlagsAfterReset;
    cpustate::setFlag(s, cpustate::kFlagZ, true);
    cpustate::setFlag(s, cpustate::kFlagCY, true);
    EXPECT_EQ(s.f, 0x43);
    cpustate::setFlag(s, cpustate::kFlagZ, false);
    EXPECT_TRUE(cpustate::flag(s, cpustate::kFlagCY));
    EXPECT_FALSE(cpustate::flag(s, cpustate::kFlagZ));
    cpustate::storeRunning(s, 1);
    // Fields of the packed record are compared as copies: a reference to one may be misaligned.
    EXPECT_EQ(std::uint32_t{s.running}, 1u);
    EXPECT_EQ(cpustate::loadRunning(s), 1u);
}

// Carries CPUSTATE_CALL so that its type matches PortHandler on 32-bit x86 too. The test compares
// only its address.
std::uint32_t CPUSTATE_CALL echo(std::uint32_t a) { return a + 1; }

TEST(CpuStateHelpers, TableEntriesByPortAndDirection) {
    PortTable table{};
    cpustate::storeHandler(table, cpustate::outputIndex(0x51), echo);
    EXPECT_EQ(cpustate::outputIndex(0x51), 0x151);
    EXPECT_EQ(cpustate::inputIndex(0x50), 0x50);
    EXPECT_EQ(cpustate::loadHandler(table, 0x151), &echo);
    // Index 0x51 is the input side of the same port; storing the output handler at 256 + 0x51 =
    // 0x151 must leave it null.
    EXPECT_EQ(cpustate::loadHandler(table, 0x51), nullptr);
}

}  // namespace
