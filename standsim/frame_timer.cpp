#include "frame_timer.h"

#include <QCoreApplication>
#include <QPointer>
#include <QThread>
#include <QTimer>

#include <algorithm>
#include <vector>

namespace standsim {

namespace {
constexpr int kFrameMs = 16;  // about the screen's rate
}  // namespace

// The window thread's one frame: a timer that ends it, and the FrameTimers waiting for its end.
class FrameClock : public QObject {
public:
    // The clock of the calling thread, kept by the application object.
    static FrameClock& ofThisThread() {
        static thread_local QPointer<FrameClock> clock;
        if (!clock) {
            QCoreApplication* app = QCoreApplication::instance();
            clock = new FrameClock(app && app->thread() == QThread::currentThread() ? app
                                                                                     : nullptr);
        }
        return *clock;
    }

    void request(FrameTimer* timer) {
        m_waiting.push_back(timer);
        if (!m_end.isActive()) m_end.start();
    }
    void cancel(FrameTimer* timer) {
        std::erase_if(m_waiting, [timer](const QPointer<FrameTimer>& t) { return t == timer; });
    }

private:
    explicit FrameClock(QObject* parent) : QObject(parent) {
        m_end.setSingleShot(true);
        m_end.setInterval(kFrameMs);
        m_end.setTimerType(Qt::PreciseTimer);
        connect(&m_end, &QTimer::timeout, this, &FrameClock::endFrame);
    }

    void endFrame() {
        // A handler may request the next frame, or take down another timer of this one.
        std::vector<QPointer<FrameTimer>> due;
        due.swap(m_waiting);
        for (const QPointer<FrameTimer>& timer : due) {
            if (!timer) continue;
            timer->m_requested = false;
            Q_EMIT timer->timeout();
        }
    }

    QTimer m_end;
    std::vector<QPointer<FrameTimer>> m_waiting;
};

FrameTimer::FrameTimer(QObject* parent) : QObject(parent) {}

// A timer taken down while it waits is dropped from the frame by its QPointer.
FrameTimer::~FrameTimer() = default;

void FrameTimer::request() {
    if (m_requested) return;
    m_requested = true;
    FrameClock::ofThisThread().request(this);
}

void FrameTimer::stop() {
    if (!m_requested) return;
    m_requested = false;
    FrameClock::ofThisThread().cancel(this);
}

}  // namespace standsim
