#pragma once
// Dialog 600, the input and output devices, in its two modes: connect lists every plug-in found
// beside the program as "name (file.so)", disconnect lists the name of every connection. "OK" or a
// double click on an entry passes the chosen entry to the port host and ends the dialog; with no
// entry chosen it ends doing nothing. Modal for the main dialog only.
//
//   PortDialog dialog(mainDialog, host, PortDialog::Mode::Connect);
//   dialog.exec();
//
// Enter is "OK".

#include "port_host.h"
#include "template_dialog.h"

class QListWidget;

namespace emulator {

class PortDialog : public TemplateDialog {
    Q_OBJECT

public:
    enum class Mode { Connect, Disconnect };

    PortDialog(QWidget* mainDialog, PortHost& host, Mode mode);

private:
    void choose();  // "OK", a double click

    PortHost& m_host;
    Mode m_mode;
    QWidget* m_mainDialog;
    QListWidget* m_list = nullptr;
};

}  // namespace emulator
