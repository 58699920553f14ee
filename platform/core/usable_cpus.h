#pragma once
// How many CPUs this process may keep busy at once: the CPUs of its affinity mask (taskset, a
// container's CPU set), fewer when its control group caps its CPU time below that (a container's
// or a service's CPU quota: cgroup v2 cpu.max, cgroup v1 cpu.cfs_quota_us over cpu.cfs_period_us,
// on its own group and on every group above it). A quota counts in whole CPUs, rounded down, at
// least one: 1.5 CPUs of time lets two threads run side by side only part of the time.
//
//   if (platform::usableCpus() < 2) ...   // two threads cannot both run at once: do not spin
//
// Read afresh on each call (a few small files). Not handled: a mask or quota changed later.

#include <functional>
#include <optional>
#include <string>

namespace platform {

// Where the count comes from; tests fake both.
struct CpuSources {
    // The number of CPUs in the calling thread's affinity mask.
    std::function<int()> affinityCpus;
    // The contents of a file (/proc/self/cgroup, /proc/self/mountinfo, a cgroup's files), or
    // nothing when it cannot be read.
    std::function<std::optional<std::string>(const std::string& path)> readFile;
};

// The system's own: sched_getaffinity and the files themselves.
CpuSources systemCpuSources();

int usableCpus(const CpuSources& sources = systemCpuSources());

}  // namespace platform
