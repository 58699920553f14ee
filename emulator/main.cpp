// The emulator program: the Qt services, then the start-up, the main dialog and the exit.

#include "emulator.h"
#include "file_store.h"
#include "library.h"
#include "main_dialog.h"
#include "qt_file_dialogs.h"
#include "qt_link_opener.h"
#include "qt_message_service.h"
#include "qt_translation.h"
#include "startup.h"

#include <QApplication>

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    platform::loadQtTranslation(app);  // the boxes' and file dialogs' buttons in Russian
    // The program ends when the main dialog says so, never because a box was the last window.
    app.setQuitOnLastWindowClosed(false);

    platform::QtMessageService messages;
    platform::installProgramMessageService(&messages);  // orbel's boxes come through it too
    platform::QtFileDialogs files;
    platform::PosixFiles fileStore;
    platform::QtLinkOpener links;
    const std::string folder = platform::programFolder();
    platform::FileHelp help(links, folder);

    const int code = emulator::WinMain(
        messages, folder + "/" + emulator::kOrbelFile, [&](emulator::Emulator& emulator) {
            emulator::MainDialog dialog(emulator, {messages, files, fileStore, help, links},
                                        QCoreApplication::applicationFilePath().toStdString());
            // Straight out of every event loop: a quit request could be refused by a window.
            QObject::connect(&dialog, &emulator::MainDialog::ended, [] { QApplication::exit(0); });
            dialog.show();
            app.exec();
        });
    platform::installProgramMessageService(nullptr);
    return code;
}
