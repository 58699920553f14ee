/*
 * Shows message lines and turns clicks, focus changes and the pop-up menu into followRequested
 * signals. m_errLine, set by each mouse press, is the line that follow() sends and that the menu
 * checks before it offers the jump. A focus gained by mouse only sets m_followAfterPress; the
 * press that comes next updates m_errLine and then follows it.
 */
#include "error_pane.h"

#include <QAction>
#include <QFocusEvent>
#include <QMenu>
#include <QMouseEvent>
#include <QTextBlock>

namespace standsim {

namespace {
constexpr const char* kPaneHint = "Сообщения об ошибках";
constexpr const char* kJumpCaption = "Перейти на строку с ошибкой";
constexpr const char* kClearCaption = "Очистить";
constexpr const char* kCloseCaption = "Закрыть";
}  // namespace

ErrorPane::ErrorPane(QWidget* parent) : QPlainTextEdit(parent) {
    setObjectName(QStringLiteral("RchEdtError"));
    setReadOnly(true);
    setLineWrapMode(QPlainTextEdit::NoWrap);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    setToolTip(QString::fromUtf8(kPaneHint));
    setStyleSheet(QStringLiteral("QPlainTextEdit { background: black; color: lime; }"));
    QFont f = font();
    f.setPixelSize(12);
    setFont(f);
    // Read-only text keeps a caret, so a click marks the line to follow.
    setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);

    m_popup = new QMenu(this);
    m_popup->setObjectName(QStringLiteral("ErrPMenu1"));
    m_jump = m_popup->addAction(QString::fromUtf8(kJumpCaption));
    m_jump->setObjectName(QStringLiteral("ErrJump"));
    m_clear = m_popup->addAction(QString::fromUtf8(kClearCaption));
    m_clear->setObjectName(QStringLiteral("ErrClear"));
    QAction* close = m_popup->addAction(QString::fromUtf8(kCloseCaption));
    close->setObjectName(QStringLiteral("ErrClose"));
    connect(m_jump, &QAction::triggered, this, &ErrorPane::ErrJumpClick);
    connect(m_clear, &QAction::triggered, this, &ErrorPane::ErrClearClick);
    connect(close, &QAction::triggered, this, &ErrorPane::closeRequested);

    // The custom policy replaces the text edit's standard context menu with m_popup.
    setContextMenuPolicy(Qt::CustomContextMenu);
    connect(this, &QWidget::customContextMenuRequested, this, [this](const QPoint& at) {
        ErrPMenu1Popup();
        m_popup->popup(mapToGlobal(at));  // no event loop of its own: a run goes on
    });
}

void ErrorPane::appendLine(const QString& line) { appendPlainText(line); }

int ErrorPane::lineCount() const {
    // A document has at least one block even when empty, and a final newline opens one more.
    // Neither counts as a line: "a\nb\n" has 3 blocks but gives 2.
    const QString text = toPlainText();
    if (text.isEmpty()) return 0;
    return document()->blockCount() - (text.endsWith(QLatin1Char('\n')) ? 1 : 0);
}

QString ErrorPane::lineText(int line) const {
    // Callers pass m_errLine unchecked, and clearing the pane does not reset it, so a line past
    // the end must give an empty string.
    if (line < 0 || line >= lineCount()) return {};
    return document()->findBlockByNumber(line).text();
}

void ErrorPane::ErrPMenu1Popup() {
    m_jump->setEnabled(true);
    m_clear->setEnabled(lineCount() > 0);
    // A line shorter than two characters, or one no longer there, offers no jump.
    if (lineText(m_errLine).size() < 2) m_jump->setEnabled(false);
}

void ErrorPane::ErrJumpClick() { follow(); }

void ErrorPane::ErrClearClick() { clear(); }

void ErrorPane::follow() {
    m_jump->setEnabled(true);
    // Emits even when the remembered line is gone; receivers then get an empty string.
    Q_EMIT followRequested(lineText(m_errLine));
}

void ErrorPane::mousePressEvent(QMouseEvent* event) {
    // The base class must run first: it moves the caret, from which the pressed line is read.
    QPlainTextEdit::mousePressEvent(event);
    m_errLine = textCursor().blockNumber();
    if (m_followAfterPress && event->button() == Qt::LeftButton) follow();
    // Cleared after a press of any button, so a later press within the focused pane only marks its
    // line.
    m_followAfterPress = false;
}

// A closing pop-up or a reactivated window hands the focus back without the user choosing the
// pane, so those two reasons follow nothing. Others, such as Tab, follow the remembered line at
// once.
void ErrorPane::focusInEvent(QFocusEvent* event) {
    QPlainTextEdit::focusInEvent(event);
    // A click gives the focus before its press arrives: follow the line it presses, not the
    // one pressed before.
    if (event->reason() == Qt::MouseFocusReason)
        m_followAfterPress = true;
    else if (event->reason() != Qt::PopupFocusReason &&
             event->reason() != Qt::ActiveWindowFocusReason)
        follow();
}

}  // namespace standsim
