#pragma once
// A spin button as the stand's windows have it beside an edit: two small arrow buttons, up over
// down, that repeat while held.
//
//   auto* spin = new SpinButton(QStringLiteral("RASBttn"), parent);
//   connect(spin, &SpinButton::upClicked, ...);    // +1
//   connect(spin, &SpinButton::downClicked, ...);  // -1
//   spin->upButton()->click();                     // as a test presses it

#include <QWidget>

class QToolButton;

namespace standsim {

class SpinButton : public QWidget {
    Q_OBJECT
public:
    SpinButton(const QString& objectName, QWidget* parent);

    QToolButton* upButton() const { return m_up; }
    QToolButton* downButton() const { return m_down; }

protected:
    void keyPressEvent(QKeyEvent* event) override;

Q_SIGNALS:
    void upClicked();
    void downClicked();

private:
    QToolButton* m_up;
    QToolButton* m_down;
};

}  // namespace standsim
