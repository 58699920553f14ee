#pragma once
// Dialog 700, the range of a dump to save: start and length as hexadecimal text. OK checks them
// (a refused value keeps the dialog open after its box), then the shell asks for the file and
// saves; the dialog ends once that is over. Modal for the main dialog only.
//
//   SaveDumpDialog dialog(mainDialog, shell, messages);
//   dialog.exec();

#include "emulator_shell.h"
#include "message_service.h"
#include "template_dialog.h"

class QLineEdit;
class QPushButton;

namespace emulator {

class SaveDumpDialog : public TemplateDialog {
    Q_OBJECT

public:
    SaveDumpDialog(QWidget* owner, EmulatorShell& shell, platform::MessageService& messages);

    void accept() override;  // "OK"
    void reject() override;  // "Отмена", the close box

private:
    EmulatorShell& m_shell;
    platform::MessageService& m_messages;
    QLineEdit* m_start = nullptr;
    QLineEdit* m_length = nullptr;
    QPushButton* m_ok = nullptr;
    QPushButton* m_cancel = nullptr;
    bool m_saving = false;  // the save waits for the run's next instruction boundary
};

}  // namespace emulator
