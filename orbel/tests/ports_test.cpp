// IN and OUT through the port-handler table: the handler of the right port in the right half of
// the table is called with A, an input handler's low byte becomes A, and an empty entry does
// nothing.

#include "orbel_library.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

struct Call {
    const char* handler;
    std::uint32_t argument;
    bool operator==(const Call&) const = default;
};
std::vector<Call> calls;

std::uint32_t CPUSTATE_CALL input50(std::uint32_t a) {
    calls.push_back({"input50", a});
    return 0xABCD12;  // only the low byte counts
}
std::uint32_t CPUSTATE_CALL output51(std::uint32_t a) {
    calls.push_back({"output51", a});
    return 0x99;  // ignored
}
// Installed on the mirror ports, to catch a look-up in the wrong half of the table.
std::uint32_t CPUSTATE_CALL wrongPort(std::uint32_t a) {
    calls.push_back({"wrongPort", a});
    return 0xEE;
}

class Ports : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(lib.complete()) << lib.error();
        calls.clear();
        m.ports[cpustate::inputIndex(0x50)] = &input50;
        m.ports[cpustate::outputIndex(0x51)] = &output51;
        m.ports[cpustate::outputIndex(0x50)] = &wrongPort;
        m.ports[cpustate::inputIndex(0x51)] = &wrongPort;
        m.state.a = 0xF0;
    }
    const orbel::OrbelLibrary& lib = orbel::OrbelLibrary::shared();
    orbel::Machine m;
};

TEST_F(Ports, InCallsTheInputHandlerWithAAndTakesItsLowByte) {
    m.load(0x0000, {0xDB, 0x50});  // IN 50h
    EXPECT_EQ(m.step(lib), 0);
    EXPECT_EQ(calls, (std::vector<Call>{{"input50", 0xF0}}));
    EXPECT_EQ(m.state.a, 0x12);
    EXPECT_EQ(m.state.pc, 0x0002);
    // Fields of the packed record are compared as copies: a reference to one may be misaligned.
    EXPECT_EQ(std::uint32_t{m.state.machineCycles}, 3u);
    EXPECT_EQ(std::uint32_t{m.state.tStates}, 10u);
}

TEST_F(Ports, OutCallsTheOutputHandlerWithAAndIgnoresItsResult) {
    m.load(0x0000, {0xD3, 0x51});  // OUT 51h
    EXPECT_EQ(m.step(lib), 0);
    EXPECT_EQ(calls, (std::vector<Call>{{"output51", 0xF0}}));
    EXPECT_EQ(m.state.a, 0xF0);
    EXPECT_EQ(m.state.pc, 0x0002);
}

TEST_F(Ports, PortsWithoutHandlersCallNothing) {
    m.load(0x0000, {0xDB, 0x52,    // IN 52h
                    0xD3, 0x52});  // OUT 52h
    m.step(lib);
    m.step(lib);
    EXPECT_TRUE(calls.empty());
    EXPECT_EQ(m.state.a, 0xF0);
    EXPECT_EQ(m.state.pc, 0x0004);
}

TEST_F(Ports, PortNumberAtFFFFhWrapsToTheOperandAt0000h) {
    m.load(0xFFFF, {0xDB, 0x50});  // IN 50h across the end of memory
    m.state.pc = 0xFFFF;
    m.step(lib);
    EXPECT_EQ(calls, (std::vector<Call>{{"input50", 0xF0}}));
    EXPECT_EQ(m.state.pc, 0x0001);
}

TEST_F(Ports, EchoProgramInvertsTheSwitchesOntoTheLamps) {
    m.load(0x0000, {0xDB, 0x50,  // IN 50h
                    0x2F,        // CMA
                    0xD3, 0x51,  // OUT 51h
                    0x76});      // HLT
    EXPECT_EQ(m.run(lib), 4u);
    EXPECT_EQ(calls, (std::vector<Call>{{"input50", 0xF0}, {"output51", 0xED}}));
}

}  // namespace
