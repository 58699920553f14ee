#include "register_rules.h"

#include "bus_cycle.h"
#include "model_state.h"
#include "stand_host.h"
#include "text_helpers.h"

#include <array>
#include <utility>

namespace standsim {

namespace {

constexpr const char* kNoData = "Нет данных";

// Where each flag stands in the bit string (counted from 0) and its bit.
constexpr std::array<std::pair<std::size_t, std::uint8_t>, 5> kFlagPlaces = {
    {{kBitStringPlaces[7 - 7], kFlagS},
     {kBitStringPlaces[7 - 6], kFlagZ},
     {kBitStringPlaces[7 - 4], kFlagAC},
     {kBitStringPlaces[7 - 2], kFlagP},
     {kBitStringPlaces[7 - 0], kFlagCY}}};
// One more than the highest place, 23 for CY.
constexpr std::size_t kBitStringLength = 24;

// The flags S, Z, AC, P, CY as bits 4..0 of a counter, and back.
constexpr std::uint8_t kFlagBits = kFlagS | kFlagZ | kFlagAC | kFlagP | kFlagCY;  // D5h
constexpr std::uint8_t kFixedBits = 0x2A;  // bits 5, 3 and 1: their rule is (f and 2Ah) = 02h

bool validByte(std::string_view text, std::uint8_t& value) {
    bool ok = false;
    value = HexToByte(text, ok);
    return ok;
}

}  // namespace

std::string Flags(std::string text, std::uint8_t f) {
    // Padding makes every flag place a valid index; a longer text keeps its length, and characters
    // between the flags are left alone.
    if (text.size() < kBitStringLength) text.resize(kBitStringLength, ' ');
    for (const auto& [at, bit] : kFlagPlaces) text[at] = (f & bit) ? '1' : '0';
    return text;
}

std::string memBoxText(const ModelState& state) {
    const std::uint16_t hl = pairHL(state);
    if (hl < kRamFirst || hl > kRamLast) return {};
    return ByteToHex(state.Ram.read(ramIndex(hl)));
}

std::string byteHint(std::uint8_t value) {
    return std::to_string(value) + " = " + ByteToBin(value);
}

std::string wordHint(std::uint16_t value) {
    return std::to_string(value) + " = " + ByteToBin(static_cast<std::uint8_t>(value >> 8)) + "." +
           ByteToBin(static_cast<std::uint8_t>(value & 0xFF));
}

std::string memBoxHint(const ModelState& state, bool boxEmpty) {
    const std::uint16_t hl = pairHL(state);
    if (boxEmpty || hl < kRamFirst || hl > kRamLast) return kNoData;
    return byteHint(state.Ram.read(ramIndex(hl)));
}

EditVerdict commitRegisterText(std::uint8_t& reg, std::string_view text) {
    std::uint8_t value = 0;
    if (!validByte(text, value)) return EditVerdict::Ignored;
    reg = value;
    return EditVerdict::Stored;
}

EditVerdict commitFlagText(ModelState& state, std::string_view text) {
    std::uint8_t value = 0;
    if (!validByte(text, value)) return EditVerdict::Ignored;
    // 46h passes, since 46h and 2Ah is 02h; 44h gives 00h and is refused.
    if ((value & kFixedBits) != kFlagFixed) return EditVerdict::Refused;
    state.RegF = value;
    return EditVerdict::Stored;
}

EditVerdict commitPCText(ModelState& state, std::string_view text) {
    // Another length is Ignored, so an address still being typed is not refused; four characters
    // that are no hex number are Refused.
    if (textLength(text) != 4) return EditVerdict::Ignored;
    const std::optional<std::uint16_t> v = HexToWord(text);
    if (!v || *v < kRamFirst || *v >= state.RegSP) return EditVerdict::Refused;
    state.RegPC = *v;
    return EditVerdict::Stored;
}

// Call it after commitPCText has returned Stored: the RAM read needs RegPC inside RAM.
void showTypedPC(ModelState& state, StandHost& host) {
    host.SetPC(true);
    showBusCycle(state, host,
                 BusCycle::memoryRead(state.RegPC, state.Ram.read(ramIndex(state.RegPC))));
    host.ProcessMessages();
}

EditVerdict commitSPText(ModelState& state, std::string_view text) {
    std::uint8_t high = 0;
    if (textLength(text) != 4 || !validByte(text, high)) return EditVerdict::Ignored;
    const std::optional<std::uint16_t> v = HexToWord(text);
    // RegSP has to stay strictly above RegPC, the mirror of the check in commitPCText.
    if (!v || *v <= state.RegPC || *v > kRamLast) return EditVerdict::Refused;
    state.RegSP = *v;
    return EditVerdict::Stored;
}

std::uint8_t flagSpin(std::uint8_t f, bool up) {
    // The fixed bits are set (up) or cleared (down) around the step, so the carry or borrow
    // passes through them to the next flag.
    const int stepped = up ? (f | kFixedBits) + 1 : (f & kFlagBits) - 1;
    return static_cast<std::uint8_t>((stepped & kFlagBits) | kFlagFixed);
}

std::uint8_t registerSpin(std::uint8_t value, bool up) {
    // The cast wraps the value: FFh up gives 00h, 00h down gives FFh.
    return static_cast<std::uint8_t>(up ? value + 1 : value - 1);
}

bool spinPC(ModelState& state, bool up) {
    // With RegSP 0BB0h the last step up leads to 0BAFh; the next would reach RegSP and returns
    // false with nothing changed.
    if (up ? state.RegPC + 1 >= state.RegSP : state.RegPC <= kRamFirst) return false;
    state.RegPC = static_cast<std::uint16_t>(up ? state.RegPC + 1 : state.RegPC - 1);
    return true;
}

bool spinSP(ModelState& state, bool up) {
    // The sum is computed as int, so RegPC + 1 cannot wrap to 0 in the comparison.
    if (up ? state.RegSP >= kRamLast : state.RegSP <= state.RegPC + 1) return false;
    state.RegSP = static_cast<std::uint16_t>(up ? state.RegSP + 1 : state.RegSP - 1);
    return true;
}

}  // namespace standsim
