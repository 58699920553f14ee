#pragma once
// The rules of the options dialog that do not depend on its widgets: how an RST target is shown,
// where the spin buttons step, which typed addresses are taken, and the stand's port table.
//
//   rstTargetText(0x0BB0) == "RET";     rstTargetText(0x0900) == "0900"
//   rstSpinUp(0x0BAF) == 0x0BB0;        rstSpinDown(0x0800) == 0x0BB0   // "RET" at both ends
//   initAddSpin(0x0BAE, 0x0BB0, true) == 0x0BAF;   initAddSpin(0x0800, 0x0BB0, false) == none
//
// An RST target of 0BB0h or above returns at once and is shown as "RET"; the targets cycle
// through 0800h .. 0BAFh and "RET". The initial address stays below the stack pointer, so a
// program assembled there has at least one byte of program area.

#include <array>
#include <cstdint>
#include <optional>
#include <string>

namespace standsim {

inline constexpr const char* kRstReturnText = "RET";

// "RET" for a target of 0BB0h or above, otherwise its four hexadecimal digits.
std::string rstTargetText(std::uint16_t target);

// The spin buttons SBtn2 .. SBtn7: up from "RET" gives 0800h, otherwise +1; down from 0800h (or
// below) gives "RET", otherwise -1.
std::uint16_t rstSpinUp(std::uint16_t target);
std::uint16_t rstSpinDown(std::uint16_t target);

// The spin button IniAddSBttn: up while InitAdd < SP - 1, down while InitAdd > 0800h; none at a
// limit.
std::optional<std::uint16_t> initAddSpin(std::uint16_t initAdd, std::uint16_t sp, bool up);

// A typed initial address is taken when 0800h <= value < SP, a typed RST target when
// 0800h <= value <= 0BB0h.
bool initAddAccepted(std::uint16_t value, std::uint16_t sp);
bool rstTargetAccepted(std::uint16_t value);

// The read-only port table SG1: a heading row, then one row per stand port in the order of
// StandPortSet (speaker, switches, LEDs, keyboard read, segments, scan) with its role, its
// number on the new stand and on the old stand ("   04h").
inline constexpr int kPortTableRows = 7;
inline constexpr int kPortTableColumns = 3;
using PortTable = std::array<std::array<std::string, kPortTableColumns>, kPortTableRows>;
PortTable portTable();

}  // namespace standsim
