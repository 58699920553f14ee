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
#include "file_dialogs.h"
#include "file_store.h"
#include "message_service.h"
#include "qt_handoff.h"

#include <QAction>
#include <QApplication>
#include <QTest>
#include <QTimer>
#include <QToolButton>

#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <functional>
#include <initializer_list>

namespace standsim::testing {

// A folder of the test run for everything a window writes: nothing of the user's own is read
// or written.
inline const std::string& testFolder() {
    static const std::string folder = [] {
        char name[] = "/tmp/standsim-window-tests-XXXXXX";
        const std::string made = mkdtemp(name) ? name : "/tmp";
        setenv("XDG_RUNTIME_DIR", made.c_str(), 1);
        setenv("XDG_CONFIG_HOME", made.c_str(), 1);
        return made;
    }();
    return folder;
}

inline QApplication& application() {
    static int argc = 1;
    static char arg0[] = "standsim_window_tests";
    static char* argv[] = {arg0, nullptr};
    static QApplication* app = (testFolder(), new QApplication(argc, argv));
    return *app;
}

// The window's services: scripted boxes and file dialogs, recorded help, the real hand-off and
// files, and a settings file of the test's own that starts missing (every setting at its
// default).
struct TestServices {
    TestServices() {
        application();
        const auto* test = ::testing::UnitTest::GetInstance()->current_test_info();
        settingsPath = testFolder() + "/" + (test ? test->test_suite_name() : "suite") + "." +
                       (test ? test->name() : "test") + ".ini";
        std::remove(settingsPath.c_str());
    }
    WindowServices window() { return {messages, help, handoff, dialogs, files, settingsPath}; }

    platform::ScriptedMessages messages;
    platform::RecordedHelp help;
    platform::QtHandoff handoff{platform::QtHandoff::forFreeRuns()};
    platform::ScriptedFileDialogs dialogs;
    platform::PosixFiles files;
    std::string settingsPath;
};

class WindowTest : public ::testing::Test {
protected:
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
    // Processes events until `done` holds or two seconds have passed; returns whether it holds.
    static bool eventually(const std::function<bool()>& done) {
        QDeadlineTimer deadline(2000);
        while (!done() && !deadline.hasExpired())
            QApplication::processEvents(QEventLoop::AllEvents, 10);
        return done();
    }
    // Calls `press` once in each of the next `count` bus-cycle waits of a machine-cycle run.
    void inEachWait(int count, std::function<void()> press) {
        auto* poll = new QTimer(&window());
        QObject::connect(poll, &QTimer::timeout, poll, [this, poll, count, press]() mutable {
            const bool waiting =
                window().runs().instructionRunning() && state().CycleMode && !state().CycleNext;
            if (!waiting) return;
            press();
            if (--count == 0) poll->deleteLater();
        });
        poll->start(5);
    }
    void waitForRunEnd(int maxMs = 5000) {
        QDeadlineTimer deadline(maxMs);
        while (window().runs().runActive() && !deadline.hasExpired())
            QApplication::processEvents(QEventLoop::AllEvents, 10);
        ASSERT_FALSE(window().runs().runActive()) << "the run did not end";
        window().runs().waitForThreads();
    }

    TestServices services;
    platform::ScriptedMessages& messages = services.messages;
    platform::RecordedHelp& help = services.help;
    StandApp stand{services.window()};
};

}  // namespace standsim::testing
