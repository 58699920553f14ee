#pragma once
// The RAM cell editor's state and commands (TFrmDataEdit1): one cell at a time, written with
// "Зап.+Увел." and walked with "Вперед" and "Назад". The dialog is a thin view over this.
//
//   RamCellEdit edit;
//   edit.EditAdr = 944;             // the caller's cell, 0BB0h
//   edit.open(state);               // EditValue: the cell's byte; nothing written yet
//   edit.typed("3e");               // a valid byte: EditValue 3Eh
//   edit.save(state, host);         // RAM 0BB0h := 3Eh, shown; stays on the last cell
//   edit.close(state, host, grid);  // a cell was written: the PC marker is placed anew
//
// Any address from 0800h to 0BB0h can be written, the stack area included. An invalid typed
// value is never written: save writes the last valid one.

#include <cstdint>
#include <string>
#include <string_view>

namespace standsim {

struct ModelState;
struct StandHost;
class ProgramGrid;

class RamCellEdit {
public:
    int EditAdr = 0;             // RAM offset 0..944 of the cell; address 0800h + EditAdr
    std::uint8_t EditValue = 0;  // what "Зап.+Увел." writes
    bool EditSaved = false;      // a cell was written since the dialog opened

    // Opening: EditValue takes the cell's byte and nothing is written yet. An offset outside
    // 0..944 is taken as the nearest cell.
    void open(const ModelState& state);

    // L2: the four digits of the address; L4 and DataEdit1: the two digits of the cell's byte.
    std::string addressText() const;
    std::string valueText(const ModelState& state) const;

    // DataEdit1's text changed: a valid byte becomes EditValue; anything else leaves it.
    void typed(std::string_view text);
    // The spin button: EditValue steps by one modulo 256.
    void spin(bool up);
    // "Вперед" and "Назад": the next or previous cell, none past 0BB0h or before 0800h; EditValue
    // follows the new cell's byte. Return whether the address moved.
    bool forward(const ModelState& state);
    bool back(const ModelState& state);
    // "Зап.+Увел.": the cell takes EditValue (the program is changed), every grid shows it, and
    // the editor moves on to the next cell. Returns the offset written.
    int save(ModelState& state, StandHost& host);
    // "Закрыть": after a write the "PC>" marker is cleared and placed anew without scrolling,
    // which re-annotates the mnemonic column from the program counter.
    void close(const ModelState& state, StandHost& host, ProgramGrid& grid) const;
};

}  // namespace standsim
