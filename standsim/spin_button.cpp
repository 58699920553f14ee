/*
 * Stacks two arrow buttons into one narrow widget and reports mouse clicks and the Up and Down
 * keys through the same two signals. It holds no value itself; the receiver of a signal does the
 * stepping.
 */
#include "spin_button.h"

#include <QKeyEvent>
#include <QToolButton>
#include <QVBoxLayout>

namespace standsim {

namespace {

QToolButton* arrowButton(Qt::ArrowType arrow, const QString& objectName, QWidget* parent) {
    auto* button = new QToolButton(parent);
    button->setObjectName(objectName);
    button->setArrowType(arrow);
    button->setAutoRepeat(true);
    // A click on an arrow leaves the keyboard focus where it was; the tab stop is the SpinButton
    // around it, which handles the keys.
    button->setFocusPolicy(Qt::NoFocus);
    button->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    return button;
}

}  // namespace

SpinButton::SpinButton(const QString& objectName, QWidget* parent) : QWidget(parent) {
    setObjectName(objectName);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    m_up = arrowButton(Qt::UpArrow, objectName + QLatin1String("Up"), this);
    m_down = arrowButton(Qt::DownArrow, objectName + QLatin1String("Down"), this);
    layout->addWidget(m_up);
    layout->addWidget(m_down);
    setFixedWidth(15);
    setFocusPolicy(Qt::TabFocus);
    connect(m_up, &QToolButton::clicked, this, &SpinButton::upClicked);
    connect(m_down, &QToolButton::clicked, this, &SpinButton::downClicked);
}

// Other keys go to the base class, which ignores them so that they pass on to the parent widget.
void SpinButton::keyPressEvent(QKeyEvent* event) {
    if (event->key() == Qt::Key_Up)
        Q_EMIT upClicked();
    else if (event->key() == Qt::Key_Down)
        Q_EMIT downClicked();
    else
        QWidget::keyPressEvent(event);
}

}  // namespace standsim
