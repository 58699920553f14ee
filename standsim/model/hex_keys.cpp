/*
 * Decides character by character what a hexadecimal edit may receive, passing navigation keys
 * first, then upper-casing, then applying the mode of the edit.
 */
#include "hex_keys.h"

namespace standsim {

namespace {

constexpr char32_t kBackspace = 0x08;
constexpr char32_t kTab = 0x09;
constexpr char32_t kEscape = 0x1B;
constexpr char32_t kDelete = 0x7F;

constexpr bool isHexDigit(char32_t c) {
    return (c >= U'0' && c <= U'9') || (c >= U'A' && c <= U'F');
}

}  // namespace

std::optional<char32_t> filterHexKey(char32_t typed, HexKeys keys) {
    if (typed == kTab || typed == kEscape || typed == kDelete) return typed;
    // Runs before the digit test, which therefore needs only A-F: 'a' (61h) becomes 'A' (41h).
    const char32_t c = typed >= U'a' && typed <= U'z' ? typed - U'a' + U'A' : typed;
    switch (keys) {
        case HexKeys::AnyUpper: return c;
        case HexKeys::DigitsEnter:
            if (c == U'\r' || c == U'\n') return c;
            [[fallthrough]];
        case HexKeys::Digits:
            if (c == kBackspace || isHexDigit(c)) return c;
            return std::nullopt;
    }
    return std::nullopt;
}

}  // namespace standsim
