#pragma once
// The timer behind what a window shows once a screen frame. A free run changes the views after
// every instruction and processes the window's events after each; a view that showed every
// change would repaint per instruction, so it takes the changes of one frame together.
//
//   FrameTimer m_frame;
//   connect(&m_frame, &QTimer::timeout, this, &View::showPending);
//   m_frame.request();   // with every change: the first one of a frame starts the frame
//
// A stop() drops the frame, for a view that has just shown everything itself.

#include <QTimer>

namespace standsim {

class FrameTimer : public QTimer {
public:
    explicit FrameTimer(QObject* parent = nullptr) : QTimer(parent) {
        setSingleShot(true);
        setInterval(kFrameMs);
    }

    // Fires once at the end of the current frame; a request within a running frame adds nothing.
    void request() {
        if (!isActive()) start();
    }

private:
    static constexpr int kFrameMs = 16;  // about the screen's rate
};

}  // namespace standsim
