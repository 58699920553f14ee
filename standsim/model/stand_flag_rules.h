#pragma once
// The stand's data operations on bytes and their flags, as pure functions of the operands and
// the old flag byte. The interpreter applies them to the registers and RAM.
//
//   AluResult r = alu(AluOp::ADD, 0xFF, 0x01, state.RegF);   // r.value 00h, r.flags 57h
//
// The flag byte is written as the sum of the set flags plus 02h (S 80h, Z 40h, AC 10h, P 04h,
// CY 01h), so bit 1 stays 1 and bits 3 and 5 stay 0. The stand keeps its own conventions where
// they differ from the chip: AC is the borrow out of bit 3 for subtraction, the logical group
// clears AC, DCR sets AC when the old low digit was 0.
// orbel keeps its own flag routines on purpose (orbel/orbel_flag_rules.h): it changes single
// bits and leaves bits 1, 3, 5.

#include <cstdint>

namespace standsim {

// True when v has an even number of 1 bits.
bool ParityEven(std::uint8_t v);

// The flag byte of the given flags, plus the fixed bit 1.
constexpr std::uint8_t composeFlags(bool s, bool z, bool ac, bool p, bool cy) {
    return static_cast<std::uint8_t>((s ? 0x80 : 0) | (z ? 0x40 : 0) | (ac ? 0x10 : 0) |
                                     (p ? 0x04 : 0) | 0x02 | (cy ? 0x01 : 0));
}

// S, Z and P of v ("SZP of v") with the given AC and CY.
std::uint8_t szpFlags(std::uint8_t v, bool ac, bool cy);

struct AluResult {
    std::uint8_t value;  // the new accumulator (or register, for INR and DCR)
    std::uint8_t flags;  // the new RegF
    bool operator==(const AluResult&) const = default;
};

// In opcode order: bits 5..3 of 80h..BFh and of the immediate forms C6h..FEh.
enum class AluOp { ADD, ADC, SUB, SBB, ANA, XRA, ORA, CMP };

// A := A op x with the flag rules of the group; CMP leaves value equal to a.
AluResult alu(AluOp op, std::uint8_t a, std::uint8_t x, std::uint8_t flags);

// INR and DCR: value +/- 1; AC from the old low digit, CY unchanged, SZP of the new value.
AluResult inr(std::uint8_t value, std::uint8_t flags);
AluResult dcr(std::uint8_t value, std::uint8_t flags);

// In opcode order: 07h, 0Fh, 17h, 1Fh. Only CY changes.
enum class RotateOp { RLC, RRC, RAL, RAR };
AluResult rotate(RotateOp op, std::uint8_t a, std::uint8_t flags);

// DAA. The high digit is adjusted when it exceeds 9 after taking the carry out of the adjusted
// low digit, or when CY is set; AC tells whether the low digit was adjusted.
AluResult daa(std::uint8_t a, std::uint8_t flags);

// DAD: H.L + pair, wrapping at 16 bits; only CY changes (the carry out of the 16-bit sum).
struct DadResult {
    std::uint16_t hl;
    std::uint8_t flags;
    bool operator==(const DadResult&) const = default;
};
DadResult dad(std::uint16_t hl, std::uint16_t pair, std::uint8_t flags);

}  // namespace standsim
