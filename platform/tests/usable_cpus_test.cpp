// How many CPUs the process may keep busy: its affinity mask, lowered by a CPU quota of its
// control group or of a group above it (cgroup v2 and v1, as systemd services, containers and
// hybrid set-ups mount them), with the files faked; and the real mask of a pinned thread.

#include "usable_cpus.h"

#include <gtest/gtest.h>

#include <sched.h>

#include <map>
#include <string>
#include <thread>

namespace {

// mountinfo lines as the kernel writes them.
const std::string kV2Mount =
    "25 1 0:22 / /sys/fs/cgroup rw,nosuid,nodev,noexec,relatime shared:9 - cgroup2 cgroup2 "
    "rw,nsdelegate\n";
// Here a v1 cpu hierarchy stands beside a v2 one. A v1 line names its controllers in the last
// field, so "rw,cpu,cpuacct" marks the mount that holds the quota. The cpuset line also contains
// the letters "cpu": only a comparison of whole comma-separated names tells the two apart.
const std::string kHybridMounts =
    "36 27 0:32 / /sys/fs/cgroup rw,relatime - tmpfs tmpfs rw,mode=755\n"
    "37 36 0:33 / /sys/fs/cgroup/cpu,cpuacct rw,relatime - cgroup cgroup rw,cpu,cpuacct\n"
    "39 36 0:35 / /sys/fs/cgroup/cpuset rw,relatime - cgroup cgroup rw,cpuset\n"
    "46 36 0:42 / /sys/fs/cgroup/unified rw,relatime - cgroup2 cgroup2 rw\n";

// One faked machine. `files` maps a full path to the file's whole text, and a path left out counts
// as a file that cannot be read. `name` becomes part of the test's name, so it must be unique and
// made of letters and digits.
struct Case {
    const char* name;
    int affinity;
    std::map<std::string, std::string> files;
    // Quota divided by period, rounded down but at least 1, and no more than `affinity`:
    // 250000/100000 gives 2, 50000/100000 gives 1, and 800000/100000 with 2 CPUs in the mask stays
    // 2.
    int expected;
};

class UsableCpus : public ::testing::TestWithParam<Case> {};

TEST_P(UsableCpus, AreTheMaskLoweredByTheSmallestQuota) {
    const Case& c = GetParam();
    const platform::CpuSources sources{
        [&] { return c.affinity; },
        [&](const std::string& path) -> std::optional<std::string> {
            // Paths must match to the letter. A path put together wrongly finds no quota, and the
            // result is then the plain affinity, which the cases with an effective quota notice.
            const auto found = c.files.find(path);
            if (found == c.files.end()) return std::nullopt;
            return found->second;
        }};
    EXPECT_EQ(platform::usableCpus(sources), c.expected);
}

// Some cases hinge on how the path is built. The mount's root /docker/abc is taken off the group's
// path, leaving cpu.max right at the mount point. The \040 in mountinfo is an octal escape for a
// blank. For /user.slice/session/app the middle group has no cpu.max at all, and the search must
// still go on up to /user.slice. In v1 a quota of -1 means none, as "max" does in v2.
INSTANTIATE_TEST_SUITE_P(
    Sources, UsableCpus,
    ::testing::Values(
        Case{"TheMaskAloneWithoutControlGroups", 8, {}, 8},
        Case{"OneCpuInTheMask", 1, {}, 1},
        Case{"AQuotaOfOneAndAHalfCpus",
             8,
             {{"/proc/self/mountinfo", kV2Mount},
              {"/proc/self/cgroup", "0::/system.slice/lab.service\n"},
              {"/sys/fs/cgroup/system.slice/lab.service/cpu.max", "150000 100000\n"}},
             1},
        Case{"AQuotaOfTwoAndAHalfCpus",
             8,
             {{"/proc/self/mountinfo", kV2Mount},
              {"/proc/self/cgroup", "0::/lab\n"},
              {"/sys/fs/cgroup/lab/cpu.max", "250000 100000\n"}},
             2},
        Case{"AQuotaOnAGroupAboveTheProcesssOwn",
             8,
             {{"/proc/self/mountinfo", kV2Mount},
              {"/proc/self/cgroup", "0::/user.slice/session/app\n"},
              {"/sys/fs/cgroup/user.slice/session/app/cpu.max", "max 100000\n"},
              {"/sys/fs/cgroup/user.slice/cpu.max", "100000 100000\n"}},
             1},
        Case{"NoQuota",
             4,
             {{"/proc/self/mountinfo", kV2Mount},
              {"/proc/self/cgroup", "0::/lab\n"},
              {"/sys/fs/cgroup/lab/cpu.max", "max 100000\n"}},
             4},
        Case{"AQuotaAboveTheMaskLeavesTheMask",
             2,
             {{"/proc/self/mountinfo", kV2Mount},
              {"/proc/self/cgroup", "0::/lab\n"},
              {"/sys/fs/cgroup/lab/cpu.max", "800000 100000\n"}},
             2},
        Case{"AContainersGroupSeenFromOutsideItsNamespace",
             8,
             {{"/proc/self/mountinfo",
               "30 22 0:26 /docker/abc /sys/fs/cgroup ro,nosuid - cgroup2 cgroup rw\n"},
              {"/proc/self/cgroup", "0::/docker/abc\n"},
              {"/sys/fs/cgroup/cpu.max", "50000 100000\n"}},
             1},
        Case{"AVersionOneQuotaBesideAVersionTwoHierarchy",
             16,
             {{"/proc/self/mountinfo", kHybridMounts},
              {"/proc/self/cgroup",
               "4:cpu,cpuacct:/lab\n3:cpuset:/\n0::/\n"},
              {"/sys/fs/cgroup/cpu,cpuacct/lab/cpu.cfs_quota_us", "90000\n"},
              {"/sys/fs/cgroup/cpu,cpuacct/lab/cpu.cfs_period_us", "100000\n"},
              {"/sys/fs/cgroup/cpu,cpuacct/cpu.cfs_quota_us", "-1\n"},
              {"/sys/fs/cgroup/cpu,cpuacct/cpu.cfs_period_us", "100000\n"}},
             1},
        Case{"NoVersionOneQuota",
             16,
             {{"/proc/self/mountinfo", kHybridMounts},
              {"/proc/self/cgroup", "4:cpu,cpuacct:/\n0::/\n"},
              {"/sys/fs/cgroup/cpu,cpuacct/cpu.cfs_quota_us", "-1\n"},
              {"/sys/fs/cgroup/cpu,cpuacct/cpu.cfs_period_us", "100000\n"}},
             16},
        Case{"AMountPointWithABlankInItsName",
             8,
             {{"/proc/self/mountinfo",
               "25 1 0:22 / /mnt/control\\040groups rw - cgroup2 cgroup2 rw\n"},
              {"/proc/self/cgroup", "0::/lab\n"},
              {"/mnt/control groups/lab/cpu.max", "100000 100000\n"}},
             1}),
    [](const ::testing::TestParamInfo<Case>& info) { return info.param.name; });

// The mask belongs to a thread, so pinning a short-lived one leaves the test runner's own mask
// alone. The join comes before both results are read.
TEST(UsableCpusOfThisProcess, AThreadPinnedToOneCpuMayUseOne) {
    int pinned = 0, before = 0;
    std::thread([&] {
        before = platform::usableCpus();
        cpu_set_t one;
        CPU_ZERO(&one);
        // The CPU the thread is running on is one it may use; a fixed number could lie outside the
        // mask allowed here, and the call would fail.
        CPU_SET(sched_getcpu(), &one);
        // A failed assertion leaves only the lambda; `pinned` then stays 0 and the last check
        // fails too.
        ASSERT_EQ(sched_setaffinity(0, sizeof one, &one), 0);
        // Asked again in the same thread, so a count remembered from the first call would show
        // wherever `before` is above 1.
        pinned = platform::usableCpus();
    }).join();
    EXPECT_GE(before, 1);
    EXPECT_EQ(pinned, 1);
}

}  // namespace
