#include "file_store.h"

#include "system_error.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <climits>
#include <cstdlib>
#include <filesystem>

namespace platform {
namespace {

// Records errno as the last system error and gives the failed step.
FileResult failed(FileResult::Step step) {
    setLastSystemError(errno);
    return {step};
}

// The error a file of this kind is refused with, or 0 for a regular file.
int notRegularError(mode_t mode) {
    if (S_ISREG(mode)) return 0;
    return S_ISDIR(mode) ? EISDIR : ENOTSUP;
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

int openRegularFile(const std::string& path) {
    struct stat st {};
    if (stat(path.c_str(), &st) != 0) return -1;
    if (const int error = notRegularError(st.st_mode)) return errno = error, -1;
    const int fd = open(path.c_str(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
    if (fd < 0) return -1;
    const int error = fstat(fd, &st) != 0 ? errno : notRegularError(st.st_mode);
    if (error != 0) {
        close(fd);
        return errno = error, -1;
    }
    fcntl(fd, F_SETFL, fcntl(fd, F_GETFL) & ~O_NONBLOCK);  // reads of a file wait as usual
    return fd;
}

ssize_t PosixFiles::readSome(int fd, char* buffer, std::size_t size) {
    return read(fd, buffer, size);
}

ssize_t PosixFiles::writeSome(int fd, const char* bytes, std::size_t size) {
    return write(fd, bytes, size);
}

bool PosixFiles::writeAll(int fd, std::string_view bytes) {
    std::size_t done = 0;
    while (done < bytes.size()) {
        const ssize_t n = writeSome(fd, bytes.data() + done, bytes.size() - done);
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

FileResult PosixFiles::readFile(const std::string& path, std::string& bytes, std::size_t limit) {
    bytes.clear();
    const int fd = openRegularFile(path);
    if (fd < 0) return failed(FileResult::Open);
    char buffer[65536];
    while (bytes.size() < limit) {
        const ssize_t n = readSome(fd, buffer, std::min(sizeof buffer, limit - bytes.size()));
        if (n < 0 && errno == EINTR) continue;
        if (n < 0) {
            const FileResult result = failed(FileResult::Read);
            close(fd);
            bytes.clear();
            return result;
        }
        if (n == 0) break;
        bytes.append(buffer, static_cast<std::size_t>(n));
    }
    close(fd);
    return {};
}

FileResult PosixFiles::replaceFile(const std::string& path, std::string_view bytes) {
    const std::string target = resolved(path);
    struct stat old {};
    const bool existed = stat(target.c_str(), &old) == 0;
    // Renaming over a pipe or a device would put a plain file in its place.
    if (existed && notRegularError(old.st_mode) != 0) {
        errno = notRegularError(old.st_mode);
        return failed(FileResult::Open);
    }
    std::string temporary;
    const int fd = createUnique(folderOf(target), temporary);
    if (fd < 0) return failed(FileResult::Open);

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
        return {FileResult::Write};
    }
    return {};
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

ssize_t FaultyFiles::readSome(int fd, char* buffer, std::size_t size) {
    if (readError != 0) return errno = readError, -1;
    const ssize_t n = PosixFiles::readSome(fd, buffer, size);
    if (n > 0) bytesRead += static_cast<std::size_t>(n);
    return n;
}

ssize_t FaultyFiles::writeSome(int fd, const char* bytes, std::size_t size) {
    if (!diskSpace) return PosixFiles::writeSome(fd, bytes, size);
    // What the file holds already is where this write starts.
    const off_t at = lseek(fd, 0, SEEK_CUR);
    const std::size_t used = at > 0 ? static_cast<std::size_t>(at) : 0;
    if (used >= *diskSpace) return errno = ENOSPC, -1;
    return PosixFiles::writeSome(fd, bytes, std::min(size, *diskSpace - used));
}

int FaultyFiles::probeFolder(const std::string& folder) {
    return probeError ? probeError : PosixFiles::probeFolder(folder);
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
