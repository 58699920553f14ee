/*
 * Keeps the program grid's cells in step with RAM, the program counter and the stack boundary; row
 * 1 stands for the first RAM byte and row 0 holds the headers. A typed, inserted or deleted byte
 * goes to RAM through writeRam, then the marker cell on the PC row is emptied and the host's SetPC
 * is called. The emptying matters, because placePCMarker rewrites the mnemonics only when it finds
 * that cell empty. Decoding starts at the PC row and stops at SP, from where the rows carry the
 * stack label.
 */
#include "grid_rules.h"

#include "mem_cell.h"
#include "model_state.h"
#include "stand_host.h"
#include "text_helpers.h"

#include <algorithm>
#include <array>

namespace standsim {

namespace {

// The index is the column number, so the order must follow the kCol constants.
constexpr std::array<const char*, kGridColumns> kHeaders = {" Адрес", "Точки останова", "РС",
                                                            "Машинный код", "Мнемоника"};
constexpr const char* kDataByteLabel = "Байт данных";
constexpr const char* kSecondByteLabel = "2-ой байт команды";
constexpr const char* kThirdByteLabel = "3-ий байт команды";

// The twelve opcodes that no instruction has.
constexpr bool isUndefinedOpcode(std::uint8_t c) {
    // The mask drops bits 5 to 3, so 00h, 08h and so on up to 38h all give 0. Without 00h that
    // makes seven codes, and the five listed ones complete the twelve.
    return (c & 0xC7) == 0x00 ? c != 0x00
                              : c == 0xCB || c == 0xD9 || c == 0xDD || c == 0xED || c == 0xFD;
}

std::string upperAscii(std::string text) {
    for (char& ch : text)
        if (ch >= 'a' && ch <= 'z') ch = static_cast<char>(ch - 'a' + 'A');
    return text;
}

constexpr std::uint16_t rowAddress(int row) {
    // Row 1 is 0800h and row 16 is 080Fh; the header row 0 has no address.
    return static_cast<std::uint16_t>(kRamFirst + row - 1);
}

void annotateFrom(const ModelState& state, ProgramGrid& grid, int row,
                  const InstructionDecoder& decode) {
    // Each pass must begin on an opcode, or operands would be decoded as instructions. A two-byte
    // instruction on row 1 gets its mnemonic there and the second-byte label on row 2, and the
    // walk goes on at row 3.
    while (row < grid.RowCount() && rowAddress(row) < state.RegSP) {
        const std::uint8_t c = state.Ram.read(row - 1);
        int length = 1;
        // This test and the next come before the decoder is needed, so they name their bytes even
        // without one.
        if (c == 0x00) {
            grid.setCells(kColMnemonic, row, kNopLabel);
        } else if (isUndefinedOpcode(c)) {
            grid.setCells(kColMnemonic, row, kDataByteLabel);
        } else if (!decode) {
            grid.setCells(kColMnemonic, row, "");
        } else {
            const DecodedInstruction d = decode(row - 1);
            grid.setCells(kColMnemonic, row, upperAscii(d.text));
            length = d.length;
        }
        if (length >= 2) grid.setCells(kColMnemonic, row + 1, kSecondByteLabel);
        if (length == 3) grid.setCells(kColMnemonic, row + 2, kThirdByteLabel);
        // Any length other than 2 or 3 counts as 1, so the walk cannot stand still.
        row += length == 2 || length == 3 ? length : 1;
    }
    // An instruction that straddles SP keeps its byte labels; the stack begins after them.
    for (; row < grid.RowCount(); ++row) grid.setCells(kColMnemonic, row, kStackLabel);
}

void clearPCMarker(const ModelState& state, ProgramGrid& grid) {
    // With the cell empty, the next placePCMarker takes the marker for moved and can annotate
    // again although RegPC is unchanged.
    grid.setCells(kColPC, gridRow(state.RegPC), "");
}

}  // namespace

void writeGridHeaders(ProgramGrid& grid) {
    for (int c = 0; c < kGridColumns; ++c) grid.setCells(c, 0, kHeaders[c]);
}

int placePCMarker(const ModelState& state, ProgramGrid& grid, bool annotate,
                  const InstructionDecoder& decode) {
    const int pcRow = gridRow(state.RegPC);
    const bool onGrid = pcRow >= 1 && pcRow < grid.RowCount();
    // The marker has moved, or there was none, when the PC row's cell was empty.
    const bool moved = !onGrid || grid.Cells(kColPC, pcRow).empty();
    grid.clearMarkedRowsBut(pcRow);  // no row but the PC row keeps a text in the PC column
    if (!onGrid) return 0;
    grid.setCells(kColPC, pcRow, kPCMarker);
    if (moved && annotate) annotateFrom(state, grid, pcRow, decode);
    return pcRow;
}

void labelStack(ProgramGrid& grid, int oldBoundary, int newBoundary) {
    if (oldBoundary >= newBoundary) {
        // Without an earlier boundary the old one is the row count, one past the last row, hence
        // the limit. A move from 900 to 898 labels 898, 899 and 900.
        const int last = std::min(oldBoundary, grid.RowCount() - 1);
        for (int row = newBoundary; row <= last; ++row)
            grid.setCells(kColMnemonic, row, kStackLabel);
    } else {
        // A move from 898 to 900 empties 898 and 899; row 900 is still stack.
        for (int row = oldBoundary; row < newBoundary; ++row) grid.setCells(kColMnemonic, row, "");
    }
}

void toggleBreakpoint(ProgramGrid& grid, int row) {
    grid.setCells(kColBreakpoint, row,
                  grid.Cells(kColBreakpoint, row).empty() ? kBreakpointText : "");
}

void deleteAllBreakpoints(ProgramGrid& grid) {
    for (int row = 1; row < grid.RowCount(); ++row)
        if (!grid.Cells(kColBreakpoint, row).empty()) grid.setCells(kColBreakpoint, row, "");
}

int pcMarkerRow(const ProgramGrid& grid) {
    return grid.markedRows().empty() ? 0 : grid.markedRows().back();
}

void addressClick(ModelState& state, StandHost& host, int row) {
    // The last row accepted is that of SP - 1: with SP at 0810h it is row 16. An SP of 0800h or
    // less refuses every row.
    if (row < 1 || row > static_cast<int>(state.RegSP) - kRamFirst) return;
    const std::uint16_t address = rowAddress(row);
    if (state.PCClickArmed && address == state.PCClickAdr) {
        // Disarmed on use, so a third click on the same address only arms again.
        state.PCClickArmed = false;
        state.RegPC = address;
        host.ReWriteForm();
        host.SetPC(true);
        return;
    }
    state.PCClickAdr = address;
    state.PCClickArmed = true;
}

bool commitGridByte(ModelState& state, StandHost& host, ProgramGrid& grid, int row,
                    const std::string& typed) {
    const int offset = row - 1;
    if (!StandRam::contains(offset)) return false;
    bool HexOk = false;
    const std::uint8_t value = HexToByte(typed, HexOk);
    if (HexOk) {
        writeRam(state, host, offset, value);
        clearPCMarker(state, grid);
        host.SetPC(false);
    }
    // An invalid or one-digit entry simply reverts.
    grid.setCells(kColCode, row, ByteToHex(state.Ram.read(offset)));
    return HexOk;
}

bool canShiftBytes(const ModelState& state, int row) {
    return row >= 1 && row <= static_cast<int>(state.RegSP) - kRamFirst;
}

void InsertByte(ModelState& state, StandHost& host, ProgramGrid& grid, int row) {
    if (!canShiftBytes(state, row)) return;
    const int s = state.RegSP - kRamFirst;  // the row of SP - 1
    // Runs from the bottom up, so each byte is read before it is overwritten. With SP at 0805h and
    // row 2, rows 5, 4 and 3 take over rows 4, 3 and 2.
    for (int k = s; k > row; --k) {
        for (int c = kColBreakpoint; c <= kColMnemonic; ++c)
            grid.setCells(c, k, grid.Cells(c, k - 1));
        writeRam(state, host, k - 1, state.Ram.read(k - 2));
    }
    writeRam(state, host, row - 1, 0x00);
    grid.setCells(kColBreakpoint, row, "");
    // The loop may have copied the marker to the next row; placing it again clears such a copy.
    clearPCMarker(state, grid);
    host.SetPC(false);
}

void DeleteByte(ModelState& state, StandHost& host, ProgramGrid& grid, int row) {
    if (!canShiftBytes(state, row)) return;
    const int s = state.RegSP - kRamFirst;
    // Runs from the top down for the same reason as InsertByte runs upwards: row k + 1 must still
    // hold its old content.
    for (int k = row; k < s; ++k) {
        for (int c = kColBreakpoint; c <= kColMnemonic; ++c)
            grid.setCells(c, k, grid.Cells(c, k + 1));
        writeRam(state, host, k - 1, state.Ram.read(k));
    }
    writeRam(state, host, s - 1, 0x00);
    grid.setCells(kColBreakpoint, s, " ");  // no breakpoint, but not empty for the toggle
    clearPCMarker(state, grid);
    host.SetPC(false);
}

void clearRam(ModelState& state, StandHost& host, ProgramGrid& grid, bool decoding) {
    for (int offset = 0; offset <= kLastOffset; ++offset) writeRam(state, host, offset, 0x00);
    if (!decoding) return;
    // Stops below SP, so the stack labels stay. Zero bytes need no decoder.
    for (int row = 1; row < grid.RowCount() && rowAddress(row) < state.RegSP; ++row)
        grid.setCells(kColMnemonic, row, kNopLabel);
}

void writeEmptyProgramRows(ModelState& state, StandHost& host, ProgramGrid& grid, bool decoding) {
    // The rows must exist before the loop fills them.
    grid.setRowCount(kGridProgramRows);
    writeGridHeaders(grid);
    for (int offset = 0; offset <= kLastOffset; ++offset) {
        const int row = offset + 1;
        grid.setCells(kColAddress, row, "  " + wordToHex(rowAddress(row)));
        writeRam(state, host, offset, 0x00);
        grid.setCells(kColMnemonic, row, decoding ? kNopLabel : "");
        grid.setCells(kColPC, row, "");
    }
}

}  // namespace standsim
