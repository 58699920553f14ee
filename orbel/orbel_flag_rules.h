#pragma once
// The flag routines every flag-changing instruction is written with. Each changes only its own
// bits of the flag byte, so bits 1, 3 and 5 stay as they are (only POP PSW sets them).
//
//   setAuxCarry(s.f, (s.a & 0x0F) + (v & 0x0F) > 0x0F);
//   setCarry(s.f, addBytes(s.a, v, 0));
//   setSignZeroParity(s.f, s.a);
//
// Flag byte:  7   6   5   4   3   2   1   0
//             S   Z   0   AC  0   P   1   CY
// The stand model keeps its own flag rules on purpose (standsim/model/stand_flag_rules.h): it
// composes the whole flag byte anew.

#include "cpu_state.h"

#include <array>
#include <bit>
#include <cstdint>

namespace orbel {

using cpustate::kFlagAC;
using cpustate::kFlagCY;
using cpustate::kFlagP;
using cpustate::kFlagS;
using cpustate::kFlagZ;

// S, Z and P of every byte value, looked up rather than counted: they follow most instructions.
inline constexpr std::array<std::uint8_t, 256> kSignZeroParity = [] {
    std::array<std::uint8_t, 256> table{};
    for (int v = 0; v < 256; ++v) {
        table[v] = static_cast<std::uint8_t>((v & kFlagS) | (v == 0 ? kFlagZ : 0) |
                                             (std::popcount(unsigned(v)) % 2 == 0 ? kFlagP : 0));
    }
    return table;
}();

// S = bit 7 of v; Z = v is 0; P = an even count of 1 bits in v.
constexpr void setSignZeroParity(std::uint8_t& flags, std::uint8_t v) {
    flags = static_cast<std::uint8_t>((flags & ~(kFlagS | kFlagZ | kFlagP)) | kSignZeroParity[v]);
}

constexpr void setCarry(std::uint8_t& flags, int x) {
    flags = static_cast<std::uint8_t>(x ? (flags | kFlagCY) : (flags & ~kFlagCY));
}

constexpr void setAuxCarry(std::uint8_t& flags, int x) {
    flags = static_cast<std::uint8_t>(x ? (flags | kFlagAC) : (flags & ~kFlagAC));
}

// target = (target + operand + carryIn) mod 256; 1 when the full sum exceeds FFh.
constexpr int addBytes(std::uint8_t& target, std::uint8_t operand, int carryIn) {
    const int sum = target + operand + carryIn;
    target = static_cast<std::uint8_t>(sum);
    return sum > 0xFF;
}

// target = (target - operand - borrowIn) mod 256; 1 when the full difference is negative.
constexpr int subBytes(std::uint8_t& target, std::uint8_t operand, int borrowIn) {
    const int difference = target - operand - borrowIn;
    target = static_cast<std::uint8_t>(difference);
    return difference < 0;
}

}  // namespace orbel
