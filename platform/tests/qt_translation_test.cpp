// Qt's Russian translation as the programs load it: the buttons of a message box and of a file
// chooser shown through our services read Russian with it, and English, with nothing installed,
// when the translation file is missing.

#include "qt_file_dialogs.h"
#include "qt_message_service.h"
#include "qt_test_support.h"
#include "qt_translation.h"

#include <QAbstractFileIconProvider>
#include <QApplication>
#include <QDialogButtonBox>
#include <QFileDialog>
#include <QMessageBox>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTimer>
#include <QTranslator>

#include <gtest/gtest.h>

#include <functional>

namespace {

using platform::testing::app;
using platform::testing::whenShown;

// A button's text as the user reads it, without the access-key marker.
QString shownText(const QAbstractButton* button) { return button->text().remove(u'&'); }

// The buttons of a Yes/No/Cancel box, in that order, read while it is shown.
QStringList questionButtons() {
    QStringList texts;
    whenShown<QMessageBox>([&](QMessageBox* box) {
        for (const auto button : {QMessageBox::Yes, QMessageBox::No, QMessageBox::Cancel})
            texts << shownText(box->button(button));
        box->button(QMessageBox::Cancel)->click();
    });
    platform::QtMessageService boxes;
    boxes.show({"Сохранить изменения?", "Trainset", platform::MessageIcon::Question,
                platform::MessageButtons::YesNoCancel});
    return texts;
}

// The accept and cancel buttons of the open-file chooser, read while it is shown.
QStringList chooserButtons() {
    QStringList texts;
    whenShown<QFileDialog>([&](QFileDialog* dialog) {
        auto* buttons = dialog->findChild<QDialogButtonBox*>();
        for (const auto role : {QDialogButtonBox::Open, QDialogButtonBox::Cancel})
            if (QPushButton* button = buttons ? buttons->button(role) : nullptr)
                texts << shownText(button);
        dialog->reject();
    });
    platform::FileDialogRequest request;
    request.caption = "Open file";
    request.filters = {{"All Files (*.*)", "*.*"}};
    platform::QtFileDialogs files;
    files.chooseOpenFile(request);
    return texts;
}

struct Translation : ::testing::Test {
    void SetUp() override { app(); }
    // A translator leaves the application when it is deleted: each case starts untranslated.
    void TearDown() override { qDeleteAll(app().findChildren<QTranslator*>()); }
};

TEST_F(Translation, StandardButtonsSpeakRussianWithQtsTranslationAndEnglishWithout) {
    const QTemporaryDir empty;
    const struct {
        const char* what;
        QString folder;
        bool loaded;
        QStringList box;
        QStringList chooser;
        QString folderKind;  // a folder's entry in the chooser's "Тип" column
    } cases[] = {
        {"translation missing", empty.path(), false, {"Yes", "No", "Cancel"}, {"Open", "Cancel"},
         "Folder"},
        {"Qt's translations folder", platform::qtTranslationsFolder(), true,
         {"Да", "Нет", "Отмена"}, {"Открыть", "Отмена"}, "Папка"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(platform::loadQtTranslation(app(), c.folder), c.loaded);
        EXPECT_EQ(app().findChildren<QTranslator*>().isEmpty(), !c.loaded);
        EXPECT_EQ(questionButtons(), c.box);
        EXPECT_EQ(chooserButtons(), c.chooser);
        EXPECT_EQ(QAbstractFileIconProvider().type(QFileInfo(empty.path())), c.folderKind);
        qDeleteAll(app().findChildren<QTranslator*>());
    }
}

}  // namespace
