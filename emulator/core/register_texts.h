#pragma once
// The texts of the main dialog's value statics, from the record: bytes "%02X", pc and sp "%04X",
// the flag byte as eight '0'/'1' characters, bit 7 first.
//
//   for (const StaticText& s : registerTexts(state)) label(s.id)->setText(s.text);
//
// Flag byte:  7   6   5   4   3   2   1   0
//             S   Z   0   AC  0   P   1   CY

#include "cpu_state.h"

#include <array>
#include <cstdint>
#include <string>

namespace emulator {

struct StaticText {
    int id;
    std::string text;
};

inline constexpr int kRegisterStaticCount = 12;
using RegisterTexts = std::array<StaticText, kRegisterStaticCount>;

RegisterTexts registerTexts(const CpuState& state);

std::string byteText(std::uint8_t value);   // "%02X"
std::string wordText(std::uint16_t value);  // "%04X"
std::string FlagsToBinary(std::uint8_t flags);

}  // namespace emulator
