#include "file_store.h"

#include "system_error.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <climits>
#include <cstdlib>
#include <filesystem>

namespace platform {
namespace {

// Records errno as the last system error and gives false.
bool failed() {
    setLastSystemError(errno);
    return false;
}

bool writeAll(int fd, std::string_view bytes) {
    std::size_t done = 0;
    while (done < bytes.size()) {
        const ssize_t n = write(fd, bytes.data() + done, bytes.size() - done);
        if (n < 0 && errno == EINTR) continue;
        if (n < 0) return false;
        if (n == 0) {  // nothing moved and no error: the medium is full
            errno = ENOSPC;
            return false;
        }
        done += static_cast<std::size_t>(n);
    }
    return true;
}

// A new, uniquely named file in the folder, for writing; -1 with errno on failure.
int createUnique(const std::string& folder, std::string& name) {
    std::string pattern = folder + "/.trainset-XXXXXX";
    const int fd = mkostemp(pattern.data(), O_CLOEXEC);
    if (fd >= 0) name = pattern;
    return fd;
}

mode_t currentUmask() {
    const mode_t mask = umask(0);
    umask(mask);
    return mask;
}

// The file a path stands for: links resolved when the file exists, the path itself otherwise.
std::string resolved(const std::string& path) {
    char buffer[PATH_MAX];
    return realpath(path.c_str(), buffer) ? std::string(buffer) : path;
}

}  // namespace

bool PosixFiles::isFile(const std::string& path) {
    struct stat st {};
    return stat(path.c_str(), &st) == 0 && S_ISREG(st.st_mode);
}

std::optional<std::string> PosixFiles::readFile(const std::string& path) {
    const int fd = open(path.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) return failed(), std::nullopt;
    std::string bytes;
    char buffer[65536];
    for (;;) {
        const ssize_t n = read(fd, buffer, sizeof buffer);
        if (n < 0 && errno == EINTR) continue;
        if (n < 0) {
            failed();
            close(fd);
            return std::nullopt;
        }
        if (n == 0) break;
        bytes.append(buffer, static_cast<std::size_t>(n));
    }
    close(fd);
    return bytes;
}

bool PosixFiles::replaceFile(const std::string& path, std::string_view bytes) {
    const std::string target = resolved(path);
    std::string temporary;
    const int fd = createUnique(folderOf(target), temporary);
    if (fd < 0) return failed();

    struct stat old {};
    const bool existed = stat(target.c_str(), &old) == 0;
    int code = 0;
    if (!writeAll(fd, bytes)) code = errno;
    const mode_t mode = existed ? (old.st_mode & 07777) : (0666 & ~currentUmask());
    if (code == 0 && fchmod(fd, mode) != 0) code = errno;
    // Keeping another user's ownership is only possible for root; anyone else's copy is theirs.
    if (code == 0 && existed && (old.st_uid != geteuid() || old.st_gid != getegid()))
        (void)!fchown(fd, old.st_uid, old.st_gid);
    if (code == 0 && fsync(fd) != 0) code = errno;
    if (close(fd) != 0 && code == 0) code = errno;  // some file systems report a failure only here
    if (code == 0 && rename(temporary.c_str(), target.c_str()) != 0) code = errno;
    if (code != 0) {
        unlink(temporary.c_str());
        setLastSystemError(code);
        return false;
    }
    return true;
}

int PosixFiles::probeFolder(const std::string& folder) {
    std::string probe;
    const int fd = createUnique(folder, probe);
    if (fd < 0) return errno;
    close(fd);
    unlink(probe.c_str());
    return 0;
}

bool PosixFiles::isReadOnly(const std::string& path) {
    struct stat st {};
    return stat(path.c_str(), &st) == 0 && (st.st_mode & S_IWUSR) == 0;
}

bool PosixFiles::createFolders(const std::string& folder) {
    std::error_code error;
    std::filesystem::create_directories(folder, error);
    if (error) setLastSystemError(error.value());
    return !error;
}

std::string folderOf(const std::string& path) {
    const std::size_t slash = path.find_last_of('/');
    if (slash == std::string::npos) return ".";
    if (slash == 0) return "/";
    return path.substr(0, slash);
}

std::string mountPointOf(const std::string& path) {
    std::string current = resolved(path);
    struct stat st {};
    if (stat(current.c_str(), &st) != 0) return path;
    // Up the folders while the parent lies on the same device.
    while (current != "/") {
        const std::string parent = folderOf(current);
        struct stat up {};
        if (stat(parent.c_str(), &up) != 0 || up.st_dev != st.st_dev) break;
        current = parent;
    }
    return current;
}

}  // namespace platform
