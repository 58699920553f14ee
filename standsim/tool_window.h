#pragma once
// The stand's tool windows (registers, stack, RAM, ports): a window that stays above the main
// window, is created once at start-up and only hides when the user closes it.
//
//   class TLForm6 : public ToolWindow { ... };
//   TLForm6 stack{..., &mainWindow};               // objectName "LForm6", caption "Стек"
//   connect(&stack, &ToolWindow::closed, ...);      // the "close all" rule of the main window
//
// The windows neither keep the program alive nor end it: the main window's close ends it.

#include "tool_layout.h"

#include <QWidget>

class QFont;

namespace standsim {

class ToolWindow : public QWidget {
    Q_OBJECT
public:
    // `main` is the main window, which the tool window stays above and which releases it.
    ToolWindow(QWidget* main, const char* objectName, const QString& caption, int helpContext);

Q_SIGNALS:
    // The user closed the window; it is hidden now.
    void closed();

protected:
    void closeEvent(QCloseEvent* event) override;
};

// The main window's frame that the tool windows are placed against: its size, its top and the
// heights of its tool bar ("ToolBar", 0 while hidden) and status bar ("StatusBar1"). Before the
// main window is first shown, which it is maximized, its size is the screen's available area.
MainWindowFrame mainWindowFrame(const QWidget& main);

// The font of the stand's windows and controls: "MS Sans Serif" of 8 points, 11 pixels, or the
// system's sans-serif face where that family is missing.
QFont standFont();

}  // namespace standsim
