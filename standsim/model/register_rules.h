#pragma once
// What the registers window TLForm5 does with the model: the texts it shows, the change rules of
// its typed values, its spin buttons and its hints. The window is a thin view over these.
//
//   Flags(text, 0xD7)                         // "1  1  0   1   0  1  1  1"
//   commitFlagText(state, "FF")               // Refused: bits 3 and 5 must stay 0
//   if (commitPCText(state, "0900") == EditVerdict::Refused) ...rewrite PCEdit from RegPC
//   spinPC(state, +1);                        // false at the limit: the click does nothing
//
// The limits keep the model's invariants: 0800h <= RegPC < RegSP <= 0BB0h, bit 1 of RegF is 1
// and bits 3 and 5 are 0. Nothing here shows a message.

#include <array>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

namespace standsim {

struct ModelState;
struct StandHost;

// What a change rule did with a typed text.
enum class EditVerdict {
    Ignored,  // not a text the rule considers (incomplete); the edit keeps it for now
    Stored,   // the model took the value
    Refused,  // a complete value outside the limits; the edit shows the model value again
};

// --- texts ---------------------------------------------------------------------------------------

// The bit string of the flag byte, FLEdit2: the five flags S, Z, AC, P, CY at the fixed
// positions 1, 4, 11, 18 and 24 (counted from 1) of `text` become "0" or "1"; every other
// character is left as it is (a shorter text is first padded with blanks).
//   position  1  4  7  11 15 18 21 24
//   bit       7  6  5  4  3  2  1  0
//   flag      S  Z  -  AC -  P  -  CY
std::string Flags(std::string text, std::uint8_t f);
// Where bits 7 to 0 stand in the bit string, counted from 0 (the table above, less one).
inline constexpr std::array<std::size_t, 8> kBitStringPlaces = {0, 3, 6, 10, 14, 17, 20, 23};

// The M[H.L] box: the two digits of the RAM cell at H.L when that address lies in 0800h..0BB0h,
// otherwise empty.
std::string memBoxText(const ModelState& state);

// Hints: a byte as its decimal value, " = " and its eight binary digits ("5 = 00000101"); an
// address the same with the high and the low byte's digits joined by "." ; the M[H.L] box
// "Нет данных" while it is empty, otherwise the cell's value as a byte hint.
std::string byteHint(std::uint8_t value);
std::string wordHint(std::uint16_t value);
std::string memBoxHint(const ModelState& state, bool boxEmpty);

// --- change rules of the typed values ------------------------------------------------------------

// A register edit: a valid byte (two hexadecimal digits) is stored at once; anything else waits.
EditVerdict commitRegisterText(std::uint8_t& reg, std::string_view text);
// FL=: a valid byte with bit 1 set and bits 3 and 5 clear is stored, any other valid byte refused.
EditVerdict commitFlagText(ModelState& state, std::string_view text);
// PC=: only four characters are considered; a value in [0800h, RegSP) is stored, another one
// refused.
EditVerdict commitPCText(ModelState& state, std::string_view text);
// What follows every change of PC='s text, whatever the text: the PC marker with scrolling, the
// fetch of the byte at RegPC on the bus lamps, then the pending window events.
void showTypedPC(ModelState& state, StandHost& host);
// SP=: only four characters whose first two are a valid byte are considered; a value in
// (RegPC, 0BB0h] is stored, another one (or an invalid second half) refused.
EditVerdict commitSPText(ModelState& state, std::string_view text);

// --- spin buttons --------------------------------------------------------------------------------

// The five flags stepped as one 5-bit number, S the highest and CY the lowest bit, wrapping:
// 02h, 03h, 06h, 07h, 12h, ... D7h, 02h. Bit 1 stays 1, bits 3 and 5 stay 0.
std::uint8_t flagSpin(std::uint8_t f, bool up);
// A register steps by one modulo 256.
std::uint8_t registerSpin(std::uint8_t value, bool up);
// PC up only while RegPC < RegSP - 1, down only while RegPC > 0800h; SP up only while
// RegSP < 0BB0h, down only while RegSP > RegPC + 1. Each returns whether it stepped.
bool spinPC(ModelState& state, bool up);
bool spinSP(ModelState& state, bool up);

}  // namespace standsim
