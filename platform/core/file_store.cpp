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
#include <random>

namespace platform {
namespace {

// As many links as the kernel follows for one path before it gives up with ELOOP.
constexpr int kMaxLinks = 40;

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

// Whether a link may steer a create or an open, by the kernel's rule for protected links: in a
// sticky folder that everyone may write (/tmp), only a link of the follower's own or of the
// folder's owner is followed, so a link that another user left there leads nowhere.
bool mayFollow(const std::string& link, const struct stat& info) {
    if (info.st_uid == geteuid()) return true;
    struct stat folder {};
    if (stat(folderOf(link).c_str(), &folder) != 0) return false;
    const bool shared = (folder.st_mode & S_ISVTX) != 0 && (folder.st_mode & S_IWOTH) != 0;
    return !shared || folder.st_uid == info.st_uid;
}

// Turns `path` into the name that a create through it makes or opens: the links of its last
// part are followed, also where they lead to no file yet, a relative one from the folder it lies
// in. The folders on the way are left to the system. False with errno for a loop (ELOOP) or a
// link that cannot be read or followed.
bool followLinks(std::string& path) {
    for (int links = 0;; ++links) {
        struct stat info {};
        if (lstat(path.c_str(), &info) != 0) return errno == ENOENT;  // a file still to be made
        if (!S_ISLNK(info.st_mode)) return true;
        if (links == kMaxLinks) return errno = ELOOP, false;
        if (!mayFollow(path, info)) return errno = EACCES, false;
        char buffer[PATH_MAX];
        const ssize_t length = readlink(path.c_str(), buffer, sizeof buffer);
        if (length < 0) return false;
        if (length == 0 || static_cast<std::size_t>(length) == sizeof buffer)
            return errno = length == 0 ? ENOENT : ENAMETOOLONG, false;
        const std::string to(buffer, static_cast<std::size_t>(length));
        path = to.front() == '/' ? to : folderOf(path) + "/" + to;
    }
}

// `path` opened with `flags` when it is a regular file; -1 with errno otherwise. Anything else is
// refused by its kind before it is opened (opening a device may act on it), and once more after,
// in case the name changed in between. Opening never waits (for a pipe's other end); reads and
// writes of the descriptor wait as usual.
int openRegular(const std::string& path, int flags) {
    struct stat st {};
    if (stat(path.c_str(), &st) != 0) return -1;
    if (const int error = notRegularError(st.st_mode)) return errno = error, -1;
    const int fd = open(path.c_str(), flags | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
    if (fd < 0) return -1;
    const int error = fstat(fd, &st) != 0 ? errno : notRegularError(st.st_mode);
    if (error != 0) {
        close(fd);
        return errno = error, -1;
    }
    fcntl(fd, F_SETFL, fcntl(fd, F_GETFL) & ~O_NONBLOCK);
    return fd;
}

// A new file with a fresh unique name in the folder, open for writing, created with `mode` as
// any create is: less the process's umask, with the folder's default access rules. -1 with
// errno on failure.
int createUnique(const std::string& folder, mode_t mode, std::string& name) {
    static constexpr char kLetters[] =
        "abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789";
    thread_local std::mt19937_64 random{std::random_device{}()};
    std::uniform_int_distribution<std::size_t> letter(0, sizeof kLetters - 2);
    for (int attempt = 0; attempt < 100; ++attempt) {
        std::string candidate = folder + "/.trainset-";
        for (int i = 0; i < 8; ++i) candidate += kLetters[letter(random)];
        const int fd = open(candidate.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, mode);
        if (fd >= 0) {
            name = std::move(candidate);
            return fd;
        }
        if (errno != EEXIST) return -1;
    }
    return -1;  // errno is EEXIST: every name tried was taken
}

// Whether the existing file `path` may be replaced by this user, by the effective ids, as a
// plain write would be allowed. Root may replace any file, and the owner a read-only one of
// his own (he may make it writable, as the read-only question's Yes does); anyone else needs
// the right to write it: renaming over it needs only the folder's, and would take the file over.
bool mayReplace(const std::string& path, const struct stat& st) {
    const uid_t user = geteuid();
    if (user == 0 || st.st_uid == user) return true;
    return faccessat(AT_FDCWD, path.c_str(), W_OK, AT_EACCESS) == 0;
}

// Errors that leave no room for a new file beside an existing one although the file itself may
// still be writable: a folder the user may not write, a read-only mount under a file bound in
// from elsewhere.
bool noRoomBeside(int error) { return error == EACCES || error == EPERM || error == EROFS; }

// Errors of a rename over a file that writing it in place may get past: a file mounted in place
// (EBUSY, EXDEV), a sticky folder that lets only a file's owner replace it (EPERM, EACCES).
bool renameRefused(int error) {
    return error == EBUSY || error == EXDEV || error == EPERM || error == EACCES;
}

// The file a path stands for: links resolved when the file exists, the path itself otherwise.
std::string resolved(const std::string& path) {
    char buffer[PATH_MAX];
    return realpath(path.c_str(), buffer) ? std::string(buffer) : path;
}

}  // namespace

int openRegularFile(const std::string& path) { return openRegular(path, O_RDONLY); }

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
    std::string target = path;
    if (!followLinks(target)) return failed(FileResult::Open);
    struct stat old {};
    const bool existed = lstat(target.c_str(), &old) == 0;
    if (!existed && errno != ENOENT) return failed(FileResult::Open);
    if (existed) {
        // Renaming over a pipe or a device would put a plain file in its place.
        if (const int error = notRegularError(old.st_mode))
            return errno = error, failed(FileResult::Open);
        if (!mayReplace(target, old)) return failed(FileResult::Open);
    }
    std::string temporary;
    // A new file's mode is what any create gives it; a replacement's copy is the owner's alone
    // until it has the old file's mode.
    const int fd = createUnique(folderOf(target), existed ? 0600 : 0666, temporary);
    if (fd < 0) {
        if (existed && noRoomBeside(errno)) return writeInPlace(target, bytes);
        return failed(FileResult::Open);
    }
    int code = 0;
    if (!writeAll(fd, bytes)) code = errno;
    if (code == 0 && existed && fchmod(fd, old.st_mode & 07777) != 0) code = errno;
    // Keeping another user's ownership is only possible for root; anyone else's copy is theirs.
    if (code == 0 && existed && (old.st_uid != geteuid() || old.st_gid != getegid()))
        (void)!fchown(fd, old.st_uid, old.st_gid);
    if (code == 0 && fsync(fd) != 0) code = errno;
    if (close(fd) != 0 && code == 0) code = errno;  // some file systems report a failure only here
    if (code != 0) {
        unlink(temporary.c_str());
        setLastSystemError(code);
        return {FileResult::Write};
    }
    if (rename(temporary.c_str(), target.c_str()) != 0) {
        code = errno;
        unlink(temporary.c_str());
        if (existed && renameRefused(code)) return writeInPlace(target, bytes);
        setLastSystemError(code);
        return {FileResult::Write};
    }
    return {};
}

FileResult PosixFiles::writeInPlace(const std::string& path, std::string_view bytes) {
    const int fd = openRegular(path, O_WRONLY);
    if (fd < 0) return failed(FileResult::Open);
    int code = 0;
    if (ftruncate(fd, 0) != 0 || !writeAll(fd, bytes) || fsync(fd) != 0) code = errno;
    if (close(fd) != 0 && code == 0) code = errno;
    if (code != 0) {
        setLastSystemError(code);
        return {FileResult::Write};
    }
    return {};
}

int PosixFiles::probeFolder(const std::string& folder) {
    std::string probe;
    const int fd = createUnique(folder, 0600, probe);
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
