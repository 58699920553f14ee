#include "pacing_thread.h"

#include "handoff.h"

#include <pthread.h>
#include <sched.h>
#include <sys/resource.h>
#include <unistd.h>

#include <chrono>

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

TThr::TThr(platform::Handoff& handoff, std::uint64_t run, std::function<void()> execCom,
           Options options)
    : m_handoff(handoff),
      m_run(run),
      m_execCom(std::move(execCom)),
      m_options(options),
      m_thread([this] { Execute(); }) {}

TThr::~TThr() {
    Terminate();
    if (m_thread.joinable()) m_thread.join();
}

void TThr::Terminate() {
    {
        std::lock_guard lock(m_mutex);
        m_terminated = true;
    }
    m_wake.notify_all();
}

bool TThr::pause() {
    std::unique_lock lock(m_mutex);
    if (m_options.pauseMs > 0)
        m_wake.wait_for(lock, std::chrono::milliseconds(m_options.pauseMs),
                        [this] { return m_terminated; });
    return !m_terminated;
}

void TThr::Execute() {
    setOwnPriority(m_options.priority);
    // A machine-cycle run waits for the user inside its one instruction; the priority it was
    // started with only matters until then.
    if (m_options.cycleRun) setOwnPriority(ThreadPriority::Normal);
    bool first = true;
    while (first || pause()) {
        first = false;
        if (!m_handoff.call(m_run, m_execCom)) break;  // the run has ended
        std::lock_guard lock(m_mutex);
        if (m_terminated) break;
    }
    m_finished = true;
}

}  // namespace standsim
