#pragma once
// The frame a window manager puts round a top-level window, and placing a window by it. Qt moves
// a window by its frame's top left but sizes it by its client area, and a window's frame is known
// only once the window has been shown: a window placed before then is placed again when its
// frame appears.
//
//   placeByFrame(window, {692, 69, 126, 160});          // the frame is 126 x 160 at (692, 69)
//   auto* watch = new FrameWatch(window);
//   connect(watch, &FrameWatch::changed, ...);          // the frame has appeared or changed
//
// Not handled: a window manager that ignores placements (Wayland); there the window manager's
// own placement stands.

#include "tool_layout.h"

#include <QObject>

class QWidget;

namespace standsim {

// The margins between the window's frame and its client area; none while it has no frame yet.
FrameMargins frameMargins(const QWidget& window);

// The frame's top left at outer's; the client sized so that the frame has outer's size.
void placeByFrame(QWidget& window, const WindowRect& outer);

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
    FrameMargins m_frame;
};

}  // namespace standsim
