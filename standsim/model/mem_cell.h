#pragma once
// One RAM byte is shown in three grids: the RAM window (Data1, 16 bytes a row), the stack window
// (Stack1, one row per address from 0BB0h down) and the program grid (SGrd, one row per address).
// Every writer of RAM stores through writeRam (or StandRam::write followed by ShowMemCell), so
// the three grids always agree with the RAM.
//
//   writeRam(state, host, ramIndex(0x0BB0), 0x76);   // stored, then shown in all three grids
//   memCellPlaces(944);   // {data: column 1, row 60; stack: row 0; program grid: row 945}

#include <cstdint>

namespace standsim {

struct ModelState;
struct StandHost;

// Grid cells (column, row; the fixed header row and column count) that show RAM offset 0..944.
struct MemCellPlaces {
    int dataColumn;     // Data1: (offset mod 16) + 1
    int dataRow;        // Data1: (offset div 16) + 1
    int stackColumn;    // Stack1: 2
    int stackRow;       // Stack1: 944 - offset (row 0 is 0BB0h)
    int programColumn;  // SGrd: 3, the machine-code column
    int programRow;     // SGrd: offset + 1
    bool operator==(const MemCellPlaces&) const = default;
};
MemCellPlaces memCellPlaces(int offset);

// Shows Ram[offset] in the three grids; an offset outside 0..944 shows nothing. It changes
// nothing else (no mnemonic column, no saved flag).
void ShowMemCell(StandHost& host, long offset);

// Stores a byte and shows it; an offset outside 0..944 stores and shows nothing.
void writeRam(ModelState& state, StandHost& host, long offset, std::uint8_t value);

}  // namespace standsim
