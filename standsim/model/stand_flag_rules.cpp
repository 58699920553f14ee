#include "stand_flag_rules.h"

#include "model_state.h"

namespace standsim {

namespace {

bool carryOf(std::uint8_t flags) { return flags & kFlagCY; }

std::uint8_t withCarry(std::uint8_t flags, bool cy) {
    return static_cast<std::uint8_t>((flags & ~kFlagCY) | (cy ? kFlagCY : 0));
}

}  // namespace

bool ParityEven(std::uint8_t v) {
    // Bit k of 9669h is set when nibble value k has an even number of 1 bits; a byte is even when
    // both nibbles are even or both are odd.
    constexpr std::uint16_t kEvenNibbles = 0x9669;
    const bool lowEven = (kEvenNibbles >> (v & 0x0F)) & 1;
    const bool highEven = (kEvenNibbles >> (v >> 4)) & 1;
    return lowEven == highEven;
}

std::uint8_t szpFlags(std::uint8_t v, bool ac, bool cy) {
    if (v == 0) return composeFlags(false, true, ac, true, cy);
    return composeFlags(v & 0x80, false, ac, ParityEven(v), cy);
}

AluResult alu(AluOp op, std::uint8_t a, std::uint8_t x, std::uint8_t flags) {
    const int c = carryOf(flags) ? 1 : 0;
    const int lowA = a & 0x0F, lowX = x & 0x0F;
    int result = 0;
    bool ac = false, cy = false;
    switch (op) {
        case AluOp::ADD:
            result = a + x;
            ac = lowA + lowX > 0x0F;
            cy = result > 0xFF;
            break;
        case AluOp::ADC:
            result = a + x + c;
            ac = lowA + lowX + c > 0x0F;
            cy = result > 0xFF;
            break;
        case AluOp::SUB:
        case AluOp::CMP:
            result = a - x;
            ac = lowA < lowX;  // the borrow out of bit 3
            cy = a < x;
            break;
        case AluOp::SBB:
            result = a - x - c;
            ac = lowX + c > lowA;
            cy = x + c > a;
            break;
        case AluOp::ANA: result = a & x; break;
        case AluOp::XRA: result = a ^ x; break;
        case AluOp::ORA: result = a | x; break;
    }
    const auto value = static_cast<std::uint8_t>(result);
    return {op == AluOp::CMP ? a : value, szpFlags(value, ac, cy)};
}

AluResult inr(std::uint8_t value, std::uint8_t flags) {
    const auto next = static_cast<std::uint8_t>(value + 1);
    return {next, szpFlags(next, (value & 0x0F) == 0x0F, carryOf(flags))};
}

AluResult dcr(std::uint8_t value, std::uint8_t flags) {
    const auto next = static_cast<std::uint8_t>(value - 1);
    return {next, szpFlags(next, (value & 0x0F) == 0x00, carryOf(flags))};
}

AluResult rotate(RotateOp op, std::uint8_t a, std::uint8_t flags) {
    const bool bit7 = a & 0x80, bit0 = a & 0x01, c = carryOf(flags);
    switch (op) {
        case RotateOp::RLC: return {std::uint8_t(a << 1 | (bit7 ? 1 : 0)), withCarry(flags, bit7)};
        case RotateOp::RRC:
            return {std::uint8_t(a >> 1 | (bit0 ? 0x80 : 0)), withCarry(flags, bit0)};
        case RotateOp::RAL: return {std::uint8_t(a << 1 | (c ? 1 : 0)), withCarry(flags, bit7)};
        case RotateOp::RAR: return {std::uint8_t(a >> 1 | (c ? 0x80 : 0)), withCarry(flags, bit0)};
    }
    return {a, flags};
}

AluResult daa(std::uint8_t a, std::uint8_t flags) {
    int lo = a & 0x0F;
    int hi = a >> 4;
    bool ac = false;
    if (lo > 9 || (flags & kFlagAC)) {
        lo += 6;  // may reach 10h..15h: its carry reaches the high digit through hi * 16 + lo
        ac = true;
    }
    // Only a carry out of the low digit raises the high digit; a low adjustment without a carry
    // (91h with AC set gives 97h) leaves it as it was.
    const int carryIn = lo > 0x0F ? 1 : 0;
    bool cy = false;
    if (hi + carryIn > 9 || carryOf(flags)) {
        hi = (hi + 6) & 0x0F;
        cy = true;
    }
    const auto value = static_cast<std::uint8_t>(hi * 16 + lo);
    return {value, szpFlags(value, ac, cy)};
}

DadResult dad(std::uint16_t hl, std::uint16_t pair, std::uint8_t flags) {
    const unsigned sum = unsigned(hl) + pair;
    return {static_cast<std::uint16_t>(sum), withCarry(flags, sum > 0xFFFF)};
}

}  // namespace standsim
