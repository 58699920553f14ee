/*
 * Screens typed keys for the hexadecimal line edits and joins a pair of arrow buttons into one
 * widget. A key event is judged by the first character of its text, then handed to QLineEdit as it
 * came, handed on in upper case, or swallowed. Focus and mouse events go to QLineEdit first and
 * may send left() or clicked() afterwards, so the handlers find the edit's own processing done.
 */
#include "hex_edit.h"

#include <QApplication>
#include <QFocusEvent>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QToolButton>
#include <QVBoxLayout>

namespace standsim {

bool isHexEditKey(QChar c, bool enterPasses) {
    const char16_t u = c.unicode();
    return u == u'\b' || (u >= u'0' && u <= u'9') || (u >= u'A' && u <= u'F') ||
           (enterPasses && u == u'\r');
}

HexEdit::HexEdit(int maxChars, Enter enter, QWidget* parent)
    : QLineEdit(parent), m_enterPasses(enter == Enter::Passes) {
    // The limit also cuts text set by the program: with 4, "12345" is kept as "1234".
    setMaxLength(maxChars);
}

void HexEdit::rewrite(const QString& text) {
    if (this->text() != text) setText(text);
}

void HexEdit::keyPressEvent(QKeyEvent* event) {
    const QString text = event->text();
    // Keys without a character (arrows, Delete, Home) and Esc are not the filter's business.
    if (text.isEmpty() || event->key() == Qt::Key_Escape) {
        QLineEdit::keyPressEvent(event);
        return;
    }
    const QChar c = text.front();
    // These letters are taken out before the filter, because isHexEditKey() knows only the
    // capitals and would refuse them.
    if (c >= QLatin1Char('a') && c <= QLatin1Char('f')) {
        QKeyEvent upper(event->type(), event->key(), event->modifiers(), text.toUpper(),
                        event->isAutoRepeat(), static_cast<ushort>(event->count()));
        QLineEdit::keyPressEvent(&upper);
        // QLineEdit answered the copy, so its verdict is carried back to the event that Qt is
        // delivering.
        event->setAccepted(upper.isAccepted());
        return;
    }
    if (!isHexEditKey(c, m_enterPasses)) {
        event->accept();  // refused: nothing is inserted, and the window does not see it either
        return;
    }
    QLineEdit::keyPressEvent(event);  // Enter is ignored there and so reaches the default button
}

void HexEdit::focusOutEvent(QFocusEvent* event) {
    QLineEdit::focusOutEvent(event);
    if (event->reason() != Qt::PopupFocusReason && event->reason() != Qt::ActiveWindowFocusReason)
        Q_EMIT left();
}

void HexEdit::mouseReleaseEvent(QMouseEvent* event) {
    QLineEdit::mouseReleaseEvent(event);
    if (event->button() == Qt::LeftButton && rect().contains(event->position().toPoint()))
        Q_EMIT clicked();
}

SpinButton::SpinButton(QWidget* parent)
    : QWidget(parent), m_up(new QToolButton(this)), m_down(new QToolButton(this)) {
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    for (auto [button, arrow] : {std::pair{m_up, Qt::UpArrow}, std::pair{m_down, Qt::DownArrow}}) {
        button->setArrowType(arrow);
        button->setAutoRepeat(true);
        // Pressing an arrow leaves the focus in the edit beside it, so that edit does not send
        // left().
        button->setFocusPolicy(Qt::NoFocus);
        button->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
        layout->addWidget(button);
    }
    connect(m_up, &QToolButton::clicked, this, &SpinButton::upClicked);
    connect(m_down, &QToolButton::clicked, this, &SpinButton::downClicked);
}

}  // namespace standsim
