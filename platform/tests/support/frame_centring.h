#pragma once
// Whether a window stands in the middle of its screen's work area by its frame, for the window
// tests of every program.
//
//   EXPECT_TRUE(QTest::qWaitFor([&] { return centredByFrame(dialog); }))
//       << frameOffCentre(dialog).y();

#include <QPoint>
#include <QRect>
#include <QScreen>
#include <QWidget>

#include <cstdlib>

namespace platform::testing {

// How many pixels the frame stands right of and below the middle of the work area.
inline QPoint frameOffCentre(const QWidget& window) {
    const QRect area = window.screen()->availableGeometry();
    const QRect frame = window.frameGeometry();
    return QPoint((frame.left() - area.left()) - (area.right() - frame.right()),
                  (frame.top() - area.top()) - (area.bottom() - frame.bottom()));
}

// Framed, and centred as closely as whole pixels allow (one pixel off at most).
inline bool centredByFrame(const QWidget& window) {
    const QPoint off = frameOffCentre(window);
    return window.frameGeometry() != window.geometry() && std::abs(off.x()) <= 1 &&
           std::abs(off.y()) <= 1;
}

}  // namespace platform::testing
