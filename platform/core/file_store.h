#pragma once
// The file operations a program needs for the user's documents, behind one interface so that a
// test can make any of them fail. PosixFiles is the real one.
//
//   platform::PosixFiles files;
//   std::string bytes;
//   if (const platform::FileResult read = files.readFile(path, bytes, 946)) load(bytes);
//   else report(read.step, platform::lastSystemErrorText());
//   files.replaceFile(path, bytes);   // the whole new content, or the old file untouched
//
// Only regular files are read or replaced: a folder, a named pipe, a device or a socket is
// refused at once, before it is opened (opening a pipe would wait for its other end for ever,
// opening a device may act on it). A folder is refused with EISDIR, anything else with ENOTSUP.
// Failures set the calling thread's last system error (system_error.h) with errno's code.
//
// A replacement goes where an ordinary create through the path would: along links, also to a
// file that does not exist yet, never past a loop (ELOOP). It never changes the process's umask.

#include <sys/types.h>

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

namespace platform {

// What a file operation came to: done, or the step at which it failed.
struct FileResult {
    enum Step {
        Done,
        Open,   // no regular file, no access, or (to replace one) no way to write it
        Read,   // reading the opened file's bytes
        Write,  // writing, flushing or renaming the new file, or writing the file in place
    };
    Step step = Done;
    explicit operator bool() const { return step == Done; }
};

// No limit to readFile.
inline constexpr std::size_t kWholeFile = static_cast<std::size_t>(-1);

class FileStore {
public:
    virtual ~FileStore() = default;

    // The first `limit` bytes of the file (all of a shorter one) into `bytes`, which is empty
    // after a failure. Reading stops there: a huge file costs no more than `limit` bytes.
    virtual FileResult readFile(const std::string& path, std::string& bytes, std::size_t limit) = 0;
    // Makes `bytes` the whole content of the file, or leaves the file as it was: the bytes go to a
    // new file in the same folder, which is flushed and then renamed over the target. A new file
    // gets the mode any create gives it (0666 less the umask); an existing one keeps its mode
    // bits (a read-only file stays read-only) and, where allowed, its owner. A link is followed
    // to the file it names, which is created when it is missing; the link stays.
    //
    // An existing file of another user is replaced only when this user may write it, by the
    // effective ids (EACCES otherwise): renaming over it would take it over. Root may replace
    // any, an owner his own read-only file (the callers ask first).
    //
    // Where no new file can be made beside an existing one (a folder the user may not write)
    // or it cannot be renamed over it (a file mounted in its place), the file is written in
    // place instead, cut to nothing first: a failure then leaves it short (step Write).
    virtual FileResult replaceFile(const std::string& path, std::string_view bytes) = 0;
    // 0 when a new file can be created in the folder, else the errno of the attempt. The probe
    // file has a fresh unique name and is removed at once; no other file is touched.
    virtual int probeFolder(const std::string& folder) = 0;
    // Whether the file exists and its owner may not write it, by its mode bits (which hold for
    // root too, unlike access()).
    virtual bool isReadOnly(const std::string& path) = 0;
    // Creates the folder and the folders above it that are missing; true when it exists after.
    virtual bool createFolders(const std::string& folder) = 0;
};

class PosixFiles : public FileStore {
public:
    FileResult readFile(const std::string& path, std::string& bytes, std::size_t limit) override;
    FileResult replaceFile(const std::string& path, std::string_view bytes) override;
    int probeFolder(const std::string& folder) override;
    bool isReadOnly(const std::string& path) override;
    bool createFolders(const std::string& folder) override;

protected:
    // The two system calls that move a file's bytes (read(2), write(2)), apart so that a test
    // can make them fail where the system would.
    virtual ssize_t readSome(int fd, char* buffer, std::size_t size);
    virtual ssize_t writeSome(int fd, const char* bytes, std::size_t size);

private:
    bool writeAll(int fd, std::string_view bytes);
    FileResult writeInPlace(const std::string& path, std::string_view bytes);
};

// For tests: the real operations, with the failures of a faulty disk.
class FaultyFiles : public PosixFiles {
public:
    // Reading a file's bytes fails with this errno once the file is open; 0: reads work.
    int readError = 0;
    // Room for this many bytes in each file written; a write beyond fails with ENOSPC, as on a
    // full disk. Nothing: no limit.
    std::optional<std::size_t> diskSpace;
    // The folder probe's answer; 0: the real probe.
    int probeError = 0;
    // The bytes read from files so far, all files together.
    std::size_t bytesRead = 0;

    int probeFolder(const std::string& folder) override;

protected:
    ssize_t readSome(int fd, char* buffer, std::size_t size) override;
    ssize_t writeSome(int fd, const char* bytes, std::size_t size) override;
};

// An existing regular file opened for reading, as readFile opens it: anything else refused
// (EISDIR, ENOTSUP) before it is opened, and the open never waits. -1 with errno on failure; the
// caller closes the descriptor.
int openRegularFile(const std::string& path);

// The folder part of a path ("/home/u" for "/home/u/prog.asm", "." for "prog.asm").
std::string folderOf(const std::string& path);

// The mount point of the file system that holds the existing path `path` ("/", "/media/usb"),
// or the path itself when it cannot be examined.
std::string mountPointOf(const std::string& path);

}  // namespace platform
