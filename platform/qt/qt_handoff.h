#pragma once
// The hand-off of platform/core/handoff.h on Qt: a worker's task is queued to the GUI thread's
// event loop and the worker waits until the GUI thread has run it (or dropped it because its run
// was closed). Create it on the GUI thread.
//
//   platform::QtHandoff handoff;
//   const auto run = handoff.openRun();
//   std::thread worker([&] { while (handoff.call(run, refresh)) step(); });
//
// Never block the GUI thread on such a worker: wait with deliverPending() in a loop, which
// processes the window events and with them the worker's tasks. A call made on the GUI thread
// itself runs its task at once.

#include "handoff.h"

#include <QObject>

namespace platform {

class QtHandoff : public Handoff {
public:
    QtHandoff();
    bool call(std::uint64_t run, const std::function<void()>& task) override;
    void deliverPending() override;

private:
    QObject m_receiver;  // lives on the GUI thread; the worker's tasks are queued to it
};

}  // namespace platform
