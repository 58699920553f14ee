// Boxes shown through the Qt service: texts as given, answers from the button pressed, and boxes
// asked for by a worker thread shown on the GUI thread while the worker waits.

#include "qt_message_service.h"

#include "message_hook.h"
#include "qt_test_support.h"

#include <QApplication>
#include <QMessageBox>
#include <QPushButton>
#include <QTimer>

#include <gtest/gtest.h>

#include <atomic>
#include <thread>

namespace {

using platform::testing::app;

// Presses `button` on the first message box that appears, remembering its texts.
struct BoxPresser {
    QString text, caption;
    // Starts true so that a false value shows that a box was really seen.
    bool modal = true;
    // Must be called before the box is shown, because showing it blocks; the timer then fires in
    // the box's own event loop. If no visible box is found, it sets itself up again and looks 20
    // ms later. The timer holds this object's address, so the object must live until the press.
    void pressWhenShown(QMessageBox::StandardButton button) {
        QTimer::singleShot(20, [this, button] {
            for (QWidget* w : QApplication::topLevelWidgets()) {
                auto* box = qobject_cast<QMessageBox*>(w);
                if (!box || !box->isVisible()) continue;
                // The texts are read before the click, which ends the box.
                text = box->text();
                caption = box->windowTitle();
                modal = box->windowModality() != Qt::NonModal;
                box->button(button)->click();
                return;
            }
            pressWhenShown(button);
        });
    }
};

TEST(QtMessageService, ShowsPlainTextAndReturnsThePressedButton) {
    app();
    platform::QtMessageService boxes;
    BoxPresser presser;
    presser.pressWhenShown(QMessageBox::No);
    const auto answer =
        boxes.show({"     Первая\r\nвторая", "Вопрос", platform::MessageIcon::Question,
                    platform::MessageButtons::YesNoCancel});
    EXPECT_EQ(answer, platform::MessageAnswer::No);
    // The CR LF pair arrives as a single line feed, while the leading spaces are kept.
    EXPECT_EQ(presser.text, QString::fromUtf8("     Первая\nвторая"));
    EXPECT_EQ(presser.caption, QString::fromUtf8("Вопрос"));
    EXPECT_FALSE(presser.modal);  // no owner: the program's windows stay usable
}

// The GUI thread must keep processing events until done is set, or the box could not appear and
// the worker would wait for ever. answer is a plain int, read after the join.
TEST(QtMessageService, WorkerThreadWaitsForTheBoxOnTheGuiThread) {
    app();
    platform::QtMessageService boxes;
    platform::installProgramMessageService(&boxes);
    BoxPresser presser;
    presser.pressWhenShown(QMessageBox::Ok);
    int answer = -1;
    std::atomic<bool> done{false};
    std::thread worker([&] {
        answer = trainset_show_message("Неверный код команды", "ОШИБКА",
                                       static_cast<int>(platform::MessageIcon::None),
                                       static_cast<int>(platform::MessageButtons::Ok));
        done = true;
    });
    while (!done) QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents, 10);
    worker.join();
    // Takes the service out again before boxes goes out of scope, so the program is not left with
    // a pointer to a dead object.
    platform::installProgramMessageService(nullptr);
    EXPECT_EQ(answer, static_cast<int>(platform::MessageAnswer::Ok));
    EXPECT_EQ(presser.caption, QString::fromUtf8("ОШИБКА"));
}

// Nothing here presses a button, so the call must return by itself; for a Yes/No box the answer is
// No.
TEST(QtMessageService, HookWithoutServiceAnswersAsClosed) {
    platform::installProgramMessageService(nullptr);
    EXPECT_EQ(trainset_show_message("x", "y", 0, static_cast<int>(platform::MessageButtons::YesNo)),
              static_cast<int>(platform::MessageAnswer::No));
}

}  // namespace
