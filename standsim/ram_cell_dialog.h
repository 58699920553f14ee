#pragma once
// TFrmDataEdit1, the modal dialog "Редактирование памяти": one RAM cell at a time, read, written
// with "Зап.+Увел." (or Enter) and walked with "Вперед" and "Назад". The stack and RAM windows open
// it on the cell the user chose; a running program goes on running meanwhile.
//
//   auto* editor = new TFrmDataEdit1(state, host, programGrid, &mainWindow);   // "FrmDataEdit1"
//   editor->edit(ramIndex(0x0BB0));   // EditAdr, then modal until "Закрыть" or the close box
//
// The commands are RamCellEdit's (cell_edit.h); the dialog shows its state. Esc does nothing:
// the dialog has no cancel button.

#include "cell_edit.h"

#include <QDialog>

class QLabel;
class QLineEdit;
class QPushButton;

namespace standsim {

struct ModelState;
struct StandHost;
class ProgramGrid;

class TFrmDataEdit1 : public QDialog {
    Q_OBJECT
public:
    TFrmDataEdit1(ModelState& state, StandHost& host, ProgramGrid& programGrid, QWidget* main);

    // Sets EditAdr to the RAM offset and shows the dialog modally; returns when it closes.
    void edit(int offset);

    const RamCellEdit& cell() const { return m_cell; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    // The close box, as "Закрыть".
    void reject() override;

private:
    void buildUi();
    void openCell();
    void showCell();
    void selectValue();
    void saveClick();
    void forwardClick();
    void backClick();
    void closeClick();

    ModelState& m_state;
    StandHost& m_host;
    ProgramGrid& m_programGrid;
    RamCellEdit m_cell;
    QLabel* m_address = nullptr;  // L2
    QLabel* m_value = nullptr;    // L4
    QLineEdit* m_edit = nullptr;  // DataEdit1
    QPushButton* m_save = nullptr;
};

}  // namespace standsim
