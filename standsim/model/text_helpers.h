#pragma once
// How the stand shows and parses bytes: upper-case hexadecimal without prefix or suffix, and
// binary digit strings for hints.
//
//   ByteToHex(0x0A) == "0A";   wordToHex(0x0BB0) == "0BB0";   ByteToBin(0xA5) == "10100101"
//   bool HexOk;  std::uint8_t b = HexToByte("ff", HexOk);   // b == 0xFF, HexOk == true
//
// Texts are UTF-8. Only the Latin letters a-f are taken as lower-case digits.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace standsim {

// Upper-case hexadecimal digits of value, at least minDigits of them (more when value needs
// them), high digit first.
std::string hexDigits(std::uint32_t value, int minDigits);

// The two upper-case hexadecimal digits of a byte, high digit first.
std::string ByteToHex(std::uint8_t value);
// The four upper-case hexadecimal digits of an address.
std::string wordToHex(std::uint16_t value);
// Eight characters "0" or "1", the most significant bit first.
std::string ByteToBin(std::uint8_t value);

// The byte written by the first two characters of text, upper-cased. HexOk tells whether they
// were two hexadecimal digits; when not, the result is 0. Fewer than two characters are invalid;
// characters after the second are ignored ("1Z" is invalid, "12Z" gives 12h).
std::uint8_t HexToByte(std::string_view text, bool& HexOk);

// The number of characters of a UTF-8 text: the tool windows' edits count characters.
int textLength(std::string_view text);

// The address typed into a four-digit edit: a text of exactly four characters whose two halves
// are valid bytes (HexToByte), high byte first ("0bb0" gives 0BB0h); empty for any other text.
std::optional<std::uint16_t> HexToWord(std::string_view text);

}  // namespace standsim
