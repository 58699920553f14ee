#pragma once
// TLForm6, the tool window "Стек": one row per RAM cell from the top of memory (0BB0h)
// down to 0800h, with the "SP >" marker on the row of the stack pointer. SetSP is the refresh
// that the rest of the program calls after every change of RegSP; it also labels the stack rows
// of the program grid.
//
//   auto* stack = new TLForm6(state, programGrid, &mainWindow, *registers);   // "LForm6"
//   stack->SetSP();                          // the marker to RegSP, "Стек" labels in SGrd
//   connect(stack, &TLForm6::editRequested, cellEditor, &TFrmDataEdit1::edit);
//
// The marker cannot be moved by hand: a click in its column brings the selection back to the
// value cell of the stack pointer's row. A double click on a value cell, or Enter, asks for the
// RAM cell editor on that address.

#include "ram_grids.h"
#include "tool_window.h"

namespace standsim {

struct ModelState;
class ProgramGrid;
class RamGridModel;
class RamGridView;

class TLForm6 : public ToolWindow {
    Q_OBJECT
public:
    // Placed just left of the registers window `registers`, at its top.
    TLForm6(const ModelState& state, ProgramGrid& programGrid, QWidget* main,
            const QWidget& registers);

    void SetSP();
    // ShowMemCell: the value cell of RAM offset `offset` shows its byte anew.
    void showMemCell(int offset);
    // The grid gives up the place the user put it in during a run and shows the SP row.
    void followProgram();

    const StackGrid& cells() const { return m_cells; }

Q_SIGNALS:
    // Open the RAM cell editor on this RAM offset (EditAdr).
    void editRequested(int offset);

private:
    void backToTheMarker();
    void released(int column, int row);
    void doubleClicked();

    const ModelState& m_state;
    ProgramGrid& m_programGrid;
    StackGrid m_cells;
    RamGridModel* m_model = nullptr;
    RamGridView* m_view = nullptr;
    int m_lastReleaseColumn = -1;  // MouseCol of the last release in the grid
};

}  // namespace standsim
