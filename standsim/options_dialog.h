#pragma once
// TLForm7, the options dialog "Настройки": the initial assembly address, the run speed, the
// stand with its port numbers, the targets of RST 2 to RST 7 and the automation on opening a
// file, on five pages. A view over OptionsCommands, which holds what its controls hold and
// decides every rule; the dialog shows those values and reports what the user does.
//
//   TLForm7 options{window.options(), &window};   // created once at start-up, hidden
//   options.exec();                               // "&Настройки": modal; closing puts back
//                                                 // whatever OK did not commit
//
// The OptionsCommands it is given is the main window's, as is the dialog itself: both live as
// long as the main window, and the dialog is the one that shows them.
//
// Every control carries its stand name as objectName ("IniAddEdit1", "TrckBar1", "Edit2",
// "SBtn2", "RBOld", "SG1", "CkBoxAsm", "BitBtnDef", "BitBtn7", "BitBtn8").

#include <QDialog>

class QCheckBox;
class QRadioButton;
class QSlider;
class QPushButton;
class QTabWidget;

namespace standsim {

class HexEdit;
class OptionsCommands;

class TLForm7 : public QDialog {
    Q_OBJECT
public:
    TLForm7(OptionsCommands& options, QWidget* parent = nullptr);

    // Every way of closing (OK, Отмена, Esc, the close box) ends here; it is never refused.
    void done(int result) override;

protected:
    void showEvent(QShowEvent* event) override;

private:
    void buildUi();
    QWidget* buildCompilePage();
    QWidget* buildProgramPage();
    QWidget* buildStandPage();
    QWidget* buildRstPage();
    QWidget* buildAutomationPage();
    void connectControls();
    // Shows the values of OptionsCommands in the controls.
    void showControls();

    OptionsCommands& m_options;

    QTabWidget* m_pages = nullptr;
    HexEdit* m_iniAddEdit = nullptr;
    HexEdit* m_rstEdits[8] = {};  // Edit2 .. Edit7 at 2 .. 7
    QSlider* m_trackBar = nullptr;
    QRadioButton* m_rbNew = nullptr;
    QRadioButton* m_rbOld = nullptr;
    QCheckBox* m_ckBoxAsm = nullptr;
    QCheckBox* m_ckBoxDisAsm = nullptr;
    QPushButton* m_bitBtnDef = nullptr;
};

}  // namespace standsim
