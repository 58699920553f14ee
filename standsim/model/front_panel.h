#pragma once
// The front panel's rules, without its pictures: the keypad and its wiring to the keyboard latch,
// the toggle switches on the switch port, the lit display digit, the texts beside the bus lamps
// and which panel controls a written latch changes.
//
//   pressKey(state, host, *findKey("BtnD"));  // 0Eh into the keyboard latch when scan bit 7 is 0
//   toggleSwitch(state, host, 3);             // switch 3 flips, the switch port follows
//   displayFor(0x3F, 0)                       // {digit 0 lit, segments 3Fh}: a "0" on the right
//
// Every latch is written through SetInPorts (port_latches.h), so the ports window and the panel
// show the change. The panel keeps no model state of its own.

#include "model_state.h"

#include <array>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>

namespace standsim {

struct StandHost;

// One key of the keypad: its objectName (also its handler's name), caption, hint and place on
// the screen (four rows of seven, counted from 0 at the top left).
struct PanelKey {
    const char* name;
    const char* caption;
    const char* hint;  // nullptr for a hexadecimal key, whose hint is "A = 10" (keyHint)
    int screenRow;
    int screenColumn;
};

inline constexpr int kKeypadRows = 4;
inline constexpr int kKeypadColumns = 7;

// The 26 keys, row by row, left to right.
std::span<const PanelKey> panelKeys();
// The key of that objectName, or nullptr.
const PanelKey* findKey(std::string_view name);
// The key's hint: its own, or for a hexadecimal key the digit and its decimal value ("A = 10").
std::string keyHint(const PanelKey& key);

// The row code a press of `key` writes into the keyboard latch while the scan register's output
// latch holds `scan`, or nothing when the key's column is not selected (its scan bit is 1) or
// the key is not wired ("R", "Cт").
std::optional<std::uint8_t> keyCode(const PanelKey& key, std::uint8_t scan);

// A key press: the code of keyCode, if any, goes into the keyboard latch, where it stays until
// the program reads it (or a run starts); a second press replaces it.
void pressKey(ModelState& state, StandHost& host, const PanelKey& key);

// SetPrtInp: the switch port's input latch takes the switches, switch n as bit n.
void SetPrtInp(ModelState& state, StandHost& host);
// A double click on switch n (0..7): the switch flips and the switch port follows.
void toggleSwitch(ModelState& state, StandHost& host, int n);

// The six-digit display shows one digit at a time: the one the scan latch names (0 rightmost to
// 5 leftmost). Any other scan value lights none.
struct DisplayDigit {
    int lit = -1;               // 0..5, or -1 when every digit is blank
    std::uint8_t segments = 0;  // of the lit digit
    bool operator==(const DisplayDigit&) const = default;
};
inline constexpr int kDisplayDigits = 6;
DisplayDigit displayFor(std::uint8_t segments, std::uint8_t digit);

// Where each segment bit is drawn in the 19 x 27 digit cell (left and top inclusive, right and
// bottom exclusive) and which of the segment pictures is stretched into it:
//
//     --0--      bit 0 top         bit 4 lower left
//    |     |     bit 1 upper right bit 5 upper left
//    5     1     bit 2 lower right bit 6 middle
//    |--6--|     bit 3 bottom      bit 7 decimal point (a strip at the right edge)
//    4     2
//    |     |  .7
//     --3--
enum class SegmentPicture { Top, Right, Bottom, Left, Middle, Point };
struct SegmentPlace {
    SegmentPicture picture;
    int left, top, right, bottom;
};
inline constexpr int kDigitWidth = 19;
inline constexpr int kDigitHeight = 27;
// Indexed by segment bit.
const std::array<SegmentPlace, 8>& segmentPlaces();

// The texts beside the address and data lamps: "=  " and four or two hexadecimal digits.
std::string addressBusText(std::uint16_t value);
std::string dataBusText(std::uint8_t value);

// What a written latch changes on the panel besides the ports window. An input latch moves the
// switches when it is the switch port; an output latch lights the LEDs when it is the LED port,
// else redraws the display when it is the segment or scan port.
enum class PanelEcho { None, Switches, OutputLamps, Display };
PanelEcho inPortEcho(const StandPortSet& ports, std::uint8_t port);
PanelEcho outPortEcho(const StandPortSet& ports, std::uint8_t port);

}  // namespace standsim
