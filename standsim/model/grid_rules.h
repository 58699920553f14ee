#pragma once
// What the program grid does with its cells: the "PC>" marker and the mnemonic column (SetPC),
// the "Стек" labels (the grid's part of SetSP), breakpoints, the typed byte, inserting and
// deleting a byte, clearing RAM and the rows of a new program. Each rule changes the model
// through the host (ShowMemCell, SetPC), so the other views follow.
//
//   placePCMarker(state, grid, annotate, decoder);   // SetPC: marker, then the annotations
//   toggleBreakpoint(grid, row);                     // "" <-> "STOP"
//   if (canShiftBytes(state, row)) InsertByte(state, host, grid, row);
//
// Not handled here: the window's current cell and scrolling (the caller makes the returned PC
// row current), and the saved flag, which the window clears for every user change.

#include "program_grid.h"

#include <cstdint>
#include <functional>
#include <string>

namespace standsim {

struct ModelState;
struct StandHost;

// The text and length of the instruction whose opcode is at a RAM offset, as the disassembler's
// DisAsmCom decodes it.
struct DecodedInstruction {
    std::string text;
    int length = 1;
};
using InstructionDecoder = std::function<DecodedInstruction(int offset)>;

// Marker and stack texts of the grid.
inline constexpr const char* kPCMarker = "PC>";
inline constexpr const char* kBreakpointText = "STOP";
inline constexpr const char* kStackLabel = "Стек";
inline constexpr const char* kNopLabel = "NOP";

// The column headers of row 0.
void writeGridHeaders(ProgramGrid& grid);

// SetPC: clears every other text of the PC column (the grid knows its marked rows, so this costs
// no walk of the grid) and writes the marker on the row of RegPC. When the marker has
// moved (or there was none) and `annotate` is set, the mnemonic column is rewritten from the PC
// row up to SP, then "Стек" to the last row. Returns the PC row, or 0 when RegPC has no row.
// Without a decoder only NOP and the data bytes are named; other bytes get an empty cell each.
int placePCMarker(const ModelState& state, ProgramGrid& grid, bool annotate,
                  const InstructionDecoder& decode);

// The grid's part of SetSP: the stack boundary moved from row `oldBoundary` (the row count when
// there was none) to row `newBoundary`. A stack that grew or stayed labels the rows from the new
// boundary through the old one "Стек"; a stack that shrank clears the rows it left.
void labelStack(ProgramGrid& grid, int oldBoundary, int newBoundary);

// A breakpoint toggle: an empty cell becomes "STOP", any other text becomes empty.
void toggleBreakpoint(ProgramGrid& grid, int row);
// Empties every non-empty breakpoint cell.
void deleteAllBreakpoints(ProgramGrid& grid);

// The row whose "PC>" cell is not empty (the last when several are), or 0 when none is.
int pcMarkerRow(const ProgramGrid& grid);

// A left click on the address cell of `row`. Two clicks in a row on the same address below SP
// set the program counter there (then the registers window and the marker with scrolling
// follow); a click on another address only arms it; rows at or above SP do nothing.
void addressClick(ModelState& state, StandHost& host, int row);

// The typed byte of column 3 on `row`: when its first two characters are a valid byte, RAM takes
// it, the views show it and the PC marker is re-placed (SetPC without scrolling). Either way the
// cell shows the byte in RAM again. Returns whether the byte was stored.
bool commitGridByte(ModelState& state, StandHost& host, ProgramGrid& grid, int row,
                    const std::string& typed);

// Insert and delete work on rows 1 .. RegSP - 0800h, the program area.
bool canShiftBytes(const ModelState& state, int row);
// Opens a 00h byte at `row`; the rows below move down by one up to SP - 1, whose byte is lost.
void InsertByte(ModelState& state, StandHost& host, ProgramGrid& grid, int row);
// Removes the byte of `row`; the rows below move up and SP - 1 becomes 00h, its breakpoint cell a
// single blank (no breakpoint).
void DeleteByte(ModelState& state, StandHost& host, ProgramGrid& grid, int row);

// "Удалить все" of the grid: every RAM byte 00h; with decoding on, "NOP" beside every byte below
// SP.
void clearRam(ModelState& state, StandHost& host, ProgramGrid& grid, bool decoding);

// The rows of an empty program: 946 rows with headers, addresses, RAM 00h (shown through the
// host), "NOP" or nothing beside each byte, no PC marker. Breakpoints are left as they were.
void writeEmptyProgramRows(ModelState& state, StandHost& host, ProgramGrid& grid, bool decoding);

}  // namespace standsim
