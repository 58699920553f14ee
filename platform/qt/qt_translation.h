#pragma once
// Qt's own Russian translation of its standard dialogs and buttons: message boxes answer "Да",
// "Нет", "Отмена", and the file dialogs speak Russian, as the rest of every program does. Each
// program of the suite loads it at start-up, once its application object exists.
//
//   QApplication app(argc, argv);
//   platform::loadQtTranslation(app);     // false when the file is missing: English buttons
//
// The translation is Qt's (Debian's qt6-translations-l10n), with the few file-dialog texts it
// leaves in English ("Folder" in the "Тип" column) added; our own texts need none.

#include <QString>

class QCoreApplication;

namespace platform {

// The folder Qt keeps its translations in, as the Qt build was installed.
QString qtTranslationsFolder();

// Installs "qtbase_ru.qm" from `folder` into `app`, owned by it, and the texts it lacks. False,
// with nothing installed, when the file is missing or unreadable; the program then goes on with
// Qt's English texts.
bool loadQtTranslation(QCoreApplication& app, const QString& folder = qtTranslationsFolder());

}  // namespace platform
