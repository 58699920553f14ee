/*
 * Moves raw bytes between dump files and the memory image through POSIX descriptors, and prepares
 * the file chooser's request. Both directions loop, since one read or write may move fewer bytes
 * than asked. The reader fills a buffer of its own and touches the image only after the length is
 * known to fit. Failures close the descriptor first and then go through the two report helpers.
 */
#include "dump_files.h"

#include "cpu_state.h"
#include "system_error.h"
#include "system_error_box.h"
#include "texts.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <filesystem>
#include <system_error>

namespace emulator {
namespace {

// The program's message, then the system's text for what failed.
void reportFailure(const char* text, int error, platform::MessageService& messages, void* owner) {
    // The error arrives as a value because closing the file or showing a box may change errno.
    platform::setLastSystemError(error);
    messages.show({text, texts::kCaptionError, platform::MessageIcon::Information,
                   platform::MessageButtons::Ok, owner});
    showSystemError(messages);
}

// No system text follows here: the size limit is the program's own, so no system call has failed.
void reportTooLarge(platform::MessageService& messages, void* owner) {
    messages.show({texts::kFileTooLarge, texts::kCaptionError, platform::MessageIcon::Information,
                   platform::MessageButtons::Ok, owner});
}

}  // namespace

std::vector<platform::FileFilter> dumpFilters() {
    return {{texts::kDumpFilterText, texts::kDumpFilterPattern},
            {texts::kAllFilesText, texts::kAllFilesPattern}};
}

platform::FileDialogRequest dumpFileRequest(const char* caption, void* owner) {
    platform::FileDialogRequest request;
    request.caption = caption;
    request.filters = dumpFilters();
    // With an error_code, current_path does not throw when the current folder is gone; the request
    // then keeps its default folder.
    std::error_code error;
    const auto folder = std::filesystem::current_path(error);
    if (!error) request.folder = folder.string();
    request.owner = owner;
    return request;
}

bool readDumpFile(const std::string& path, std::uint8_t* memory, platform::MessageService& messages,
                  void* owner) {
    const int fd = open(path.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) {
        reportFailure(texts::kOpenFailed, errno, messages, owner);
        return false;
    }
    struct stat info {};
    // Only a regular file's size can be relied on here. Pipes, devices and a failed fstat go on to
    // the read loop, which finds the length by reading. Exactly 65536 bytes pass.
    if (fstat(fd, &info) == 0 && S_ISREG(info.st_mode) &&
        info.st_size > static_cast<off_t>(cpustate::kMemorySize)) {
        close(fd);
        reportTooLarge(messages, owner);
        return false;
    }
    // One byte more than fits tells an oversized file whose size was not known beforehand.
    std::vector<std::uint8_t> bytes(cpustate::kMemorySize + 1);
    std::size_t total = 0;
    while (total < bytes.size()) {
        const ssize_t got = read(fd, bytes.data() + total, bytes.size() - total);
        if (got == 0) break;
        if (got < 0) {
            if (errno == EINTR) continue;
            // Saved before close, which may overwrite errno.
            const int error = errno;
            close(fd);
            reportFailure(texts::kReadFailed, error, messages, owner);
            return false;
        }
        total += static_cast<std::size_t>(got);
    }
    close(fd);
    // The buffer holds 65537 bytes, so a total of 65537 means the file has at least one byte too
    // many.
    if (total > cpustate::kMemorySize) {
        reportTooLarge(messages, owner);
        return false;
    }
    // Copies only what was read: a 100-byte file replaces addresses 0 to 99 and leaves the rest,
    // and an empty file changes nothing and still succeeds.
    std::memcpy(memory, bytes.data(), total);
    return true;
}

bool writeDumpFile(const std::string& path, const std::uint8_t* bytes, std::size_t length,
                   platform::MessageService& messages, void* owner) {
    // An existing file is emptied as it is opened. With a length of 0 the loop below is skipped
    // and an empty file results.
    const int fd = open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0666);
    if (fd < 0) {
        reportFailure(texts::kOpenFailed, errno, messages, owner);
        return false;
    }
    std::size_t written = 0;
    while (written < length) {
        const ssize_t put = write(fd, bytes + written, length - written);
        if (put < 0 && errno == EINTR) continue;
        if (put <= 0) {
            // A write that moves nothing without an error means the medium is full.
            const int error = put < 0 ? errno : ENOSPC;
            close(fd);
            reportFailure(texts::kWriteFailed, error, messages, owner);
            return false;
        }
        written += static_cast<std::size_t>(put);
    }
    // Some file systems report a failed write only when the file is closed.
    if (close(fd) != 0 && errno != EINTR) {
        reportFailure(texts::kWriteFailed, errno, messages, owner);
        return false;
    }
    return true;
}

}  // namespace emulator
