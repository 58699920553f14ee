#pragma once
// The frame a window manager puts round a top-level window, and placing a window by it. Qt moves
// a window by its frame's top left but sizes it by its client area, and a window's frame is known
// only once the window has been shown: a window placed before then is placed again when its
// frame appears (platform::FrameWatch tells when).
//
//   placeByFrame(window, {692, 69, 126, 160});          // the frame is 126 x 160 at (692, 69)
//
// Not handled: a window manager that ignores placements (Wayland); there the window manager's
// own placement stands.

#include "tool_layout.h"

class QWidget;

namespace standsim {

// The margins between the window's frame and its client area; none while it has no frame yet.
FrameMargins frameMargins(const QWidget& window);

// The frame's top left at outer's; the client sized so that the frame has outer's size.
void placeByFrame(QWidget& window, const WindowRect& outer);

}  // namespace standsim
