#pragma once
// Dialog 100, the emulator's whole working surface: the registers and flags, the seven-row
// memory view with its scroll bar, the Step, Run, Stop and Reset buttons and menu 200. A thin
// view over EmulatorShell: every command goes to the shell, which answers through the
// EmulatorView calls below.
//
//   MainDialog dialog(emulator, services, programPath);   // plug-ins are looked for beside it
//   QObject::connect(&dialog, &MainDialog::ended, &app, &QCoreApplication::quit);
//   dialog.show();
//
// Closing the dialog (Exit, the close box) hides it at once; `ended` follows when no run worker
// is left. Esc and Enter do nothing here, as in the dialog this one stands for.

#include "commands.h"
#include "control_ids.h"
#include "cpu_state.h"
#include "dialog_services.h"
#include "emulator.h"
#include "emulator_shell.h"
#include "emulator_view.h"
#include "port_host.h"
#include "qt_handoff.h"

#include <QTimer>
#include <QWidget>

#include <array>
#include <string>

class QAction;
class QLabel;
class QMenuBar;
class QPushButton;
class QScrollBar;
class QTableWidget;

namespace emulator {

class MainDialog : public QWidget, public EmulatorView {
    Q_OBJECT

public:
    MainDialog(Emulator& emulator, DialogServices services, std::string programPath);
    ~MainDialog() override;

    EmulatorShell& shell() { return m_shell; }

    // Carries out command `id` of menu 200, as its item or button does.
    void command(int id);

    void showRegisters(const RegisterTexts& texts) override;
    void showMemory(const MemoryRows& rows) override;
    void setScrollPosition(int memoryRow) override;
    void setRunningState(bool running) override;
    void endDialog() override;

signals:
    void ended();

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    void buildUi();
    void buildMenu();
    QAction* addCommand(QMenu* menu, const char* text, int id);
    QLabel* addLabel(const char* text, int x, int y, int w, int h, Qt::Alignment align = {});
    QLabel* addValue(int id, int x, int y, int w, int h);
    void addLine(int x, int y, int w, int h);
    QPushButton* addButton(const char* text, int id, int x, int y);
    void scrollBarAction(int action);
    void openSaveDump();
    void openPorts(bool connectMode);
    void openAbout();
    void applyRegisters();

    DialogServices m_services;
    // The run worker hands the register refresh over after every instruction: the spinning
    // hand-off then costs no thread wake-up per instruction.
    platform::QtHandoff m_handoff;
    EmulatorShell m_shell;
    PortHost m_portHost;

    QWidget* m_client = nullptr;  // the area below the menu, laid out in dialog units
    QMenuBar* m_menu = nullptr;
    std::array<QLabel*, ids::kMemoryAtSp - ids::kA + 1> m_values{};  // by id, from 600
    QTableWidget* m_memoryView = nullptr;
    QScrollBar* m_memoryScroll = nullptr;

    // During a run the worker refreshes the registers after every instruction; the statics take
    // the latest values once a frame, since setting a label's text costs a repaint.
    RegisterTexts m_registers;
    QTimer m_registerFrame;
    bool m_running = false;
};

}  // namespace emulator
