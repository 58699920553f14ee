// TForm3, the instruction chooser: a 16 x 16 grid of the offered opcodes, the selection line,
// the demonstration button and the two mode buttons.
#pragma once

#include <QWidget>

class QLabel;
class QPushButton;
class QRadioButton;
class QTableView;

namespace innerview {

class ComGridModel;
class WindowFlow;
struct Selection;

class TForm3 : public QWidget {
    Q_OBJECT
public:
    TForm3(WindowFlow& flow, Selection& selection);

    // Runs when another window hands over to the chooser.
    void FormActivate();

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    void buildUi();
    void ComGridClick();
    void ComGridDblClick();
    void BitBtn1Click();
    void BitBtn2Click();
    void RB1Click();
    void RB2Click();

    WindowFlow& m_flow;
    Selection& m_selection;
    ComGridModel* m_grid = nullptr;
    QTableView* ComGrid = nullptr;
    QLabel* Label1 = nullptr;
    QPushButton* BitBtn1 = nullptr;
    QPushButton* BitBtn2 = nullptr;
    QRadioButton* RB1 = nullptr;
    QRadioButton* RB2 = nullptr;
};

}  // namespace innerview
