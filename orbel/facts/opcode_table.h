#pragma once
// The fixed facts of every 8080 opcode: its length in bytes and the machine cycles and clock
// states it adds to the record's counters. Grids of 16 x 16, row = high nibble, column = low
// nibble, so each row can be checked against the data sheet's opcode chart.
//
//   pc += kLength[op];  s.machineCycles += kMachineCycles[op];  s.tStates += kStates[op];
//
// A length of 0 marks the twelve undefined opcodes; they add nothing to the counters.
// Conditional calls and returns always carry the figures of the taken case (CNZ 5/17, RNZ 3/11):
// the counters then do not depend on the flags, which students can check by hand. What the
// processor spends when their condition fails is clockStates(opcode, false) below; the stand
// model paces its runs by that.

#include <array>
#include <cstdint>

namespace orbel {

using OpcodeFacts = std::array<std::uint8_t, 256>;

// clang-format off
// Bytes of the instruction: the amount pc advances when control is not transferred, and the
// offset of the return address a call or RST pushes.
inline constexpr OpcodeFacts kLength = {
    //       x0  x1  x2  x3  x4  x5  x6  x7  x8  x9  xA  xB  xC  xD  xE  xF
    /* 0x */  1,  3,  1,  1,  1,  1,  2,  1,  0,  1,  1,  1,  1,  1,  2,  1,
    /* 1x */  0,  3,  1,  1,  1,  1,  2,  1,  0,  1,  1,  1,  1,  1,  2,  1,
    /* 2x */  0,  3,  3,  1,  1,  1,  2,  1,  0,  1,  3,  1,  1,  1,  2,  1,
    /* 3x */  0,  3,  3,  1,  1,  1,  2,  1,  0,  1,  3,  1,  1,  1,  2,  1,
    /* 4x */  1,  1,  1,  1,  1,  1,  1,  1,  1,  1,  1,  1,  1,  1,  1,  1,
    /* 5x */  1,  1,  1,  1,  1,  1,  1,  1,  1,  1,  1,  1,  1,  1,  1,  1,
    /* 6x */  1,  1,  1,  1,  1,  1,  1,  1,  1,  1,  1,  1,  1,  1,  1,  1,
    /* 7x */  1,  1,  1,  1,  1,  1,  1,  1,  1,  1,  1,  1,  1,  1,  1,  1,
    /* 8x */  1,  1,  1,  1,  1,  1,  1,  1,  1,  1,  1,  1,  1,  1,  1,  1,
    /* 9x */  1,  1,  1,  1,  1,  1,  1,  1,  1,  1,  1,  1,  1,  1,  1,  1,
    /* Ax */  1,  1,  1,  1,  1,  1,  1,  1,  1,  1,  1,  1,  1,  1,  1,  1,
    /* Bx */  1,  1,  1,  1,  1,  1,  1,  1,  1,  1,  1,  1,  1,  1,  1,  1,
    /* Cx */  1,  1,  3,  3,  3,  1,  2,  1,  1,  1,  3,  0,  3,  3,  2,  1,
    /* Dx */  1,  1,  3,  2,  3,  1,  2,  1,  1,  0,  3,  2,  3,  0,  2,  1,
    /* Ex */  1,  1,  3,  1,  3,  1,  2,  1,  1,  1,  3,  1,  3,  0,  2,  1,
    /* Fx */  1,  1,  3,  1,  3,  1,  2,  1,  1,  1,  3,  1,  3,  0,  2,  1,
};

inline constexpr OpcodeFacts kMachineCycles = {
    //       x0  x1  x2  x3  x4  x5  x6  x7  x8  x9  xA  xB  xC  xD  xE  xF
    /* 0x */  1,  3,  2,  1,  1,  1,  2,  1,  0,  3,  2,  1,  1,  1,  2,  1,
    /* 1x */  0,  3,  2,  1,  1,  1,  2,  1,  0,  3,  2,  1,  1,  1,  2,  1,
    /* 2x */  0,  3,  5,  1,  1,  1,  2,  1,  0,  3,  5,  1,  1,  1,  2,  1,
    /* 3x */  0,  3,  4,  1,  3,  3,  3,  1,  0,  3,  4,  1,  1,  1,  2,  1,
    /* 4x */  1,  1,  1,  1,  1,  1,  2,  1,  1,  1,  1,  1,  1,  1,  2,  1,
    /* 5x */  1,  1,  1,  1,  1,  1,  2,  1,  1,  1,  1,  1,  1,  1,  2,  1,
    /* 6x */  1,  1,  1,  1,  1,  1,  2,  1,  1,  1,  1,  1,  1,  1,  2,  1,
    /* 7x */  2,  2,  2,  2,  2,  2,  1,  2,  1,  1,  1,  1,  1,  1,  2,  1,
    /* 8x */  1,  1,  1,  1,  1,  1,  2,  1,  1,  1,  1,  1,  1,  1,  2,  1,
    /* 9x */  1,  1,  1,  1,  1,  1,  2,  1,  1,  1,  1,  1,  1,  1,  2,  1,
    /* Ax */  1,  1,  1,  1,  1,  1,  2,  1,  1,  1,  1,  1,  1,  1,  2,  1,
    /* Bx */  1,  1,  1,  1,  1,  1,  2,  1,  1,  1,  1,  1,  1,  1,  2,  1,
    /* Cx */  3,  3,  3,  3,  5,  3,  2,  3,  3,  3,  3,  0,  5,  5,  2,  3,
    /* Dx */  3,  3,  3,  3,  5,  3,  2,  3,  3,  0,  3,  3,  5,  0,  2,  3,
    /* Ex */  3,  3,  3,  5,  5,  3,  2,  3,  3,  1,  3,  1,  5,  0,  2,  3,
    /* Fx */  3,  3,  3,  1,  5,  3,  2,  3,  3,  1,  3,  1,  5,  0,  2,  3,
};

inline constexpr OpcodeFacts kStates = {
    //       x0  x1  x2  x3  x4  x5  x6  x7  x8  x9  xA  xB  xC  xD  xE  xF
    /* 0x */  4, 10,  7,  5,  5,  5,  7,  4,  0, 10,  7,  5,  5,  5,  7,  4,
    /* 1x */  0, 10,  7,  5,  5,  5,  7,  4,  0, 10,  7,  5,  5,  5,  7,  4,
    /* 2x */  0, 10, 16,  5,  5,  5,  7,  4,  0, 10, 16,  5,  5,  5,  7,  4,
    /* 3x */  0, 10, 13,  5, 10, 10, 10,  4,  0, 10, 13,  5,  5,  5,  7,  4,
    /* 4x */  5,  5,  5,  5,  5,  5,  7,  5,  5,  5,  5,  5,  5,  5,  7,  5,
    /* 5x */  5,  5,  5,  5,  5,  5,  7,  5,  5,  5,  5,  5,  5,  5,  7,  5,
    /* 6x */  5,  5,  5,  5,  5,  5,  7,  5,  5,  5,  5,  5,  5,  5,  7,  5,
    /* 7x */  7,  7,  7,  7,  7,  7,  7,  7,  5,  5,  5,  5,  5,  5,  7,  5,
    /* 8x */  4,  4,  4,  4,  4,  4,  7,  4,  4,  4,  4,  4,  4,  4,  7,  4,
    /* 9x */  4,  4,  4,  4,  4,  4,  7,  4,  4,  4,  4,  4,  4,  4,  7,  4,
    /* Ax */  4,  4,  4,  4,  4,  4,  7,  4,  4,  4,  4,  4,  4,  4,  7,  4,
    /* Bx */  4,  4,  4,  4,  4,  4,  7,  4,  4,  4,  4,  4,  4,  4,  7,  4,
    /* Cx */ 11, 10, 10, 10, 17, 11,  7, 11, 11, 10, 10,  0, 17, 17,  7, 11,
    /* Dx */ 11, 10, 10, 10, 17, 11,  7, 11, 11,  0, 10, 10, 17,  0,  7, 11,
    /* Ex */ 11, 10, 10, 18, 17, 11,  7, 11, 11,  5, 10,  4, 17,  0,  7, 11,
    /* Fx */ 11, 10, 10,  4, 17, 11,  7, 11, 11,  5, 10,  4, 17,  0,  7, 11,
};

// clang-format on

constexpr bool isDefined(std::uint8_t opcode) { return kLength[opcode] != 0; }

// A conditional call (11ccc100) or a conditional return (11ccc000).
constexpr bool isConditionalCall(std::uint8_t opcode) { return (opcode & 0xC7) == 0xC4; }
constexpr bool isConditionalReturn(std::uint8_t opcode) { return (opcode & 0xC7) == 0xC0; }

// The clock states the processor spends on an instruction: kStates, except for a conditional
// call or return whose condition fails, which the processor ends early (CNZ 11, RNZ 5).
constexpr std::uint8_t clockStates(std::uint8_t opcode, bool conditionMet) {
    if (!conditionMet && isConditionalCall(opcode)) return 11;
    if (!conditionMet && isConditionalReturn(opcode)) return 5;
    return kStates[opcode];
}

}  // namespace orbel
