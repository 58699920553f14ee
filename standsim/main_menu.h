#pragma once
// The main window's menu bar: every menu and item with its caption, shortcut, separators, tick
// and start state. Each item is a QAction whose objectName is the item's name ("Run2",
// "StepCom1", ...); the window finds them by name and connects its handlers.
//
//   buildMainMenu(*menuBar());
//   menuBar()->findChild<QAction*>("Run2")->isEnabled();   // false until a program exists
//
// Not here: what the items do (main_window.cpp) and the recent-file items under "Открыть &вновь",
// which the settings add.

class QMenuBar;

namespace standsim {

void buildMainMenu(QMenuBar& bar);

}  // namespace standsim
