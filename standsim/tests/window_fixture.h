#pragma once
// The real stand started offscreen with scripted message boxes and recorded help, driven by
// object names as a user would: keys into the focused widget, clicks on buttons and cells.
//
//   typeBytes(0x0800, {"3e", "05", "76"});   // MVI A,05h; HLT, typed into the grid
//   click("SBttnRun");
//   waitForRunEnd();
//   EXPECT_EQ(state().RegA, 0x05);
//
// A machine-cycle run waits inside an instruction for the next event, so a press meant for that
// wait is scheduled before (later(...)), not made after it.

#include "main_window.h"
#include "model_state.h"
#include "program_grid_view.h"
#include "startup.h"

#include "desktop_services.h"
#include "message_service.h"
#include "qt_handoff.h"

#include <QAction>
#include <QApplication>
#include <QTest>
#include <QTimer>
#include <QToolButton>

#include <gtest/gtest.h>

#include <cstdlib>
#include <functional>
#include <initializer_list>

namespace standsim::testing {

inline QApplication& application() {
    static int argc = 1;
    static char arg0[] = "standsim_window_tests";
    static char* argv[] = {arg0, nullptr};
    static QApplication* app = [] {
        // Nothing of the user's own: settings and lock files in a folder of the test run.
        static char folder[] = "/tmp/standsim-window-tests-XXXXXX";
        if (mkdtemp(folder)) {
            setenv("XDG_RUNTIME_DIR", folder, 1);
            setenv("XDG_CONFIG_HOME", folder, 1);
            setenv("TRAINSET_CONFIG", (std::string(folder) + "/Trainset.ini").c_str(), 1);
        }
        return new QApplication(argc, argv);
    }();
    return *app;
}

class WindowTest : public ::testing::Test {
protected:
    WindowTest() : m_init((application(), 0)) {}

    void SetUp() override {
        stand.start();
        window().activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&window()));
    }
    void TearDown() override {
        window().runs().waitForThreads();
        window().hide();
    }

    TLForm1& window() { return stand.mainWindow(); }
    ModelState& state() { return stand.state(); }
    ProgramGridView* grid() { return window().findChild<ProgramGridView*>("SGrd"); }
    QAction* action(const char* name) { return window().findChild<QAction*>(name); }
    QToolButton* button(const char* name) { return window().findChild<QToolButton*>(name); }
    QWidget* widget(const char* name) { return window().findChild<QWidget*>(name); }
    bool enabled(const char* name) {
        if (QAction* a = action(name)) return a->isEnabled();
        return button(name)->isEnabled();
    }

    QWidget* focused() {
        return QApplication::focusWidget() ? QApplication::focusWidget() : grid();
    }
    // Types `text` into the byte cell of `row` and leaves the cell with `leave`.
    void typeInto(int row, const char* text, Qt::Key leave = Qt::Key_Return) {
        grid()->setFocus();
        grid()->setCurrentIndex(grid()->model()->index(row, kColCode));
        for (const char* c = text; *c; ++c) QTest::keyClick(focused(), *c);
        QTest::keyClick(focused(), leave);
        QApplication::processEvents();
    }
    void typeBytes(std::uint16_t address, std::initializer_list<const char*> bytes) {
        for (const char* b : bytes) typeInto(gridRow(address++), b);
    }
    std::string cell(int column, int row) { return window().grid().Cells(column, row); }
    std::uint8_t ramAt(std::uint16_t address) { return state().Ram.read(ramIndex(address)); }

    void click(const char* name) { button(name)->click(); }
    // Runs `event` from within the event loop after `ms`, e.g. inside a bus-cycle wait.
    void later(int ms, std::function<void()> event) { QTimer::singleShot(ms, &window(), event); }
    void waitForRunEnd(int maxMs = 5000) {
        QDeadlineTimer deadline(maxMs);
        while (window().runs().runActive() && !deadline.hasExpired())
            QApplication::processEvents(QEventLoop::AllEvents, 10);
        ASSERT_FALSE(window().runs().runActive()) << "the run did not end";
        window().runs().waitForThreads();
    }

    int m_init;
    platform::ScriptedMessages messages;
    platform::RecordedHelp help;
    platform::QtHandoff handoff;
    StandApp stand{{messages, help, handoff}};
};

}  // namespace standsim::testing
