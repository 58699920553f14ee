#pragma once
// The stand's tool windows (registers, stack, RAM, ports): a window that stays above the main
// window, is created once at start-up and only hides when the user closes it.
//
//   class TLForm6 : public ToolWindow { ... };
//   TLForm6 stack{..., &mainWindow};               // objectName "LForm6", caption "Стек"
//   connect(&stack, &ToolWindow::closed, ...);      // the "close all" rule of the main window
//
// The windows neither keep the program alive nor end it: the main window's close ends it. Their
// places are their frames' (window_frame.h): a window placed before its first show takes its
// place again once the window manager has framed it, unless the user has moved it meanwhile.

#include "tool_layout.h"

#include <QPoint>
#include <QWidget>

#include <optional>

class QFont;

namespace standsim {

class ToolWindow : public QWidget {
    Q_OBJECT
public:
    // `main` is the main window, which the tool window stays above and which releases it.
    ToolWindow(QWidget* main, const char* objectName, const QString& caption, int helpContext);

    // Places the window by its frame: the frame's top left at outer's and, for placeFrame, the
    // frame outer's size (placeFrameAt keeps the window's own size).
    void placeFrame(const WindowRect& outer);
    void placeFrameAt(int left, int top);
    // The frame still stands where it was last placed (the user has not moved the window since)
    // and can take a place again: the window is hidden, or the window manager has framed it. A
    // window on the screen whose frame is not known yet would have its client area put where its
    // frame belongs; its frameChanged comes later.
    bool followsItsPlace() const;

Q_SIGNALS:
    // The user closed the window; it is hidden now.
    void closed();
    // The window manager framed the window (after its first show) or changed its frame: a place
    // given before is due again.
    void frameChanged();

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    std::optional<QPoint> m_placedAt;
};

// The main window's frame that the tool windows are placed against: its place and size and the
// heights of its tool bar ("ToolBar", 0 while hidden) and status bar ("StatusBar1"). Before the
// main window is first shown its frame is the screen's available area, which it fills.
MainWindowFrame mainWindowFrame(const QWidget& main);

// A window's outer size: its client size with the frame it has now.
WindowSize outerSizeOf(const QWidget& window);

// The font of the stand's windows and controls: "MS Sans Serif" of 8 points, 11 pixels, or the
// system's sans-serif face where that family is missing.
QFont standFont();

}  // namespace standsim
