#pragma once
// Unusual places for the file tests of every program: a small disk of its own that fills up, a
// read-only one, a file mounted into place, a socket's name, and a guard for tests with named
// pipes.
//
//   platform::testing::SmallDisk disk(64 * 1024);
//   if (!disk.mounted()) GTEST_SKIP() << disk.why();
//   write(disk.file("dump.bin"), ...);     // fails with ENOSPC once 64 KB are used
//
//   platform::testing::PipeRescue rescue(fifo);   // opens the pipe's other end after a while
//   program.load(fifo);
//   EXPECT_FALSE(rescue.rescued()) << "the load waited for the pipe's other end";
//
// A small disk is a tmpfs, which only root (or the mount capability) may mount; where that is
// not allowed a test skips and names the reason. The disk is unmounted when the object goes.

#include <fcntl.h>
#include <sys/mount.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <sys/un.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <chrono>
#include <condition_variable>
#include <csignal>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <mutex>
#include <string>
#include <system_error>
#include <thread>
#include <utility>

namespace platform::testing {

class SmallDisk {
public:
    explicit SmallDisk(std::size_t bytes) {
        char pattern[] = "/tmp/small_disk_XXXXXX";
        if (!mkdtemp(pattern)) {
            m_why = std::string("no folder for the disk: ") + std::strerror(errno);
            return;
        }
        m_path = pattern;
        const std::string options = "size=" + std::to_string(bytes) + ",mode=0777";
        if (mount("tmpfs", m_path.c_str(), "tmpfs", MS_NOSUID | MS_NODEV, options.c_str()) == 0)
            m_mounted = true;
        else
            m_why = std::string("cannot mount a small tmpfs here (") + std::strerror(errno) +
                    "); run the tests as root to include it";
    }
    ~SmallDisk() {
        if (m_mounted) umount2(m_path.c_str(), MNT_DETACH);
        std::error_code ignored;  // unmounted, or never mounted: a folder of our own
        if (!m_path.empty()) std::filesystem::remove_all(m_path, ignored);
    }
    SmallDisk(const SmallDisk&) = delete;
    SmallDisk& operator=(const SmallDisk&) = delete;

    bool mounted() const { return m_mounted; }
    const std::string& why() const { return m_why; }
    const std::string& path() const { return m_path; }
    std::string file(const std::string& name) const { return m_path + "/" + name; }

    // From now on nothing on the disk can be written (EROFS).
    bool makeReadOnly() {
        return mount(nullptr, m_path.c_str(), nullptr, MS_REMOUNT | MS_RDONLY, nullptr) == 0;
    }

private:
    std::string m_path;
    std::string m_why;
    bool m_mounted = false;
};

// The file or folder `source` mounted over `target` (which must exist and be of the same kind)
// while the object lives: a file "mounted into place", which a rename cannot replace (EBUSY).
// Only root (or the mount capability) may bind; elsewhere bound() is false and why() says so.
class BindMount {
public:
    BindMount(const std::string& source, std::string target) : m_target(std::move(target)) {
        if (mount(source.c_str(), m_target.c_str(), nullptr, MS_BIND, nullptr) == 0)
            m_bound = true;
        else
            m_why = std::string("cannot bind-mount a file here (") + std::strerror(errno) +
                    "); run the tests as root to include it";
    }
    ~BindMount() {
        if (m_bound) umount2(m_target.c_str(), MNT_DETACH);
    }
    BindMount(const BindMount&) = delete;
    BindMount& operator=(const BindMount&) = delete;

    bool bound() const { return m_bound; }
    const std::string& why() const { return m_why; }

private:
    std::string m_target;
    std::string m_why;
    bool m_bound = false;
};

// A program that opens a named pipe as a file waits for the pipe's other end for ever. If the
// test is still running after `patience` (far longer than a refusal takes, even on a loaded
// machine), this opens that end for a moment, so the program gets an empty pipe (and a write
// into it fails rather than killing the test), and remembers it: the test fails, not hangs.
class PipeRescue {
public:
    explicit PipeRescue(std::string pipe,
                        std::chrono::milliseconds patience = std::chrono::seconds(10))
        : m_pipe(std::move(pipe)) {
        std::signal(SIGPIPE, SIG_IGN);
        m_thread = std::thread([this, patience] {
            std::unique_lock lock(m_mutex);
            if (m_stop.wait_for(lock, patience, [this] { return m_done; })) return;
            lock.unlock();
            m_rescued = true;
            const int fd = open(m_pipe.c_str(), O_RDWR | O_NONBLOCK | O_CLOEXEC);
            // Taking what a writer sends for a while, then closing ends a reader's wait.
            char sink[4096];
            const auto until = std::chrono::steady_clock::now() + std::chrono::milliseconds(500);
            while (fd >= 0 && std::chrono::steady_clock::now() < until) {
                while (read(fd, sink, sizeof sink) > 0) {
                }
                std::this_thread::sleep_for(std::chrono::milliseconds(10));
            }
            if (fd >= 0) close(fd);
        });
    }
    ~PipeRescue() {
        {
            std::lock_guard lock(m_mutex);
            m_done = true;
        }
        m_stop.notify_all();
        m_thread.join();
    }
    PipeRescue(const PipeRescue&) = delete;
    PipeRescue& operator=(const PipeRescue&) = delete;

    bool rescued() const { return m_rescued; }

private:
    std::string m_pipe;
    std::mutex m_mutex;
    std::condition_variable m_stop;
    bool m_done = false;
    std::atomic<bool> m_rescued{false};
    std::thread m_thread;
};

// A named pipe at `path`; false when it cannot be made.
inline bool makePipe(const std::string& path) { return mkfifo(path.c_str(), 0600) == 0; }

// A local socket's name at `path`, as a server leaves it; false when it cannot be made.
inline bool makeSocket(const std::string& path) {
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    if (path.size() >= sizeof address.sun_path) return false;
    path.copy(address.sun_path, path.size());
    const int fd = socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
    if (fd < 0) return false;
    const bool made = bind(fd, reinterpret_cast<const sockaddr*>(&address), sizeof address) == 0;
    close(fd);
    return made;
}

// A device node at `path` that stands for the null device (reads end at once, writes vanish);
// false where making devices is not allowed.
inline bool makeNullDevice(const std::string& path) {
    return mknod(path.c_str(), S_IFCHR | 0666, makedev(1, 3)) == 0;
}

}  // namespace platform::testing
