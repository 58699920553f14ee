#pragma once
// Dialog 100 offscreen over the real orbel.so, for the dialog tests: the application made on
// first use, scripted boxes and choosers, and helpers to wait for the event loop and to act in a
// dialog once it is shown (a modal dialog runs its own loop).
//
//   TEST_F(Dialog, ...) { whenShown<QDialog>("600", [&](QDialog* d) { ... });
//   action(231)->trigger(); }

#include "emulator.h"
#include "main_dialog.h"
#include "qt_message_service.h"
#include "test_support.h"

#include <QAction>
#include <QApplication>
#include <QLabel>
#include <QPushButton>
#include <QScrollBar>
#include <QTableWidget>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

#include <chrono>
#include <functional>
#include <memory>

namespace emulator::testing {

inline int argc = 1;
inline char arg0[] = "emulator_gui_tests";
inline char* argv[] = {arg0, nullptr};

inline QApplication& app() {
    static QApplication* instance = new QApplication(argc, argv);
    return *instance;
}

inline QString text(const char* utf8) { return QString::fromUtf8(utf8); }

// Processes window events until `done` holds; false after a few seconds.
inline bool waitUntil(const std::function<bool()>& done) {
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
    while (!done()) {
        if (std::chrono::steady_clock::now() > deadline) return false;
        QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
    }
    return true;
}

// Calls `act` once a visible top-level widget named `name` of type T appears.
template <typename T>
void whenShown(const QString& name, std::function<void(T*)> act) {
    QTimer::singleShot(5, [name, act] {
        for (QWidget* w : QApplication::topLevelWidgets())
            if (auto* found = qobject_cast<T*>(w);
                found && found->isVisible() && (name.isEmpty() || found->objectName() == name)) {
                act(found);
                return;
            }
        whenShown<T>(name, act);
    });
}

struct Dialog : ::testing::Test {
    platform::ScriptedMessages messages;
    platform::ScriptedFileDialogs files;
    platform::PosixFiles fileStore;
    platform::RecordedHelp help;
    platform::RecordedLinks links;
    Emulator emulator;
    std::unique_ptr<MainDialog> dialog;
    testing::TempFolder folder;

    void SetUp() override {
        app();
        platform::installProgramMessageService(&messages);  // orbel's boxes
        ASSERT_TRUE(emulator.initEmulator(testing::orbelPath(), messages));
        dialog = std::make_unique<MainDialog>(
            emulator, DialogServices{messages, files, fileStore, help, links},
            testing::programPath());
        dialog->show();
    }
    void TearDown() override {
        dialog.reset();
        platform::installProgramMessageService(nullptr);
        emulator.freeEmulator(messages);
    }

    CpuState& state() { return emulator.cpuState(); }
    void load(std::uint16_t address, std::initializer_list<std::uint8_t> bytes) {
        for (std::uint8_t b : bytes) state().memory[address++] = b;
    }
    QString value(int id) { return dialog->findChild<QLabel*>(QString::number(id))->text(); }
    QPushButton* button(int id) { return dialog->findChild<QPushButton*>(QString::number(id)); }
    QAction* action(int id) { return dialog->findChild<QAction*>(QString::number(id)); }
    void click(int id) { QTest::mouseClick(button(id), Qt::LeftButton); }
    QTableWidget* memoryView() {
        return dialog->findChild<QTableWidget*>(QString::number(ids::kMemoryView));
    }
    QScrollBar* memoryScroll() {
        return dialog->findChild<QScrollBar*>(QString::number(ids::kMemoryScroll));
    }
    bool runControlsEnabled() {
        return button(ids::kRun)->isEnabled() && button(ids::kStep)->isEnabled() &&
               action(ids::kRun)->isEnabled() && action(ids::kStep)->isEnabled() &&
               action(ids::kLoadDump)->isEnabled();
    }
    bool waitForStop() {
        return waitUntil([&] { return !dialog->shell().isRunning(); });
    }
};

}  // namespace emulator::testing
