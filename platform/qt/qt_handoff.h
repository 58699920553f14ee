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
//
// A worker that hands over one short task after another (a free run of instructions) can wait
// for each by spinning first: QtHandoff{std::chrono::microseconds(1000)} spins up to 1 ms before
// it sleeps, which saves the two thread wake-ups of a sleeping wait (tens of microseconds each)
// at the price of a busy core while tasks keep coming.

#include "handoff.h"

#include <QObject>

#include <chrono>

namespace platform {

class QtHandoff : public Handoff {
public:
    // spin: how long a worker waits for its task by spinning before it sleeps; 0 never spins.
    explicit QtHandoff(std::chrono::microseconds spin = std::chrono::microseconds(0));
    bool call(std::uint64_t run, const std::function<void()>& task) override;
    void deliverPending() override;

private:
    bool spinningCall(std::uint64_t run, const std::function<void()>& task);

    const std::chrono::microseconds m_spin;
    QObject m_receiver;  // lives on the GUI thread; the worker's tasks are queued to it
};

}  // namespace platform
