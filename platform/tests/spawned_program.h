#pragma once
// A program of the suite started as a user starts it, for the tests that watch a running copy
// from outside: what it has mapped (the libraries it bound, the files it loaded) and whether it
// still runs.
//
//   platform::testing::SpawnedProgram program(platform::builtProgramsFolder() + "/emulator");
//   ASSERT_TRUE(platform::testing::eventually([&] { return program.hasMapped("/orbel.so"); }));

#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>

#include <chrono>
#include <fstream>
#include <functional>
#include <sstream>
#include <string>
#include <thread>

namespace platform::testing {

// Started offscreen with the test's environment, killed when the object goes.
struct SpawnedProgram {
    pid_t pid = 0;
    bool started = false;

    explicit SpawnedProgram(const std::string& path) {
        std::string name = path;
        char* argv[] = {name.data(), nullptr};
        setenv("QT_QPA_PLATFORM", "offscreen", 1);
        started = posix_spawn(&pid, path.c_str(), nullptr, nullptr, argv, environ) == 0;
    }
    SpawnedProgram(const SpawnedProgram&) = delete;
    SpawnedProgram& operator=(const SpawnedProgram&) = delete;
    ~SpawnedProgram() {
        if (!started) return;
        kill(pid, SIGKILL);
        waitpid(pid, nullptr, 0);
    }

    std::string maps() const {
        std::ifstream in("/proc/" + std::to_string(pid) + "/maps");
        std::stringstream text;
        text << in.rdbuf();
        return text.str();
    }
    bool hasMapped(const std::string& part) const { return maps().find(part) != std::string::npos; }
    bool running() const { return started && waitpid(pid, nullptr, WNOHANG) == 0; }
};

// Waits (a few seconds at most) until `done` holds.
inline bool eventually(const std::function<bool()>& done) {
    for (int i = 0; i < 1000; ++i) {
        if (done()) return true;
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    return false;
}

}  // namespace platform::testing
