#pragma once
// Hexadecimal numbers as the user types them, and the checks of the save-dump dialog's range.
//
//   std::string text = "ffffh";
//   std::uint64_t value;
//   ParseHex(text, value);                       // true, value FFFFh, text "FFFFH"
//   auto range = checkSaveRange("0", "FFFF");    // SaveRange{0, 0xFFFF}
//
// Digits only, upper or lower case, with at most one trailing H; no prefix, sign or blanks.

#include <cstdint>
#include <string>
#include <variant>

namespace emulator {

// True and the value, or false and 0 for a character that is not a hexadecimal digit. Upper-cases
// the text's ASCII letters in place. An empty text (or a lone H) is 0. Values too large for 64
// bits come out as the largest value, which every caller refuses.
bool ParseHex(std::string& text, std::uint64_t& value);

struct SaveRange {
    std::uint32_t start;   // at most FFFFh
    std::uint32_t length;  // start + length at most 10000h
};

// The range typed into dialog 700, or the text of the box that refuses it. The texts are read
// whole, however long they are.
std::variant<SaveRange, const char*> checkSaveRange(std::string startText, std::string lengthText);

}  // namespace emulator
