#pragma once
// The file operations a program needs for the user's documents, behind one interface so that a
// test can make any of them fail. PosixFiles is the real one.
//
//   platform::PosixFiles files;
//   if (auto bytes = files.readFile(path)) load(*bytes);
//   else report(platform::lastSystemError());
//   files.replaceFile(path, bytes);   // the whole new content, or the old file untouched
//
// Failures set the calling thread's last system error (system_error.h) with errno's code.

#include <optional>
#include <string>
#include <string_view>

namespace platform {

class FileStore {
public:
    virtual ~FileStore() = default;

    // Whether path names an existing regular file (links followed).
    virtual bool isFile(const std::string& path) = 0;
    // The whole content, or nothing.
    virtual std::optional<std::string> readFile(const std::string& path) = 0;
    // Makes `bytes` the whole content of the file, or leaves the file as it was: the bytes go to a
    // new file in the same folder, which is flushed and then renamed over the target. An existing
    // file keeps its mode bits (a read-only file stays read-only) and, where allowed, its owner;
    // a link is followed to the file it names.
    virtual bool replaceFile(const std::string& path, std::string_view bytes) = 0;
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
    bool isFile(const std::string& path) override;
    std::optional<std::string> readFile(const std::string& path) override;
    bool replaceFile(const std::string& path, std::string_view bytes) override;
    int probeFolder(const std::string& folder) override;
    bool isReadOnly(const std::string& path) override;
    bool createFolders(const std::string& folder) override;
};

// The folder part of a path ("/home/u" for "/home/u/prog.asm", "." for "prog.asm").
std::string folderOf(const std::string& path);

// The mount point of the file system that holds the existing path `path` ("/", "/media/usb"),
// or the path itself when it cannot be examined.
std::string mountPointOf(const std::string& path);

}  // namespace platform
