// Small programs run until HLT, the way the emulator's run loop drives the library.

#include "orbel_library.h"

#include <gtest/gtest.h>

#include <cstring>
#include <ostream>

namespace {

class Programs : public ::testing::Test {
protected:
    void SetUp() override { ASSERT_TRUE(lib.complete()) << lib.error(); }
    const orbel::OrbelLibrary& lib = orbel::OrbelLibrary::shared();
    orbel::Machine m;
};

TEST_F(Programs, CountingLoopAddsUpItsCycles) {
    m.load(0x0000, {0x3E, 0x00,        // 0000  MVI A,00h        2 / 7
                    0x0E, 0x0A,        // 0002  MVI C,0Ah        2 / 7
                    0x81,              // 0004  loop: ADD C      1 / 4
                    0x0D,              // 0005  DCR C            1 / 5
                    0xC2, 0x04, 0x00,  // 0006  JNZ loop         3 / 10
                    0x76});            // 0009  HLT              1 / 7
    EXPECT_EQ(m.run(lib), 2u + 10 * 3 + 1);
    EXPECT_EQ(m.state.a, 55);  // 10 + 9 + ... + 1
    EXPECT_EQ(m.state.c, 0);
    EXPECT_EQ(m.state.pc, 0x000A);
    EXPECT_EQ(cpustate::loadRunning(m.state), 0u);
    // Fields of the packed record are compared as copies: a reference to one may be misaligned.
    EXPECT_EQ(std::uint32_t{m.state.machineCycles}, 2u + 2 + 10 * (1 + 1 + 3) + 1);
    EXPECT_EQ(std::uint32_t{m.state.tStates}, 7u + 7 + 10 * (4 + 5 + 10) + 7);
}

// Two 4-digit decimal numbers, low byte first, added with ADC and DAA.
struct DecimalSum {
    std::uint16_t x, y, sum;
    bool carry;
};
void PrintTo(const DecimalSum& d, std::ostream* os) {
    *os << std::hex << d.x << " + " << d.y << " = " << (d.carry ? "1" : "") << d.sum;
}

class DecimalAddition : public Programs, public ::testing::WithParamInterface<DecimalSum> {};

TEST_P(DecimalAddition, AddsFourDigitNumbers) {
    const DecimalSum& d = GetParam();
    m.load(0x0000, {0x21, 0x00, 0x20,  // LXI H,2000h     x
                    0x11, 0x10, 0x20,  // LXI D,2010h     y
                    0x01, 0x20, 0x20,  // LXI B,2020h     sum
                    0xAF,              // XRA A           CY = 0
                    0x1A,              // LDAX D
                    0x8E,              // ADC M
                    0x27,              // DAA
                    0x02,              // STAX B
                    0x23, 0x13, 0x03,  // INX H; INX D; INX B
                    0x1A,              // LDAX D
                    0x8E,              // ADC M
                    0x27,              // DAA
                    0x02,              // STAX B
                    0x76});            // HLT
    m.load(0x2000, {static_cast<std::uint8_t>(d.x), static_cast<std::uint8_t>(d.x >> 8)});
    m.load(0x2010, {static_cast<std::uint8_t>(d.y), static_cast<std::uint8_t>(d.y >> 8)});
    m.run(lib);
    EXPECT_EQ(cpustate::pair(m.memory[0x2021], m.memory[0x2020]), d.sum);
    EXPECT_EQ(cpustate::flag(m.state, cpustate::kFlagCY), d.carry);
}

INSTANTIATE_TEST_SUITE_P(Orbel, DecimalAddition,
                         ::testing::Values(DecimalSum{0x1234, 0x5678, 0x6912, false},
                                           DecimalSum{0x0999, 0x0001, 0x1000, false},
                                           DecimalSum{0x9999, 0x0001, 0x0000, true},
                                           DecimalSum{0x5000, 0x5000, 0x0000, true},
                                           DecimalSum{0x0099, 0x0066, 0x0165, false},
                                           DecimalSum{0x4789, 0x4789, 0x9578, false}));

TEST_F(Programs, RstThroughAWrappingStackAndBack) {
    m.load(0x0000, {0x31, 0x00, 0x00,    // 0000  LXI SP,0000h
                    0xC3, 0x34, 0x12});  // 0003  JMP 1234h
    m.load(0x0038, {0xC9});              // 0038  RET
    m.load(0x1234, {0xFF,                // 1234  RST 7
                    0x76});              // 1235  HLT
    EXPECT_EQ(m.run(lib), 5u);
    EXPECT_EQ(m.memory[0xFFFF], 0x12);  // return address pushed below 0000h
    EXPECT_EQ(m.memory[0xFFFE], 0x35);
    EXPECT_EQ(m.state.sp, 0x0000);
    EXPECT_EQ(m.state.pc, 0x1236);
}

TEST_F(Programs, SubroutineCopiesAString) {
    m.load(0x0000, {0x31, 0x00, 0x90,    // 0000  LXI SP,9000h
                    0x21, 0x00, 0x30,    // 0003  LXI H,3000h
                    0x11, 0x00, 0x40,    // 0006  LXI D,4000h
                    0x06, 0x00,          // 0009  MVI B,00h
                    0xCD, 0x10, 0x00,    // 000B  CALL copy
                    0x76,                // 000E  HLT
                    0x00,                // 000F  NOP
                    0x7E,                // 0010  copy: MOV A,M
                    0x12,                // 0011  STAX D
                    0xFE, 0x00,          // 0012  CPI 00h
                    0xC8,                // 0014  RZ
                    0x23,                // 0015  INX H
                    0x13,                // 0016  INX D
                    0x04,                // 0017  INR B
                    0xC3, 0x10, 0x00});  // 0018  JMP copy
    const char text[] = "ORBEL 8080";
    std::memcpy(&m.memory[0x3000], text, sizeof text);
    m.run(lib);
    EXPECT_STREQ(reinterpret_cast<const char*>(&m.memory[0x4000]), text);
    EXPECT_EQ(m.state.b, sizeof text - 1);
    EXPECT_EQ(m.state.sp, 0x9000);
    EXPECT_EQ(m.state.pc, 0x000F);
}

TEST_F(Programs, PushAndPopKeepPairsAcrossASubroutine) {
    m.load(0x0000, {0x31, 0x00, 0x90,  // 0000  LXI SP,9000h
                    0x01, 0x34, 0x12,  // 0003  LXI B,1234h
                    0x3E, 0x80,        // 0006  MVI A,80h
                    0xB7,              // 0008  ORA A         S 1
                    0xC5,              // 0009  PUSH B
                    0xF5,              // 000A  PUSH PSW
                    0xCD, 0x20, 0x00,  // 000B  CALL 0020h
                    0xF1,              // 000E  POP PSW
                    0xC1,              // 000F  POP B
                    0x76});            // 0010  HLT
    m.load(0x0020, {0x01, 0x00, 0x00,  // 0020  LXI B,0000h
                    0xAF,              // 0023  XRA A         Z 1
                    0xC9});            // 0024  RET
    m.run(lib);
    EXPECT_EQ(cpustate::getBC(m.state), 0x1234);
    EXPECT_EQ(m.state.a, 0x80);
    EXPECT_EQ(m.state.f, cpustate::kFlagS | cpustate::kFlagAlwaysOne);
    EXPECT_EQ(m.state.sp, 0x9000);
}

}  // namespace
