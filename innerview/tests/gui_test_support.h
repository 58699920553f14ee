// Helpers for the window tests: one application object, created on first use, and the user's
// way from the main window to a demonstration.
#pragma once

#include <gtest/gtest.h>

#include "diagram_window.h"
#include "chooser_window.h"
#include "main_window.h"
#include "window_flow.h"

#include <QApplication>
#include <QPushButton>
#include <QTableView>
#include <QTest>
#include <QTimer>

namespace innerview::testing {

inline void ensureApplication() {
    static int argc = 1;
    static char name[] = "innerview_ui_tests";
    static char* argv[] = {name, nullptr};
    if (!QApplication::instance()) new QApplication(argc, argv);
}

// A base of every window test fixture, so that the application exists before its members.
struct WithApplication : ::testing::Test {
    WithApplication() { ensureApplication(); }
};

template <class T = QWidget>
T* child(QWidget& window, const char* name) {
    T* w = window.findChild<T*>(QString::fromLatin1(name));
    if (!w) ADD_FAILURE() << "no control " << name << " in " << window.objectName().toStdString();
    return w;
}

inline void click(QWidget& window, const char* button) {
    if (auto* b = child<QPushButton>(window, button)) b->click();
}

// A click on a grid cell, as the mouse gives it.
inline void clickCell(TForm3& chooser, int row, int column, bool twice = false) {
    auto* grid = child<QTableView>(chooser, "ComGrid");
    const QPoint at = grid->visualRect(grid->model()->index(row, column)).center();
    QTest::mouseClick(grid->viewport(), Qt::LeftButton, {}, at);
    // The second press of a double click arrives as the double-click event.
    if (twice) QTest::mouseDClick(grid->viewport(), Qt::LeftButton, {}, at);
}

// Lets the window's one-shot reset after its activation go by.
inline void settle(TEmulForm& diagram) {
    auto* timer = diagram.findChild<QTimer*>(QStringLiteral("Timer1"));
    ASSERT_NE(timer, nullptr);
    QTRY_VERIFY(!timer->isActive());
}

// From the main window through the chooser to the demonstration of one opcode.
inline void openDemonstration(WindowFlow& flow, int opcode) {
    flow.start();
    click(flow.mainWindow(), "BitBtn1");
    clickCell(flow.chooser(), opcode / 16, opcode % 16);
    click(flow.chooser(), "BitBtn1");
    settle(flow.diagram());
}

}  // namespace innerview::testing
