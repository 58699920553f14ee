// TForm1, the main window: starts the chooser, or ends the program.
#pragma once

#include <QWidget>

class QPushButton;

namespace innerview {

class WindowFlow;

class TForm1 : public QWidget {
    Q_OBJECT
public:
    explicit TForm1(WindowFlow& flow);

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    void BitBtn1Click();
    void BitBtn2Click();

    WindowFlow& m_flow;
    QPushButton* BitBtn1 = nullptr;
    QPushButton* BitBtn2 = nullptr;
};

}  // namespace innerview
