#include "usable_cpus.h"

#include <sched.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <charconv>
#include <cmath>
#include <fstream>
#include <sstream>
#include <string_view>
#include <thread>
#include <vector>

namespace platform {

namespace {

std::vector<std::string_view> split(std::string_view text, char separator) {
    std::vector<std::string_view> parts;
    for (;;) {
        const auto at = text.find(separator);
        parts.push_back(text.substr(0, at));
        if (at == std::string_view::npos) return parts;
        text.remove_prefix(at + 1);
    }
}

std::vector<std::string_view> lines(std::string_view text) {
    auto all = split(text, '\n');
    std::erase_if(all, [](std::string_view line) { return line.empty(); });
    return all;
}

bool listHas(std::string_view commaList, std::string_view item) {
    const auto items = split(commaList, ',');
    return std::find(items.begin(), items.end(), item) != items.end();
}

// mountinfo writes a blank, tab, newline or backslash of a path as \ and three octal digits.
std::string unescapeMountPath(std::string_view path) {
    std::string plain;
    for (std::size_t i = 0; i < path.size(); ++i) {
        if (path[i] == '\\' && i + 3 < path.size()) {
            int code = 0;
            const auto [end, error] = std::from_chars(path.data() + i + 1, path.data() + i + 4,
                                                      code, 8);
            if (error == std::errc{} && end == path.data() + i + 4) {
                plain += static_cast<char>(code);
                i += 3;
                continue;
            }
        }
        plain += path[i];
    }
    return plain;
}

enum class CgroupKind { V2, V1Cpu };

struct Mount {
    std::string root;   // the group of the hierarchy that the mount point shows
    std::string point;  // where it is mounted
};

// /proc/self/mountinfo: "36 27 0:32 <root> <mount point> <options...> - <type> <source> <super
// options>". The cgroup v1 hierarchy that carries the cpu controller lists it among its super
// options.
std::optional<Mount> findMount(std::string_view mountinfo, CgroupKind kind) {
    for (std::string_view line : lines(mountinfo)) {
        const auto dash = line.find(" - ");
        if (dash == std::string_view::npos) continue;
        const auto before = split(line.substr(0, dash), ' ');
        const auto after = split(line.substr(dash + 3), ' ');
        if (before.size() < 5 || after.size() < 3) continue;
        const bool match = kind == CgroupKind::V2
                               ? after[0] == "cgroup2"
                               : after[0] == "cgroup" && listHas(after[2], "cpu");
        if (match) return Mount{unescapeMountPath(before[3]), unescapeMountPath(before[4])};
    }
    return std::nullopt;
}

// /proc/self/cgroup: "<hierarchy>:<controllers>:<path>"; cgroup v2 is hierarchy 0 with no
// controllers named.
std::optional<std::string> findGroup(std::string_view cgroups, CgroupKind kind) {
    for (std::string_view line : lines(cgroups)) {
        const auto first = line.find(':');
        const auto second = line.find(':', first + 1);
        if (first == std::string_view::npos || second == std::string_view::npos) continue;
        const auto id = line.substr(0, first);
        const auto controllers = line.substr(first + 1, second - first - 1);
        const bool match = kind == CgroupKind::V2 ? id == "0" && controllers.empty()
                                                  : listHas(controllers, "cpu");
        if (match) return std::string(line.substr(second + 1));
    }
    return std::nullopt;
}

// The folder of the process's group and of every group above it within the mount, nearest
// first. A group path that does not lie under the mount's root (another namespace's view) is
// taken as the mount point itself.
std::vector<std::string> groupFolders(const Mount& mount, const std::string& group) {
    std::string relative;
    if (mount.root == "/")
        relative = group;
    else if (group.rfind(mount.root, 0) == 0)
        relative = group.substr(mount.root.size());
    std::string folder = mount.point;
    while (folder.size() > 1 && folder.back() == '/') folder.pop_back();
    const std::string top = folder;
    for (std::string_view part : split(relative, '/'))
        if (!part.empty() && part != ".") folder += "/" + std::string(part);
    std::vector<std::string> folders;
    for (;;) {
        folders.push_back(folder);
        if (folder.size() <= top.size()) return folders;
        folder.erase(folder.rfind('/'));
    }
}

std::optional<double> number(std::string_view text) {
    while (!text.empty() && (text.back() == '\n' || text.back() == ' ')) text.remove_suffix(1);
    long long value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (error != std::errc{} || end != text.data() + text.size()) return std::nullopt;
    return static_cast<double>(value);
}

// The CPUs' worth of time a quota of `quota` per `period` gives; nothing for no limit.
std::optional<double> quotaCpus(std::optional<double> quota, std::optional<double> period) {
    if (!quota || !period || *quota <= 0 || *period <= 0) return std::nullopt;
    return *quota / *period;
}

// cgroup v2 cpu.max: "<quota> <period>", the quota "max" when there is none.
std::optional<double> v2Quota(const CpuSources& sources, const std::string& folder) {
    const auto text = sources.readFile(folder + "/cpu.max");
    if (!text) return std::nullopt;
    const auto parts = split(*text, ' ');
    if (parts.size() != 2) return std::nullopt;
    return quotaCpus(number(parts[0]), number(parts[1]));
}

// cgroup v1: cpu.cfs_quota_us (-1 for none) over cpu.cfs_period_us.
std::optional<double> v1Quota(const CpuSources& sources, const std::string& folder) {
    const auto quota = sources.readFile(folder + "/cpu.cfs_quota_us");
    const auto period = sources.readFile(folder + "/cpu.cfs_period_us");
    if (!quota || !period) return std::nullopt;
    return quotaCpus(number(*quota), number(*period));
}

// The smallest quota on the process's group and the groups above it, of either version.
std::optional<double> smallestQuota(const CpuSources& sources) {
    const auto mountinfo = sources.readFile("/proc/self/mountinfo");
    const auto cgroups = sources.readFile("/proc/self/cgroup");
    if (!mountinfo || !cgroups) return std::nullopt;
    std::optional<double> smallest;
    for (const CgroupKind kind : {CgroupKind::V2, CgroupKind::V1Cpu}) {
        const auto mount = findMount(*mountinfo, kind);
        const auto group = findGroup(*cgroups, kind);
        if (!mount || !group) continue;
        for (const std::string& folder : groupFolders(*mount, *group)) {
            const auto quota =
                kind == CgroupKind::V2 ? v2Quota(sources, folder) : v1Quota(sources, folder);
            if (quota && (!smallest || *quota < *smallest)) smallest = quota;
        }
    }
    return smallest;
}

int affinityCpus() {
    // Grown until the mask holds every CPU the kernel knows of.
    for (int size = 1024; size <= (1 << 20); size *= 2) {
        cpu_set_t* set = CPU_ALLOC(size);
        if (!set) break;
        const std::size_t bytes = CPU_ALLOC_SIZE(size);
        const int got = sched_getaffinity(0, bytes, set);
        const int count = got == 0 ? CPU_COUNT_S(bytes, set) : 0;
        CPU_FREE(set);
        if (got == 0) return count;
        if (errno != EINVAL) break;
    }
    return static_cast<int>(std::max(1u, std::thread::hardware_concurrency()));
}

std::optional<std::string> readWholeFile(const std::string& path) {
    std::ifstream in(path);
    if (!in) return std::nullopt;
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

}  // namespace

CpuSources systemCpuSources() { return {affinityCpus, readWholeFile}; }

int usableCpus(const CpuSources& sources) {
    int cpus = std::max(1, sources.affinityCpus());
    if (const auto quota = smallestQuota(sources))
        cpus = std::min(cpus, std::max(1, static_cast<int>(std::floor(*quota))));
    return cpus;
}

}  // namespace platform
