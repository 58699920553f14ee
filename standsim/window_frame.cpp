#include "window_frame.h"

#include <QEvent>
#include <QWidget>

namespace standsim {

FrameMargins frameMargins(const QWidget& window) {
    const QRect outer = window.frameGeometry();
    const QRect client = window.geometry();
    return {client.left() - outer.left(), client.top() - outer.top(),
            outer.right() - client.right(), outer.bottom() - client.bottom()};
}

void placeByFrame(QWidget& window, const WindowRect& outer) {
    const WindowSize client = clientSize({outer.width, outer.height}, frameMargins(window));
    window.move(outer.left, outer.top);
    window.resize(client.width, client.height);
}

FrameWatch::FrameWatch(QWidget* window)
    : QObject(window), m_window(window), m_frame(frameMargins(*window)) {
    window->installEventFilter(this);
}

bool FrameWatch::eventFilter(QObject* watched, QEvent* event) {
    // The window manager's framing moves the client area; Qt has the new frame by then.
    switch (event->type()) {
        case QEvent::Move:
        case QEvent::Resize:
        case QEvent::Show:
            if (watched == m_window) {
                const FrameMargins frame = frameMargins(*m_window);
                if (frame != m_frame) {
                    m_frame = frame;
                    Q_EMIT changed();
                }
            }
            break;
        default: break;
    }
    return QObject::eventFilter(watched, event);
}

}  // namespace standsim
