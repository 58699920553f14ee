#include "text_helpers.h"

namespace standsim {

namespace {

constexpr char kDigits[] = "0123456789ABCDEF";

// Value 0..15 of an upper-cased hexadecimal digit, or -1.
int digitValue(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') c = static_cast<char>(c - 'a' + 'A');
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

}  // namespace

std::string hexDigits(std::uint32_t value, int minDigits) {
    std::string text;
    do {
        text.insert(text.begin(), kDigits[value & 0x0F]);
        value >>= 4;
    } while (value != 0);
    if (static_cast<int>(text.size()) < minDigits) text.insert(0, minDigits - text.size(), '0');
    return text;
}

std::string ByteToHex(std::uint8_t value) { return hexDigits(value, 2); }

std::string wordToHex(std::uint16_t value) { return hexDigits(value, 4); }

std::string ByteToBin(std::uint8_t value) {
    std::string text(8, '0');
    for (int bit = 0; bit < 8; ++bit)
        if (value & (0x80 >> bit)) text[bit] = '1';
    return text;
}

std::uint8_t HexToByte(std::string_view text, bool& HexOk) {
    HexOk = false;
    // A non-ASCII character is never a digit, so looking at the first two bytes of the UTF-8
    // text decides exactly as looking at its first two characters would.
    if (text.size() < 2) return 0;
    const int high = digitValue(text[0]);
    const int low = digitValue(text[1]);
    if (high < 0 || low < 0) return 0;
    HexOk = true;
    return static_cast<std::uint8_t>(high * 16 + low);
}

int textLength(std::string_view text) {
    int length = 0;
    for (const char c : text)
        if ((static_cast<unsigned char>(c) & 0xC0) != 0x80) ++length;  // not a continuation byte
    return length;
}

std::optional<std::uint16_t> HexToWord(std::string_view text) {
    if (textLength(text) != 4) return std::nullopt;
    bool highOk = false, lowOk = false;
    const std::uint8_t high = HexToByte(text.substr(0, 2), highOk);
    const std::uint8_t low = HexToByte(text.substr(2), lowOk);
    if (!highOk || !lowOk) return std::nullopt;
    return static_cast<std::uint16_t>(high << 8 | low);
}

}  // namespace standsim
