#include "startup.h"

#include "about_box.h"
#include "front_panel_window.h"
#include "options_dialog.h"
#include "ports_window.h"
#include "ram_cell_dialog.h"
#include "ram_window.h"
#include "registers_window.h"
#include "splash.h"
#include "stack_window.h"

#include "qt_file_dialogs.h"
#include "qt_handoff.h"
#include "qt_link_opener.h"
#include "qt_message_service.h"
#include "qt_translation.h"

#include "desktop_services.h"
#include "file_store.h"
#include "ini_file.h"
#include "library.h"

#include <QApplication>

namespace standsim {

StandApp::StandApp(const WindowServices& services) : m_services(services) {}

StandApp::~StandApp() {
    // Nothing is released while a pacing thread may still hand an instruction over.
    if (m_main) m_main->runs().waitForThreads();
}

void StandApp::onWindowCreated(std::function<void(QWidget&)> observer) {
    m_observer = std::move(observer);
}

void StandApp::start() {
    // The application's name is what the desktop shows for the program (its window class). No
    // display name is set: Qt would append it to every window's caption.
    QApplication::setApplicationName(QString::fromLatin1(kApplicationTitle));
    auto splash = std::make_unique<TF1>();
    splash->showNow();

    // The windows in their order; the main window is the first. The registers, stack, ports,
    // RAM, options, about and RAM-cell-editor windows and the front panel follow it.
    m_main = std::make_unique<TLForm1>(m_state, m_services);
    if (m_observer) m_observer(*m_main);
    // The tool windows are the main window's, released with it.
    auto* registers = new TLForm5(m_state, *m_main, m_main.get());
    m_main->setRegistersWindow(registers);
    if (m_observer) m_observer(*registers);
    auto* stack = new TLForm6(m_state, m_main->grid(), m_main.get(), *registers);
    m_main->setStackWindow(stack);
    if (m_observer) m_observer(*stack);
    auto* ports = new TLPorts(m_state, *m_main, m_main.get());
    ports->FormCreate(stack, registers);
    m_main->setPortsWindow(ports);
    if (m_observer) m_observer(*ports);
    auto* ram = new TLForm4(m_state, m_main.get(), *registers);
    m_main->setRamWindow(ram);
    if (m_observer) m_observer(*ram);
    auto* options = new TLForm7(m_main->options(), m_main.get());  // released with the window
    m_main->setOptionsDialog(options);
    if (m_observer) m_observer(*options);
    auto* about = new TFAbout(m_main.get());
    m_main->setAboutBox(about);
    if (m_observer) m_observer(*about);
    auto* cellEditor = new TFrmDataEdit1(m_state, *m_main, m_main->grid(), m_main.get());
    // Modal: opened where the run goes on while it is open.
    const auto editCell = [main = m_main.get(), cellEditor](int offset) {
        main->runs().outsideInstruction([cellEditor, offset] { cellEditor->edit(offset); });
    };
    QObject::connect(stack, &TLForm6::editRequested, cellEditor, editCell);
    QObject::connect(ram, &TLForm4::editRequested, cellEditor, editCell);
    if (m_observer) m_observer(*cellEditor);
    // The front panel is the last: its creation loads the settings and opens the empty program.
    auto* panel = new TLForm2(m_state, *m_main);
    m_main->setFrontPanel(panel);
    panel->FormCreate();
    if (m_observer) m_observer(*panel);

    m_main->showFillingTheScreen();
    splash.reset();
}

int StandApp::exec() { return QApplication::exec(); }

int runStandsim(int argc, char** argv) {
    QApplication app(argc, argv);
    platform::loadQtTranslation(app);  // the boxes' and file dialogs' buttons in Russian
    // The main window ends the program itself, after its close check.
    QApplication::setQuitOnLastWindowClosed(false);

    platform::QtMessageService boxes;
    platform::installProgramMessageService(&boxes);
    platform::QtLinkOpener links;
    platform::FileHelp help{links, platform::programFolder()};
    // A free run hands over one short instruction after another: the pacing thread and the
    // window thread wait for each other by spinning briefly, with no thread wake-up per
    // instruction, where the process may use two CPUs; on one, a hand-off carries a slice.
    platform::QtHandoff handoff{platform::QtHandoff::forFreeRuns()};
    platform::QtFileDialogs dialogs;
    platform::PosixFiles files;

    StandApp stand{{boxes, help, handoff, dialogs, files, platform::settingsFilePath()}};
    stand.start();
    const int result = stand.exec();
    platform::installProgramMessageService(nullptr);
    return result;
}

}  // namespace standsim
