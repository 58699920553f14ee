// The twelve undefined opcodes leave the record and the memory exactly as they were, return 0
// and keep pc on themselves, so running one again reports it again.

#include "orbel_library.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>

namespace {

constexpr std::uint8_t kUndefined[] = {0x08, 0x10, 0x18, 0x20, 0x28, 0x30,
                                       0x38, 0xCB, 0xD9, 0xDD, 0xED, 0xFD};

// A record and memory with something in every byte.
void fill(orbel::Machine& m) {
    for (std::size_t i = 0; i < m.memory.size(); ++i)
        m.memory[i] = static_cast<std::uint8_t>(i * 7 + 3);
    m.state.pc = 0x1234;
    m.state.sp = 0x5678;
    m.state.b = 0x11, m.state.c = 0x22, m.state.d = 0x33, m.state.e = 0x44;
    m.state.h = 0x55, m.state.l = 0x66, m.state.a = 0x77, m.state.f = 0xD7;
    m.state.tStates = 0xDEADBEEF;
    m.state.machineCycles = 0x01020304;
}

TEST(UndefinedOpcodes, ChangeNothingAndReportOnStandardError) {
    const orbel::OrbelLibrary& lib = orbel::OrbelLibrary::shared();
    ASSERT_TRUE(lib.complete()) << lib.error();
    for (std::uint8_t opcode : kUndefined) {
        SCOPED_TRACE(testing::Message() << std::hex << int(opcode) << "h");
        orbel::Machine m;
        fill(m);
        m.memory[m.state.pc] = opcode;
        unsigned char before[sizeof(CpuState)];
        std::memcpy(before, &m.state, sizeof before);
        const std::vector<std::uint8_t> memoryBefore = m.memory;

        testing::internal::CaptureStderr();
        EXPECT_EQ(m.step(lib), 0);
        EXPECT_EQ(m.step(lib), 0);
        const std::string reported = testing::internal::GetCapturedStderr();

        EXPECT_EQ(std::memcmp(before, &m.state, sizeof before), 0);
        EXPECT_TRUE(m.memory == memoryBefore);
        EXPECT_EQ(reported, "ОШИБКА: Неверный код команды\nОШИБКА: Неверный код команды\n");
    }
}

}  // namespace
