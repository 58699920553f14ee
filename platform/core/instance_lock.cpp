/*
 * Takes a named lock by opening a file, created if needed, and asking flock for it without
 * waiting; the descriptor kept in the object is the lock, and closing it lets go.
 */
#include "instance_lock.h"

#include "system_error.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <filesystem>

namespace platform {

InstanceLock::~InstanceLock() {
    if (m_fd >= 0) close(m_fd);
}

std::string InstanceLock::folder() {
    const char* runtime = std::getenv("XDG_RUNTIME_DIR");
    if (runtime && *runtime) return runtime;
    std::error_code error;
    const auto temp = std::filesystem::temp_directory_path(error);
    return error ? std::string("/tmp") : temp.string();
}

InstanceLock::Result InstanceLock::acquire(const std::string& name) {
    // One object holds one lock: once it has it, a further call opens nothing, whatever name it is
    // given.
    if (m_fd >= 0) return Result::Acquired;
    const std::string path = folder() + "/" + name;
    const int fd = open(path.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0600);
    if (fd < 0) {
        setLastSystemError(errno);
        return Result::Failed;
    }
    if (flock(fd, LOCK_EX | LOCK_NB) != 0) {
        // close() may overwrite errno, so the reason is kept first.
        const int error = errno;
        close(fd);
        if (error == EWOULDBLOCK) return Result::HeldElsewhere;
        setLastSystemError(error);
        return Result::Failed;
    }
    m_fd = fd;
    return Result::Acquired;
}

}  // namespace platform
