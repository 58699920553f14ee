#pragma once
// The error pane RchEdtError: read-only lines of numbered messages, lime on black, with its
// pop-up menu ErrPMenu1. It remembers the line last pressed with the mouse (ErrLine) and asks
// the window to follow a message to its editor line or RAM address.
//
//   auto* pane = new ErrorPane(parent);
//   pane->appendLine("Ошибка в строке 12: ...");
//   connect(pane, &ErrorPane::followRequested, this, &TLForm1::followError);
//
// A mouse press that gives the pane the focus follows the line pressed; getting the focus by
// the keyboard follows the line pressed last.

#include <QPlainTextEdit>

class QMenu;

namespace standsim {

class ErrorPane : public QPlainTextEdit {
    Q_OBJECT
public:
    explicit ErrorPane(QWidget* parent = nullptr);

    void appendLine(const QString& line);
    // Lines as the program counts them (none when empty).
    int lineCount() const;
    // The text of zero-based line `line`, empty when there is none.
    QString lineText(int line) const;
    int ErrLine() const { return m_errLine; }

    // The pop-up menu's commands.
    void ErrPMenu1Popup();
    void ErrJumpClick();
    void ErrClearClick();

Q_SIGNALS:
    void followRequested(const QString& line);
    void closeRequested();  // "Закрыть" of the pop-up menu

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;

private:
    void follow();

    QMenu* m_popup = nullptr;
    QAction* m_jump = nullptr;
    QAction* m_clear = nullptr;
    int m_errLine = 0;
    bool m_followAfterPress = false;
};

}  // namespace standsim
