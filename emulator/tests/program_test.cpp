// The emulator program itself, started from the build's folder as a user starts it: it takes the
// single-instance lock and binds orbel.so from its own folder; a second copy binds nothing.

#include "instance_lock.h"
#include "test_support.h"
#include "texts.h"

#include <gtest/gtest.h>

#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>

#include <chrono>
#include <fstream>
#include <sstream>
#include <thread>

namespace emulator {
namespace {

struct Process {
    pid_t pid = 0;
    explicit Process(const std::string& path) {
        std::string name = path;
        char* argv[] = {name.data(), nullptr};
        setenv("QT_QPA_PLATFORM", "offscreen", 1);
        EXPECT_EQ(posix_spawn(&pid, path.c_str(), nullptr, nullptr, argv, environ), 0);
    }
    ~Process() {
        if (pid <= 0) return;
        kill(pid, SIGKILL);
        waitpid(pid, nullptr, 0);
    }
    std::string maps() const {
        std::ifstream in("/proc/" + std::to_string(pid) + "/maps");
        std::stringstream text;
        text << in.rdbuf();
        return text.str();
    }
};

// Waits (a few seconds at most) until `done` holds.
bool eventually(const std::function<bool()>& done) {
    for (int i = 0; i < 1000; ++i) {
        if (done()) return true;
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    return false;
}

bool lockHeldElsewhere() {
    platform::InstanceLock probe;
    return probe.acquire(texts::kMutexName) == platform::InstanceLock::Result::HeldElsewhere;
}

TEST(Program, StartsWithTheLockAndOrbelFromItsOwnFolder) {
    testing::OwnRuntimeFolder runtime;
    Process first(testing::programPath());
    ASSERT_TRUE(eventually(lockHeldElsewhere));
    ASSERT_TRUE(eventually([&] { return first.maps().find("/orbel.so") != std::string::npos; }));
    const std::string orbel = testing::orbelPath();
    EXPECT_NE(first.maps().find(std::filesystem::canonical(orbel).string()), std::string::npos);

    // The second copy stops at the single-instance check: it shows its box and binds nothing.
    Process second(testing::programPath());
    ASSERT_TRUE(
        eventually([&] { return second.maps().find("libQt6Widgets") != std::string::npos; }));
    std::this_thread::sleep_for(std::chrono::milliseconds(300));
    EXPECT_EQ(second.maps().find("/orbel.so"), std::string::npos);
    EXPECT_EQ(waitpid(second.pid, nullptr, WNOHANG), 0);  // still showing its box
}

}  // namespace
}  // namespace emulator
