// The save dialog's default extension: a name typed without one gets the selected filter's own
// extension, or the request's default for a filter of many kinds; a typed extension is kept.

#include "qt_file_dialogs.h"
#include "qt_test_support.h"

#include <gtest/gtest.h>

#include <QComboBox>
#include <QFileDialog>
#include <QLineEdit>
#include <QTemporaryDir>

#include <functional>

namespace {

using platform::testing::app;
using platform::testing::whenShown;

// For the name prog, filter 0 gives prog.cod and filter 1 gives prog.asm. Filter 2, *.*, has no
// extension of its own, so the request's asm is used. prog.txt already has one and stays as typed.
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
        // Set up before chooseSaveFile, which does not return until the dialog is closed.
        whenShown<QFileDialog>([&](QFileDialog* dialog) {
            auto* types = dialog->findChild<QComboBox*>("fileTypeCombo");
            // Setting the index from code does not send the signals of a user's choice, so both
            // are emitted by hand.
            types->setCurrentIndex(c.filter);
            emit types->activated(c.filter);
            emit types->textActivated(types->currentText());
            dialog->findChild<QLineEdit*>("fileNameEdit")->setText(c.typed);
            // accept is protected in QFileDialog, so it is called by name through the meta-object.
            QMetaObject::invokeMethod(dialog, "accept");
        });
        EXPECT_EQ(dialogs.chooseSaveFile(request), folder.filePath(c.chosen).toStdString());
    }

    // With an empty default nothing is added: dump stays dump, although the request still lists
    // filters with a single extension.
    request.defaultSuffix.clear();
    whenShown<QFileDialog>([](QFileDialog* dialog) {
        dialog->findChild<QLineEdit*>("fileNameEdit")->setText("dump");
        QMetaObject::invokeMethod(dialog, "accept");
    });
    EXPECT_EQ(dialogs.chooseSaveFile(request), folder.filePath("dump").toStdString());
}

}  // namespace
