/*
 * Turns typed hexadecimal into numbers; checkSaveRange takes its texts by value, so ParseHex's
 * upper-casing touches only copies.
 */
#include "hex_input.h"

#include "texts.h"

#include <cstring>
#include <limits>

namespace emulator {

bool ParseHex(std::string& text, std::uint64_t& value) {
    value = 0;
    for (char& ch : text)
        if (ch >= 'a' && ch <= 'z') ch = static_cast<char>(ch - 'a' + 'A');
    std::size_t end = text.size();
    if (end > 0 && text[end - 1] == 'H') --end;
    constexpr std::uint64_t kLargest = std::numeric_limits<std::uint64_t>::max();
    std::uint64_t sum = 0;
    for (std::size_t i = 0; i < end; ++i) {
        // A NUL character is ruled out first, since strchr would find the table's terminator and
        // yield a weight of 16.
        const char* digit = text[i] ? std::strchr(texts::kHexDigits, text[i]) : nullptr;
        if (!digit) return false;
        const auto weight = static_cast<std::uint64_t>(digit - texts::kHexDigits);
        // Above 2^60 - 1 another digit would overflow, so sum sticks at the largest value and
        // later digits keep it there.
        sum = sum > (kLargest >> 4) ? kLargest : sum * 16 + weight;
    }
    value = sum;
    return true;
}

std::variant<SaveRange, const char*> checkSaveRange(std::string startText, std::string lengthText) {
    constexpr std::uint64_t kImageSize = 0x10000;
    if (startText.empty()) return texts::kNoStart;
    std::uint64_t start = 0;
    if (!ParseHex(startText, start) || start > kImageSize - 1) return texts::kBadStart;
    if (lengthText.empty()) return texts::kNoLength;
    std::uint64_t length = 0;
    // start is at most FFFFh here, so the subtraction cannot wrap: start FFF0h allows lengths 0 to
    // 10h.
    if (!ParseHex(lengthText, length) || length > kImageSize - start) return texts::kBadLength;
    return SaveRange{static_cast<std::uint32_t>(start), static_cast<std::uint32_t>(length)};
}

}  // namespace emulator
