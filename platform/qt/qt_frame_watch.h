#pragma once
// The frame a window manager puts round a top-level window: its margins, knowing when it
// appears, and centring a window on its screen by it. A window's frame is known only once the
// window has been shown; until then its frame is its client area.
//
//   auto* watch = new platform::FrameWatch(window);
//   connect(watch, &platform::FrameWatch::changed, ...);   // the frame has appeared or changed
//   platform::centreByFrame(dialog);                         // before or while it is shown
//
// Not handled: a window manager that ignores placements (Wayland); there its own placement
// stands.

#include <QMargins>
#include <QObject>

class QWidget;

namespace platform {

// The margins between the window's frame and its client area; none while it has no frame yet.
QMargins frameMargins(const QWidget& window);

// Tells when the frame round a top-level window changes: once after the window's first show,
// when the window manager has framed it, and again if the window manager changes it.
class FrameWatch : public QObject {
    Q_OBJECT
public:
    explicit FrameWatch(QWidget* window);

Q_SIGNALS:
    void changed();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QWidget* m_window;
    QMargins m_frame;
};

// Puts the window's frame in the middle of its screen's work area, by the frame it has now;
// while that frame is not known yet, once more when the window manager has framed the window.
void centreByFrame(QWidget& window);

}  // namespace platform
