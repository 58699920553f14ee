#include "qt_frame_watch.h"

#include <QEvent>
#include <QGuiApplication>
#include <QScreen>
#include <QWidget>

namespace platform {
namespace {

// The watch that centres a window again once its frame is known; one per window at most.
constexpr const char* kCentringWatch = "centreByFrame";

void centreNow(QWidget& window) {
    const QScreen* screen = window.screen() ? window.screen() : QGuiApplication::primaryScreen();
    if (!screen) return;
    const QRect area = screen->availableGeometry();
    const QRect frame = window.frameGeometry();
    // Qt moves a window by its frame's top left (by its client area's while a shown window's
    // frame is not known yet, which the second centring then puts right).
    window.move(area.left() + (area.width() - frame.width()) / 2,
                area.top() + (area.height() - frame.height()) / 2);
}

}  // namespace

QMargins frameMargins(const QWidget& window) {
    const QRect outer = window.frameGeometry();
    const QRect client = window.geometry();
    return {client.left() - outer.left(), client.top() - outer.top(),
            outer.right() - client.right(), outer.bottom() - client.bottom()};
}

FrameWatch::FrameWatch(QWidget* window)
    : QObject(window), m_window(window), m_frame(frameMargins(*window)) {
    window->installEventFilter(this);
}

bool FrameWatch::eventFilter(QObject* watched, QEvent* event) {
    // The window manager's framing moves the client area or, where the client keeps its place
    // (a dialog placed while shown), comes before the window's activation; Qt has the new frame
    // by then.
    switch (event->type()) {
        case QEvent::Move:
        case QEvent::Resize:
        case QEvent::Show:
        case QEvent::WindowActivate:
            if (watched == m_window) {
                const QMargins frame = frameMargins(*m_window);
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

void centreByFrame(QWidget& window) {
    centreNow(window);
    if (!frameMargins(window).isNull()) return;
    if (window.findChild<FrameWatch*>(QLatin1String(kCentringWatch), Qt::FindDirectChildrenOnly))
        return;
    auto* watch = new FrameWatch(&window);
    watch->setObjectName(QLatin1String(kCentringWatch));
    QObject::connect(watch, &FrameWatch::changed, &window, [&window, watch] {
        centreNow(window);
        watch->deleteLater();
    });
}

}  // namespace platform
