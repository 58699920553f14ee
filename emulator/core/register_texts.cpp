#include "register_texts.h"

#include "control_ids.h"
#include "texts.h"

namespace emulator {

namespace {

// The digits of "%02X" and "%04X" without the formatter: the run worker has the registers shown
// after every instruction, and twelve formatted texts would cost more than the instruction.
std::string hexText(unsigned value, int digits) {
    std::string text(static_cast<std::size_t>(digits), '0');
    for (int i = digits - 1; i >= 0; --i, value >>= 4) text[i] = texts::kHexDigits[value & 0xF];
    return text;
}

}  // namespace

std::string byteText(std::uint8_t value) { return hexText(value, 2); }

std::string wordText(std::uint16_t value) { return hexText(value, 4); }

std::string FlagsToBinary(std::uint8_t flags) {
    std::string text(8, '0');
    // Bit 7 lands at index 0 and bit 0 at index 7, so 02h gives "00000010".
    for (int bit = 7; bit >= 0; --bit)
        if (flags & (1u << bit)) text[7 - bit] = '1';
    return text;
}

RegisterTexts registerTexts(const CpuState& state) {
    return {{
        {ids::kA, byteText(state.a)},
        {ids::kB, byteText(state.b)},
        {ids::kC, byteText(state.c)},
        {ids::kD, byteText(state.d)},
        {ids::kE, byteText(state.e)},
        {ids::kH, byteText(state.h)},
        {ids::kL, byteText(state.l)},
        {ids::kPc, wordText(state.pc)},
        {ids::kSp, wordText(state.sp)},
        {ids::kFlags, FlagsToBinary(state.f)},
        {ids::kMemoryAtPc, byteText(state.memory[state.pc])},
        {ids::kMemoryAtSp, byteText(state.memory[state.sp])},
    }};
}

}  // namespace emulator
