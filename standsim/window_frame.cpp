/*
 * Converts between a window's frame and its client area, using the margins it has now.
 */
#include "window_frame.h"

#include "qt_frame_watch.h"

#include <QWidget>

namespace standsim {

FrameMargins frameMargins(const QWidget& window) {
    const QMargins frame = platform::frameMargins(window);
    return {frame.left(), frame.top(), frame.right(), frame.bottom()};
}

void placeByFrame(QWidget& window, const WindowRect& outer) {
    // With 2-pixel margins, 126 x 160 outside gives a 122 x 156 client.
    const WindowSize client = clientSize({outer.width, outer.height}, frameMargins(window));
    window.move(outer.left, outer.top);
    window.resize(client.width, client.height);
}

}  // namespace standsim
