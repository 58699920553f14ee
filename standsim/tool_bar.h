#pragma once
// The main window's tool bar: fourteen flat buttons with their hints and start states, in
// groups, then the progress gauge Proc1 (shown only while an assembly or a disassembly works)
// and the label LabTB1. Every button is a QToolButton named as in the stand ("SBttnRun", ...);
// the window connects their clicks by name.
//
//   buildToolBar(*toolBar);
//   toolBar->findChild<QToolButton*>("SBttnStop")->isEnabled();   // false: no run yet

class QToolBar;

namespace standsim {

void buildToolBar(QToolBar& bar);

}  // namespace standsim
