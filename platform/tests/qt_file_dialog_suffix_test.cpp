// The save dialog's default extension: a name typed without one gets the selected filter's own
// extension, or the request's default for a filter of many kinds; a typed extension is kept.

#include "qt_file_dialogs.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QComboBox>
#include <QFileDialog>
#include <QLineEdit>
#include <QTemporaryDir>
#include <QTimer>

#include <functional>

namespace {

// Drives a real save dialog from a timer. chooseSaveFile does not return until the dialog is
// closed, so whenDialogShown has to be called first; its action then picks a filter, types a name
// and accepts. The argument variables have static storage because QApplication keeps referring to
// them for as long as it lives.
int argc = 1;
char arg0[] = "qt_file_dialog_suffix_test";
char* argv[] = {arg0, nullptr};

QApplication& app() {
    static QApplication* instance = new QApplication(argc, argv);
    return *instance;
}

// Calls `act` on the file dialog once it is shown.
void whenDialogShown(std::function<void(QFileDialog*)> act) {
    // The action is copied into the lambda, which runs after this function has returned. While no
    // dialog is visible, each timer starts the next one.
    QTimer::singleShot(10, [act] {
        for (QWidget* w : QApplication::topLevelWidgets()) {
            if (auto* dialog = qobject_cast<QFileDialog*>(w); dialog && dialog->isVisible()) {
                act(dialog);
                return;
            }
        }
        whenDialogShown(act);
    });
}

TEST(SaveDialogSuffix, FollowsTheSelectedFilterElseTheDefault) {
    app();
    QTemporaryDir folder;
    platform::QtFileDialogs dialogs;
    platform::FileDialogRequest request;
    request.filters = {{"Code (*.cod)", "*.cod"}, {"Text (*.asm)", "*.asm"}, {"All (*.*)", "*.*"}};
    request.folder = folder.path().toStdString();
    request.defaultSuffix = "asm";
    const struct {
        int filter;
        const char* typed;
        const char* chosen;
    } cases[] = {
        {0, "prog", "prog.cod"},
        {1, "prog", "prog.asm"},
        {2, "prog", "prog.asm"},
        {0, "prog.txt", "prog.txt"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.typed);
        whenDialogShown([&](QFileDialog* dialog) {
            // These are the object names inside Qt's own dialog; a native dialog has no such
            // children and findChild would return null.
            auto* types = dialog->findChild<QComboBox*>("fileTypeCombo");
            types->setCurrentIndex(c.filter);
            // Setting the index does not emit the signals of a user's choice, so they are emitted
            // here.
            emit types->activated(c.filter);
            emit types->textActivated(types->currentText());
            dialog->findChild<QLineEdit*>("fileNameEdit")->setText(c.typed);
            // accept is protected in QFileDialog, so it is called by name.
            QMetaObject::invokeMethod(dialog, "accept");
        });
        EXPECT_EQ(dialogs.chooseSaveFile(request), folder.filePath(c.chosen).toStdString());
    }

    // With no default suffix, the filters add no extension either: dump stays dump.
    request.defaultSuffix.clear();
    whenDialogShown([](QFileDialog* dialog) {
        dialog->findChild<QLineEdit*>("fileNameEdit")->setText("dump");
        QMetaObject::invokeMethod(dialog, "accept");
    });
    EXPECT_EQ(dialogs.chooseSaveFile(request), folder.filePath("dump").toStdString());
}

}  // namespace
