#pragma once
// The hexadecimal edits of the stand's tool windows (registers, ports, RAM cell editor, options)
// and the spin buttons beside them.
//
//   auto* edit = new HexEdit(4, HexEdit::Enter::Passes, page);   // Enter reaches the OK button
//   connect(edit, &QLineEdit::textChanged, this, ...);  // the change rule; runs for setText too
//   connect(edit, &HexEdit::left, this, ...);           // rewrite it from the model value
//   edit->rewrite(QString::fromStdString(wordToHex(value)));   // identical text: no change rule
//
// The key filter sees character keys only (arrows, Delete and shortcuts pass untouched): it
// upper-cases a-f and refuses every character but Backspace, 0-9, A-F and, where it commits,
// Enter. A refused key inserts nothing; that includes the control characters of Ctrl+C, Ctrl+V
// and Ctrl+X. Esc is left to the window (a dialog's cancel button).
// Text pasted from the context menu is not filtered: the change rules check every text anyway.

#include <QLineEdit>
#include <QWidget>

class QToolButton;

namespace standsim {

// Whether a typed character passes a hexadecimal edit's key filter (after upper-casing).
bool isHexEditKey(QChar c, bool enterPasses);

class HexEdit : public QLineEdit {
    Q_OBJECT
public:
    enum class Enter { Refused, Passes };
    HexEdit(int maxChars, Enter enter, QWidget* parent = nullptr);

    // Sets the text unless it is already shown, so the change rule runs only for a real change
    // (the change rules hang on textChanged, which would fire for an identical text too).
    void rewrite(const QString& text);

Q_SIGNALS:
    // The focus moved to another control of the window (OnExit). Not sent when the window only
    // loses activation or a pop-up menu opens: the edit keeps its text then.
    void left();
    // A click released inside the edit (OnClick).
    void clicked();

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    bool m_enterPasses;
};

// TSpinButton: two small arrow buttons, one above the other, repeating while held.
class SpinButton : public QWidget {
    Q_OBJECT
public:
    explicit SpinButton(QWidget* parent = nullptr);

    QToolButton* upButton() const { return m_up; }
    QToolButton* downButton() const { return m_down; }

Q_SIGNALS:
    void upClicked();
    void downClicked();

private:
    QToolButton* m_up;
    QToolButton* m_down;
};

}  // namespace standsim
