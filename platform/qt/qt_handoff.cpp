#include "qt_handoff.h"

#include <QCoreApplication>
#include <QThread>

namespace platform {

QtHandoff::QtHandoff() = default;

bool QtHandoff::call(std::uint64_t run, const std::function<void()>& task) {
    // A blocking queued call from the receiver's own thread would wait for itself forever.
    if (QThread::currentThread() == m_receiver.thread()) return deliver(run, task);
    bool ran = false;
    QMetaObject::invokeMethod(
        &m_receiver, [&] { ran = deliver(run, task); }, Qt::BlockingQueuedConnection);
    return ran;
}

void QtHandoff::deliverPending() { QCoreApplication::processEvents(QEventLoop::AllEvents); }

}  // namespace platform
