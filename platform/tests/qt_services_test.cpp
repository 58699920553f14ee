// The Qt side of the platform services: the hand-off to the GUI thread, the file dialogs and the
// dialog-unit conversion.

#include "dialog_units.h"
#include "qt_file_dialogs.h"
#include "qt_handoff.h"
#include "qt_test_support.h"

#include <QApplication>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QFileDialog>
#include <QFileSystemModel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QTemporaryDir>
#include <QThread>
#include <QTimer>

#include <gtest/gtest.h>

#include <atomic>
#include <fstream>
#include <functional>
#include <string>
#include <thread>
#include <vector>

namespace {

using platform::testing::app;
using platform::testing::whenShown;

// first starts false and second true, so each expected answer must come from call. finished goes
// to 1 and then 2, which lets each loop wait for its own worker. The second task would reset ranOn
// to null, so finding the GUI thread still there shows that it was dropped.
TEST(QtHandoff, RunsWorkerTasksOnTheGuiThreadAndDropsClosedRuns) {
    app();
    platform::QtHandoff handoff;
    const auto run = handoff.openRun();
    QThread* ranOn = nullptr;
    std::atomic<int> finished{0};
    bool first = false, second = true;
    std::thread worker([&] {
        first = handoff.call(run, [&] { ranOn = QThread::currentThread(); });
        ++finished;
    });
    while (finished == 0) handoff.deliverPending();
    worker.join();
    EXPECT_TRUE(first);
    EXPECT_EQ(ranOn, app().thread());

    handoff.closeRun();
    std::thread late([&] {
        second = handoff.call(run, [&] { ranOn = nullptr; });
        ++finished;
    });
    while (finished == 1) handoff.deliverPending();
    late.join();
    EXPECT_FALSE(second);
    EXPECT_EQ(ranOn, app().thread());
}

// No event loop runs and nothing is delivered here, so the task must run inside call itself;
// waiting for a delivery would block the thread that has to make it.
TEST(QtHandoff, ACallFromTheGuiThreadRunsAtOnce) {
    app();
    platform::QtHandoff handoff;
    const auto run = handoff.openRun();
    bool ran = false;
    EXPECT_TRUE(handoff.call(run, [&] { ran = true; }));
    EXPECT_TRUE(ran);
    // What the task asks to run outside the tasks runs as the call returns.
    std::vector<std::string> order;
    handoff.call(run, [&] {
        handoff.outsideTasks([&] { order.push_back("outside"); });
        order.push_back("task");
    });
    EXPECT_EQ(order, (std::vector<std::string>{"task", "outside"}));
}

// A width is scaled by a quarter and a height by an eighth of the font's base units, which come
// out as 6 by 13 for the first font and 7 by 16 for the second. So 196 gives 196*6/4 = 294 and 14
// gives 14*13/8 = 22.75, rounded to 23; halves go up, as 13.5 to 14. Sizes are rounded apart from
// positions: in the third case the height 76 gives 124, although the rounded edges, 202 and 325,
// lie 123 apart.
TEST(DialogUnits, ConvertWithTheFontsBaseUnits) {
    struct Case {
        platform::DialogFont font;
        int x, y, w, h;
        QRect pixels;
    };
    const Case cases[] = {
        {platform::kMsSansSerif8, 0, 0, 400, 208, {0, 0, 600, 338}},
        {platform::kMsSansSerif8, 196, 104, 32, 14, {294, 169, 48, 23}},
        {platform::kMsSansSerif8, 376, 124, 9, 76, {564, 202, 14, 124}},
        {platform::kMsSansSerif10, 47, 54, 150, 100, {82, 108, 263, 200}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.x);
        EXPECT_EQ(platform::dialogRect(c.font, c.x, c.y, c.w, c.h), c.pixels);
    }
    EXPECT_EQ(platform::dialogFont(platform::kMsSansSerif8).pixelSize(), 11);
}

// GoogleTest builds a new fixture for each test, so the folder starts empty and changes to request
// do not reach the next test.
struct FileDialogs : ::testing::Test {
    QTemporaryDir folder;
    platform::QtFileDialogs dialogs;
    platform::FileDialogRequest request;

    void SetUp() override {
        app();
        request.caption = "Save file";
        request.filters = {{"orbel Dump (*.bin)", "*.bin"}, {"All Files (*.*)", "*.*"}};
        request.folder = folder.path().toStdString();
    }
    std::string file(const char* name) { return folder.filePath(name).toStdString(); }
};

TEST_F(FileDialogs, OpenListsThePatternsNamesAndGivesTheChosenFile) {
    // The name has no dot, so a literal reading of *.* would leave it out of the list.
    std::ofstream(file("prog")) << "x";
    request.caption = "Open file";
    QStringList shownFilters, listedPatterns;
    QString caption;
    whenShown<QFileDialog>([&](QFileDialog* dialog) {
        caption = dialog->windowTitle();
        shownFilters = dialog->nameFilters();
        // As the user picks it from the list of filters.
        auto* types = dialog->findChild<QComboBox*>("fileTypeCombo");
        types->setCurrentIndex(1);
        emit types->activated(1);
        emit types->textActivated(types->currentText());
        // Read from the file model, which holds the patterns really applied; the combo box shows
        // the filter's text, where *.* is unchanged.
        listedPatterns = dialog->findChild<QFileSystemModel*>()->nameFilters();
        dialog->selectFile(folder.filePath("prog"));
        QMetaObject::invokeMethod(dialog, "accept");
    });
    // Blocks until the function set up above has accepted the dialog, so the captured values are
    // ready for the checks below.
    EXPECT_EQ(dialogs.chooseOpenFile(request), file("prog"));
    EXPECT_EQ(caption, "Open file");
    EXPECT_EQ(shownFilters, QStringList({"orbel Dump (*.bin)", "All Files (*.*)"}));
    EXPECT_EQ(listedPatterns, QStringList{"*"});  // names without a dot are listed too
}

// Rejecting the dialog gives nullopt, not an empty path.
TEST_F(FileDialogs, CancelGivesNothing) {
    whenShown<QFileDialog>([](QFileDialog* dialog) { dialog->reject(); });
    EXPECT_EQ(dialogs.chooseOpenFile(request), std::nullopt);
}

// Both questions are switched on, and the file's presence decides which one is asked. Yes gives
// the path in either case. No returns to the dialog, which must then be rejected for
// chooseSaveFile to return at all, so its result is nullopt.
TEST_F(FileDialogs, SaveAsksBeforeCreatingAndBeforeReplacing) {
    request.confirmCreate = true;
    request.confirmReplace = true;
    struct Case {
        bool exists;
        QMessageBox::StandardButton answer;
        // A part of the question's text that tells the two questions apart.
        const char* askedAbout;
    };
    const Case cases[] = {
        {false, QMessageBox::Yes, "не существует"},
        {true, QMessageBox::Yes, "уже существует"},
        {true, QMessageBox::No, "уже существует"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.askedAbout);
        const std::string path = file("dump.bin");
        // Each case starts without the file, whatever the one before left; removing a missing file
        // is no error.
        std::filesystem::remove(path);
        if (c.exists) std::ofstream(path) << "x";
        QString question;
        whenShown<QFileDialog>([&](QFileDialog* dialog) {
            dialog->findChild<QLineEdit*>("fileNameEdit")->setText("dump.bin");  // as typed
            // Set up before accept, which brings up the question. dialog is captured by value
            // because it is a parameter of the outer function and may be gone when the inner one
            // runs.
            whenShown<QMessageBox>([&, dialog](QMessageBox* box) {
                question = box->text();
                box->button(c.answer)->click();
                if (c.answer == QMessageBox::No) {
                    // "No" goes back to the dialog, which is still open.
                    EXPECT_TRUE(dialog->isVisible());
                    // Put off to a later turn of the event loop, so that the click is dealt with
                    // and the question closed before the dialog is rejected.
                    QTimer::singleShot(0, dialog, &QFileDialog::reject);
                }
            });
            QMetaObject::invokeMethod(dialog, "accept");
        });
        const auto chosen = dialogs.chooseSaveFile(request);
        // Also fails if no question was asked, since question is then still empty.
        EXPECT_TRUE(question.contains(QString::fromUtf8(c.askedAbout))) << question.toStdString();
        if (c.answer == QMessageBox::Yes)
            EXPECT_EQ(chosen, path);
        else
            EXPECT_EQ(chosen, std::nullopt);
    }
}

}  // namespace
