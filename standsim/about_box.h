#pragma once
// TFAbout, the about box "О программе": the program's title, its version and who makes it, with
// a picture of the processor. Modal; OK, Enter and Esc close it.
//
//   TFAbout about{&window};   // created once at start-up, hidden
//   about.exec();             // "&О программе"

#include <QDialog>

namespace standsim {

class TFAbout : public QDialog {
    Q_OBJECT
public:
    explicit TFAbout(QWidget* parent = nullptr);

protected:
    void showEvent(QShowEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
};

}  // namespace standsim
