/*
 * Holds the panel's layout in constant tables and turns key presses and switch changes into input
 * port bytes. A press is looked up in the keypad matrix against the scan port's output latch, and
 * the code found goes to the keyboard port through SetInPorts. The switches are packed into one
 * byte and take the same way to their own port. The other functions are plain lookups and
 * formatting for drawing: segment places, bus texts and which part of the panel a port concerns.
 */
#include "front_panel.h"

#include "port_latches.h"
#include "text_helpers.h"

#include <algorithm>

namespace standsim {

namespace {

// clang-format off
constexpr PanelKey kKeys[] = {
    {"BtnReset", "R", "Сброс", 0, 2},
    {"BtnC", "C", nullptr, 0, 3},
    {"BtnD", "D", nullptr, 0, 4},
    {"BtnE", "E", nullptr, 0, 5},
    {"BtnF", "F", nullptr, 0, 6},
    {"BtnStpCycle", "Шц", "Шаг цикла", 1, 0},
    {"BtnStpCom", "Шк", "Шаг команды", 1, 1},
    {"BtnPrCnt", "ПСч", "Программный счетчик", 1, 2},
    {"Btn8", "8", nullptr, 1, 3},
    {"Btn9", "9", nullptr, 1, 4},
    {"BtnA", "A", nullptr, 1, 5},
    {"BtnB", "B", nullptr, 1, 6},
    {"BtnStop", "Cт", "Стоп", 2, 0},
    {"BtnFndReg", "ОРг", "Отыскание регистра", 2, 1},
    {"BtnFndAdd", "ОАд", "Отыскание адреса", 2, 2},
    {"Btn4", "4", nullptr, 2, 3},
    {"Btn5", "5", nullptr, 2, 4},
    {"Btn6", "6", nullptr, 2, 5},
    {"Btn7", "7", nullptr, 2, 6},
    {"BtnStart", "П", "Пуск", 3, 0},
    {"BtnDown", "Ум", "Уменьшение ", 3, 1},
    {"BtnSUp", "З/У", "Запись+Увеличение", 3, 2},
    {"Btn0", "0", nullptr, 3, 3},
    {"Btn1", "1", nullptr, 3, 4},
    {"Btn2", "2", nullptr, 3, 5},
    {"Btn3", "3", nullptr, 3, 6},
};

// The keypad matrix: a key is selected while its bit of the scan register's output latch is 0,
// and then writes the row code of its column into the keyboard latch.
struct MatrixRow {
    int scanBit;
    // The position in the array picks the code from kRowCodes, so the order matters. Names must
    // match those in kKeys letter for letter, since keyCode compares text; a null marks an empty
    // place.
    std::array<const char*, 3> keys;  // with the codes 0Eh, 0Dh, 0Bh
};
// Each code has one of its low four bits clear: bit 0, 1 or 2.
constexpr std::array<std::uint8_t, 3> kRowCodes = {0x0E, 0x0D, 0x0B};
// "BtnReset" and "BtnStop" have no place here, so keyCode gives nothing for them and pressKey
// writes no port.
constexpr MatrixRow kMatrix[] = {
    {7, {"BtnD", "BtnE", "BtnF"}},
    {6, {"BtnA", "BtnB", "BtnC"}},
    {5, {"Btn7", "Btn8", "Btn9"}},
    {4, {"Btn4", "Btn5", "Btn6"}},
    {3, {"Btn1", "Btn2", "Btn3"}},
    {2, {"Btn0", "BtnSUp", "BtnDown"}},
    {1, {"BtnStart", "BtnFndReg", "BtnFndAdd"}},
    {0, {"BtnStpCom", "BtnPrCnt", nullptr}},
};
// clang-format on

// "Шц" is wired past the matrix: it writes 07h whatever the scan register holds.
constexpr std::string_view kStepCycleKey = "BtnStpCycle";
// Clears bit 3, the one of the low four bits that the three row codes leave set, so it cannot be
// mistaken for a matrix key.
constexpr std::uint8_t kStepCycleCode = 0x07;

constexpr const char* kBusPrefix = "=  ";

// clang-format off
constexpr std::array<SegmentPlace, 8> kSegments = {{
    {SegmentPicture::Top,     0,  0, 19,  5},
    {SegmentPicture::Right,  13,  5, 19, 13},
    {SegmentPicture::Right,  13, 14, 19, 22},
    {SegmentPicture::Bottom,  0, 22, 14, 27},
    {SegmentPicture::Left,    0, 14,  5, 22},
    {SegmentPicture::Left,    0,  5,  5, 13},
    {SegmentPicture::Middle,  5, 12, 13, 15},
    {SegmentPicture::Point,  16,  0, 19, 27},
}};
// clang-format on

}  // namespace

std::span<const PanelKey> panelKeys() { return kKeys; }

// The result points into the constant table, so it stays valid for the whole run; an unknown name
// gives null.
const PanelKey* findKey(std::string_view name) {
    for (const PanelKey& key : kKeys)
        if (name == key.name) return &key;
    return nullptr;
}

std::string keyHint(const PanelKey& key) {
    if (key.hint) return key.hint;
    bool ok = false;
    // Keys without a hint are the hexadecimal digits. The "0" in front makes a two-digit byte of
    // the caption: "C" becomes "0C" and the hint reads "C = 12". ok needs no test, as each such
    // caption is a valid digit.
    const int value = HexToByte(std::string("0") + key.caption, ok);
    return std::string(key.caption) + " = " + std::to_string(value);
}

// With scan 7Fh bit 7 is 0, so "BtnE" gives 0Dh, the second code of its row; with FFh it gives
// nothing. The step-cycle key is answered first because it does not depend on scan.
std::optional<std::uint8_t> keyCode(const PanelKey& key, std::uint8_t scan) {
    if (key.name == kStepCycleKey) return kStepCycleCode;
    for (const MatrixRow& row : kMatrix)
        for (std::size_t code = 0; code < row.keys.size(); ++code)
            if (row.keys[code] && std::string_view(row.keys[code]) == key.name) {
                // Returns instead of searching on, because a key has only one place in the matrix.
                if (scan & (1u << row.scanBit)) return std::nullopt;  // column not selected
                return kRowCodes[code];
            }
    return std::nullopt;  // not wired
}

void pressKey(ModelState& state, StandHost& host, const PanelKey& key) {
    const std::optional<std::uint8_t> code =
        keyCode(key, state.OutPorts[state.StandPorts.ScanPort]);
    // A key whose column is not selected leaves the keyboard port as it was; no "no key" code is
    // written.
    if (code) SetInPorts(state, host, state.StandPorts.KbdPort, *code);
}

// Switch n becomes bit n: with only switches 0 and 3 on, the port gets 09h. The byte is rebuilt
// from all eight states each time, so it cannot drift from SwitchState.
void SetPrtInp(ModelState& state, StandHost& host) {
    std::uint8_t value = 0;
    for (int n = 0; n < 8; ++n)
        if (state.SwitchState[n]) value |= static_cast<std::uint8_t>(1u << n);
    SetInPorts(state, host, state.StandPorts.SwitchPort, value);
}

void toggleSwitch(ModelState& state, StandHost& host, int n) {
    // Guards the array index; a number outside 0..7 changes neither a switch nor the port.
    if (n < 0 || n > 7) return;
    state.SwitchState[n] = !state.SwitchState[n];
    SetPrtInp(state, host);
}

DisplayDigit displayFor(std::uint8_t segments, std::uint8_t digit) {
    // A digit number beyond the display gives a default DisplayDigit. Note that the fields are
    // filled digit first, the reverse of the parameters.
    if (digit >= kDisplayDigits) return {};
    return {digit, segments};
}

const std::array<SegmentPlace, 8>& segmentPlaces() { return kSegments; }

std::string addressBusText(std::uint16_t value) { return kBusPrefix + wordToHex(value); }

std::string dataBusText(std::uint8_t value) { return kBusPrefix + ByteToHex(value); }

PanelEcho inPortEcho(const StandPortSet& ports, std::uint8_t port) {
    return port == ports.SwitchPort ? PanelEcho::Switches : PanelEcho::None;
}

PanelEcho outPortEcho(const StandPortSet& ports, std::uint8_t port) {
    // The first match wins: if the lamps and the display were set to the same port number, only
    // the lamps would be reported.
    if (port == ports.LedPort) return PanelEcho::OutputLamps;
    if (port == ports.SegPort || port == ports.ScanPort) return PanelEcho::Display;
    return PanelEcho::None;
}

}  // namespace standsim
