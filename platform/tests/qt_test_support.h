#pragma once
// What the Qt side's window tests share: the one application object, made on first use, and a
// way to act in a dialog once it is shown (a modal dialog runs its own event loop).
//
//   whenShown<QMessageBox>([](QMessageBox* box) { box->button(QMessageBox::Ok)->click(); });
//   boxes.show(message);   // returns once the box above is closed

#include <QApplication>
#include <QTimer>
#include <QWidget>

#include <functional>

namespace platform::testing {

inline QApplication& app() {
    static int argc = 1;
    static char name[] = "platform_qt_tests";
    static char* argv[] = {name, nullptr};
    static QApplication* instance = new QApplication(argc, argv);
    return *instance;
}

// Calls `act` on the first visible top-level widget of type T, once one appears.
template <typename T>
void whenShown(std::function<void(T*)> act) {
    QTimer::singleShot(10, [act] {
        for (QWidget* w : QApplication::topLevelWidgets()) {
            if (auto* found = qobject_cast<T*>(w); found && found->isVisible()) {
                act(found);
                return;
            }
        }
        whenShown<T>(act);
    });
}

}  // namespace platform::testing
