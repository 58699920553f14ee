#pragma once
// Confines the whole process to one CPU while it lives, as a one-CPU virtual machine, an
// affinity mask (taskset -c 0) or a container's CPU set does: every thread the process has now
// is moved to the CPU the caller runs on, and threads started meanwhile inherit that from their
// creator. Each thread's own mask comes back at the end.
//
//   { benchmarks::OneCpu one; runTheFreeRun(); }   // create it before what counts the CPUs
//
// A benchmark creates it before the hand-off it measures, which decides by the CPUs the process
// may use whether its threads spin.

#include <sched.h>
#include <sys/types.h>
#include <unistd.h>

#include <filesystem>
#include <string>
#include <utility>
#include <vector>

namespace benchmarks {

class OneCpu {
public:
    OneCpu() {
        cpu_set_t one;
        CPU_ZERO(&one);
        CPU_SET(sched_getcpu(), &one);
        for (const auto& task : std::filesystem::directory_iterator("/proc/self/task")) {
            const pid_t tid = std::stoi(task.path().filename().string());
            cpu_set_t mask;
            if (sched_getaffinity(tid, sizeof mask, &mask) != 0) continue;
            if (sched_setaffinity(tid, sizeof one, &one) == 0) m_saved.emplace_back(tid, mask);
        }
    }
    ~OneCpu() {
        for (const auto& [tid, mask] : m_saved) sched_setaffinity(tid, sizeof mask, &mask);
    }
    OneCpu(const OneCpu&) = delete;
    OneCpu& operator=(const OneCpu&) = delete;

private:
    std::vector<std::pair<pid_t, cpu_set_t>> m_saved;
};

}  // namespace benchmarks
