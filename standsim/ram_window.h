#pragma once
// TLForm4, the tool window "ОЗУ стенда": the stand's RAM as a table of 16 cells a row, with the
// addresses in the fixed first column and the low address digit in the fixed first row.
//
//   auto* ram = new TLForm4(state, &mainWindow, *registers);   // "LForm4"
//   ram->showMemCell(offset);       // ShowMemCell: the cell shows its byte anew
//   connect(ram, &TLForm4::editRequested, cellEditor, &TFrmDataEdit1::edit);
//
// A double click or Enter asks for the RAM cell editor on the current cell; on an empty cell of
// the last row (past 0BB0h) it selects the 0BB0h cell instead.

#include "ram_grids.h"
#include "tool_window.h"

namespace standsim {

struct ModelState;
class RamGridModel;
class RamGridView;

class TLForm4 : public ToolWindow {
    Q_OBJECT
public:
    // Placed under the registers and stack windows, or beside them when the main window is low.
    TLForm4(const ModelState& state, QWidget* main, const QWidget& registers);

    void showMemCell(int offset);

Q_SIGNALS:
    // Open the RAM cell editor on this RAM offset (EditAdr).
    void editRequested(int offset);

private:
    void activateCurrent();

    RamGridModel* m_model = nullptr;
    RamGridView* m_view = nullptr;
};

}  // namespace standsim
