#pragma once
// The timer behind what a window shows once a screen frame. A free run changes the views after
// every instruction and processes the window's events after each; a view that showed every
// change would repaint per instruction, so it takes the changes of one frame together.
//
//   FrameTimer m_frame;
//   connect(&m_frame, &FrameTimer::timeout, this, &View::showPending);
//   m_frame.request();   // with every change: the first one of a frame joins the frame
//
// Every FrameTimer of the window thread keeps the same frame: all that were requested within a
// frame fire together at its end, in one pass of the event loop, so the grids, their current
// cells, the registers and the front panel that changed within a frame are painted together,
// each once, whichever change came first. A stop() drops the request, for a view that has just
// shown everything itself.

#include <QObject>

namespace standsim {

class FrameTimer : public QObject {
    Q_OBJECT
public:
    explicit FrameTimer(QObject* parent = nullptr);
    ~FrameTimer() override;

    // Fires once at the end of the current frame; a request within the frame adds nothing.
    void request();
    void stop();

Q_SIGNALS:
    void timeout();

private:
    friend class FrameClock;
    bool m_requested = false;
};

}  // namespace standsim
