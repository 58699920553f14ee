#include "pacing_thread.h"

#include "handoff.h"

#include <pthread.h>
#include <sched.h>
#include <sys/resource.h>
#include <unistd.h>

namespace standsim {

bool setOwnPriority(ThreadPriority priority) {
    // On Linux a thread's nice value is its own (setpriority on its thread id). The values
    // follow the usual mapping of the seven priorities; the normal scheduler ignores the
    // finer thread priorities of other systems.
    static constexpr int kNice[] = {-15, -10, -5, 0, 5, 10};
    const bool idle = priority == ThreadPriority::Idle;
    sched_param param{};
    if (pthread_setschedparam(pthread_self(), idle ? SCHED_IDLE : SCHED_OTHER, &param) != 0)
        return false;
    if (idle) return true;
    return setpriority(PRIO_PROCESS, static_cast<id_t>(gettid()),
                       kNice[static_cast<int>(priority)]) == 0;
}

TThr::TThr(platform::Handoff& handoff, std::uint64_t run, std::function<unsigned()> execCom,
           Options options)
    : m_handoff(handoff),
      m_run(run),
      m_execCom(std::move(execCom)),
      m_options(options),
      m_oneInstruction([this] { runInstructions(false); }),
      m_slice([this] { runInstructions(true); }),
      m_thread([this] { Execute(); }) {}

TThr::~TThr() {
    Terminate();
    if (m_thread.joinable()) m_thread.join();
}

void TThr::Terminate() {
    {
        std::lock_guard lock(m_mutex);  // a rest sees the request or is woken by it
        m_terminated = true;
    }
    m_wake.notify_all();
}

bool TThr::restUntil(Clock::time_point until) {
    std::unique_lock lock(m_mutex);
    return !m_wake.wait_until(lock, until, [this] { return m_terminated.load(); });
}

void TThr::Execute() {
    setOwnPriority(m_options.priority);
    if (m_options.clockHz > 0) m_pacer.emplace(m_options.clockHz, Clock::now());
    for (;;) {
        const auto& task = m_handoff.callsAreCheap() ? m_oneInstruction : m_slice;
        if (!m_handoff.call(m_run, task)) break;  // the run has ended
        if (m_terminated) break;
        if (!m_rest) continue;
        const Clock::time_point until = *m_rest;
        m_rest.reset();
        m_handoff.pausing();  // the window thread need not wait for the next instruction
        if (!restUntil(until)) break;
    }
    m_finished = true;
}

void TThr::runInstructions(bool slice) {
    // A clock is read only where a slice or the pacer needs it.
    const Clock::time_point sliceEnd =
        slice ? Clock::now() + platform::Handoff::kBatchTime : Clock::time_point{};
    for (;;) {
        const unsigned states = m_execCom();
        // Stop, from the instruction itself or from an event in its epilogue, ends the slice.
        if (states == 0 || m_terminated) return;
        if (!m_pacer && !slice) return;
        const Clock::time_point now = Clock::now();
        if (m_pacer) {
            m_pacer->add(states);
            m_rest = m_pacer->restUntil(now);
            if (m_rest) return;
        }
        if (!slice || now >= sliceEnd) return;
    }
}

}  // namespace standsim
