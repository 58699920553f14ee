#pragma once
// A named lock that one process of the user's session holds at a time: the single-instance check
// of a program. It is an exclusive flock on a file of that name in $XDG_RUNTIME_DIR (the temp
// folder when that is not set); the kernel drops it when its holder ends, however it ends.
//
//   platform::InstanceLock lock;
//   switch (lock.acquire("GlobalMutex")) { case InstanceLock::Result::HeldElsewhere: ... }
//
// The lock is held until the object is destroyed. Children of the program do not inherit it.

#include <string>

namespace platform {

class InstanceLock {
public:
    enum class Result {
        Acquired,       // this process holds the lock now
        HeldElsewhere,  // another process holds it
        Failed,         // the lock file could not be opened or locked: see the last system error
    };

    InstanceLock() = default;
    InstanceLock(const InstanceLock&) = delete;
    InstanceLock& operator=(const InstanceLock&) = delete;
    ~InstanceLock();

    Result acquire(const std::string& name);

    // The folder the lock files live in.
    static std::string folder();

private:
    int m_fd = -1;
};

}  // namespace platform
