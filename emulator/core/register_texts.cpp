/*
 * Turns the record into display texts, each paired with the id of its static, so a view can place
 * them by id rather than by position.
 */
#include "register_texts.h"

#include "control_ids.h"
#include "texts.h"

#include <cstdio>

namespace emulator {

std::string byteText(std::uint8_t value) {
    // Eight characters hold two digits and the terminator with room to spare; snprintf would cut
    // anything longer.
    char text[8];
    std::snprintf(text, sizeof text, texts::kByteFormat, value);
    return text;
}

std::string wordText(std::uint16_t value) {
    char text[8];
    std::snprintf(text, sizeof text, texts::kWordFormat, value);
    return text;
}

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
