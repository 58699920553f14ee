// The document file operations: reads up to a limit, complete-or-nothing replacement keeping the
// mode bits, regular files only, the folder probe that touches no file, read-only detection by
// mode bits.

#include "file_store.h"
#include "odd_files.h"
#include "system_error.h"

#include <gtest/gtest.h>

#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <filesystem>
#include <fstream>

namespace {

namespace fs = std::filesystem;

struct TempFolder {
    fs::path path;
    TempFolder() {
        char pattern[] = "/tmp/file_store_test_XXXXXX";
        path = mkdtemp(pattern);
    }
    ~TempFolder() {
        std::error_code ignored;
        fs::permissions(path, fs::perms::owner_all, fs::perm_options::add, ignored);
        fs::remove_all(path, ignored);
    }
    std::string file(const char* name) const { return (path / name).string(); }
};

void put(const std::string& path, const std::string& bytes) {
    std::ofstream(path, std::ios::binary) << bytes;
}

std::vector<std::string> namesIn(const fs::path& folder) {
    std::vector<std::string> names;
    for (const auto& entry : fs::directory_iterator(folder))
        names.push_back(entry.path().filename());
    std::sort(names.begin(), names.end());
    return names;
}

mode_t modeOf(const std::string& path) {
    struct stat st {};
    stat(path.c_str(), &st);
    return st.st_mode & 07777;
}

mode_t kindOf(const std::string& path) {
    struct stat st {};
    lstat(path.c_str(), &st);
    return st.st_mode & S_IFMT;
}

// The whole file, or nothing when it cannot be read.
std::optional<std::string> readAll(platform::FileStore& files, const std::string& path) {
    std::string bytes;
    if (!files.readFile(path, bytes, platform::kWholeFile)) return std::nullopt;
    return bytes;
}

TEST(PosixFiles, ReadsWholeFilesByteForByte) {
    TempFolder t;
    std::string bytes(200000, '\0');
    for (std::size_t i = 0; i < bytes.size(); ++i) bytes[i] = static_cast<char>(i * 7);
    put(t.file("big.cod"), bytes);
    platform::PosixFiles files;
    EXPECT_EQ(readAll(files, t.file("big.cod")), bytes);
}

// A huge file costs no more than the bytes asked for.
TEST(PosixFiles, ReadingStopsAtTheLimit) {
    TempFolder t;
    const std::string path = t.file("huge.cod");
    put(path, "abc");
    fs::resize_file(path, std::uintmax_t{1} << 30);  // 1 GB, sparse: no disk space used
    platform::FaultyFiles files;
    std::string bytes;
    ASSERT_TRUE(files.readFile(path, bytes, 946));
    EXPECT_EQ(bytes.size(), 946u);
    EXPECT_EQ(bytes.substr(0, 4), std::string("abc\0", 4));
    EXPECT_EQ(files.bytesRead, 946u);

    put(path, "short");
    ASSERT_TRUE(files.readFile(path, bytes, 946));
    EXPECT_EQ(bytes, "short");
}

// Whether the file could not be opened or its bytes not read, the caller learns which, and why.
TEST(PosixFiles, AFailedReadGivesItsStepAndNoBytes) {
    TempFolder t;
    put(t.file("f"), "content");
    const struct {
        const char* name;
        int readError;  // injected once the file is open
        platform::FileResult::Step step;
        int error;
    } cases[] = {{"none", 0, platform::FileResult::Open, ENOENT},
                 {"f", EIO, platform::FileResult::Read, EIO}};
    platform::FaultyFiles files;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        files.readError = c.readError;
        std::string bytes = "stale";
        EXPECT_EQ(files.readFile(t.file(c.name), bytes, platform::kWholeFile).step, c.step);
        EXPECT_EQ(platform::lastSystemError(), c.error);
        EXPECT_EQ(bytes, "");
    }
}

// A pipe would keep the program waiting in open() for its other end, a device may act when it
// is opened, and a plain file renamed over either would put an end to it: all are refused at
// once, before anything is opened or written, and stay what they were.
TEST(PosixFiles, OnlyRegularFilesAreReadOrReplaced) {
    TempFolder t;
    fs::create_directory(t.file("folder"));
    ASSERT_TRUE(platform::testing::makePipe(t.file("pipe")));
    fs::create_symlink(t.file("pipe"), t.file("link-to-pipe"));
    const bool device = platform::testing::makeNullDevice(t.file("device"));
    struct Case {
        const char* name;
        int error;
    };
    std::vector<Case> cases = {{"folder", EISDIR}, {"pipe", ENOTSUP}, {"link-to-pipe", ENOTSUP}};
    if (device) cases.push_back({"device", ENOTSUP});
    platform::PosixFiles files;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const std::string path = t.file(c.name);
        const mode_t kind = kindOf(path);
        {
            platform::testing::PipeRescue rescue(t.file("pipe"));
            std::string bytes = "stale";
            EXPECT_EQ(files.readFile(path, bytes, platform::kWholeFile).step,
                      platform::FileResult::Open);
            EXPECT_EQ(platform::lastSystemError(), c.error);
            EXPECT_EQ(bytes, "");
            EXPECT_EQ(files.replaceFile(path, "data").step, platform::FileResult::Open);
            EXPECT_EQ(platform::lastSystemError(), c.error);
            EXPECT_FALSE(rescue.rescued()) << "waited for the pipe's other end";
        }
        EXPECT_EQ(kindOf(path), kind);
    }
    std::vector<std::string> names = {"folder", "link-to-pipe", "pipe"};
    if (device) names.insert(names.begin(), "device");
    EXPECT_EQ(namesIn(t.path), names) << "a temporary file was left";
    if (!device) GTEST_SKIP() << "the device case: making a device node needs root";
}

TEST(PosixFiles, ReplaceWritesTheWholeContentAndLeavesNoOtherFile) {
    TempFolder t;
    platform::PosixFiles files;
    const std::string path = t.file("prog.asm");
    ASSERT_TRUE(files.replaceFile(path, "new\r\n"));
    EXPECT_EQ(readAll(files, path), "new\r\n");
    put(path, "a much longer old content");
    ASSERT_TRUE(files.replaceFile(path, "short"));
    EXPECT_EQ(readAll(files, path), "short");
    ASSERT_TRUE(files.replaceFile(path, ""));
    EXPECT_EQ(readAll(files, path), "");
    EXPECT_EQ(namesIn(t.path), std::vector<std::string>{"prog.asm"});
}

TEST(PosixFiles, ReplaceKeepsTheModeBitsAndFollowsALink) {
    TempFolder t;
    platform::PosixFiles files;
    const std::string path = t.file("ro.cod");
    put(path, "old");
    chmod(path.c_str(), 0444);
    EXPECT_TRUE(files.isReadOnly(path));
    ASSERT_TRUE(files.replaceFile(path, "new"));
    EXPECT_EQ(readAll(files, path), "new");
    EXPECT_EQ(modeOf(path), 0444u);
    EXPECT_TRUE(files.isReadOnly(path));

    fs::create_symlink(path, t.file("link.cod"));
    ASSERT_TRUE(files.replaceFile(t.file("link.cod"), "via link"));
    EXPECT_TRUE(fs::is_symlink(t.file("link.cod")));
    EXPECT_EQ(readAll(files, path), "via link");
}

TEST(PosixFiles, AFailedReplaceLeavesTheOldFileAndNoTemporary) {
    TempFolder t;
    platform::FaultyFiles files;
    const std::string path = t.file("prog.asm");
    put(path, "old");
    // A disk that fills up after the first few bytes of the new content.
    files.diskSpace = 4;
    EXPECT_EQ(files.replaceFile(path, "a new content too long for the disk").step,
              platform::FileResult::Write);
    EXPECT_EQ(platform::lastSystemError(), ENOSPC);
    EXPECT_EQ(readAll(files, path), "old");
    EXPECT_EQ(namesIn(t.path), std::vector<std::string>{"prog.asm"});
    files.diskSpace.reset();
    // The target's name is taken by a folder.
    fs::create_directory(t.file("dir.asm"));
    EXPECT_FALSE(files.replaceFile(t.file("dir.asm"), "lost?"));
    EXPECT_NE(platform::lastSystemError(), 0);
    EXPECT_EQ(readAll(files, path), "old");
    EXPECT_EQ(namesIn(t.path), (std::vector<std::string>{"dir.asm", "prog.asm"}));
    // A missing folder fails before anything is written.
    EXPECT_EQ(files.replaceFile(t.file("no/such/x.asm"), "x").step, platform::FileResult::Open);
    EXPECT_EQ(platform::lastSystemError(), ENOENT);
}

// The same on a real disk that is full, and on one that is read-only.
TEST(PosixFiles, AFullOrReadOnlyDiskKeepsTheOldFile) {
    platform::testing::SmallDisk disk(64 * 1024);
    if (!disk.mounted()) GTEST_SKIP() << disk.why();
    platform::PosixFiles files;
    const std::string path = disk.file("dump.bin");
    put(path, "the old dump");
    EXPECT_EQ(files.replaceFile(path, std::string(100 * 1024, 'x')).step,
              platform::FileResult::Write);
    EXPECT_EQ(platform::lastSystemError(), ENOSPC);
    EXPECT_EQ(readAll(files, path), "the old dump");
    EXPECT_EQ(namesIn(disk.path()), std::vector<std::string>{"dump.bin"});

    ASSERT_TRUE(disk.makeReadOnly());
    EXPECT_EQ(files.replaceFile(path, "new").step, platform::FileResult::Open);
    EXPECT_EQ(platform::lastSystemError(), EROFS);
    EXPECT_EQ(readAll(files, path), "the old dump");
}

TEST(PosixFiles, TheProbeTouchesNoFileOfTheFolder) {
    TempFolder t;
    platform::PosixFiles files;
    put(t.file("ZZZ.$$$"), "the user's own");
    EXPECT_EQ(files.probeFolder(t.path.string()), 0);
    EXPECT_EQ(readAll(files, t.file("ZZZ.$$$")), "the user's own");
    EXPECT_EQ(namesIn(t.path), std::vector<std::string>{"ZZZ.$$$"});
    EXPECT_EQ(files.probeFolder(t.file("missing")), ENOENT);
}

TEST(PosixFiles, ReadOnlyIsTheOwnersWriteBit) {
    TempFolder t;
    platform::PosixFiles files;
    const std::string path = t.file("f");
    put(path, "");
    chmod(path.c_str(), 0644);
    EXPECT_FALSE(files.isReadOnly(path));
    chmod(path.c_str(), 0466);  // others may write, the owner may not
    EXPECT_TRUE(files.isReadOnly(path));
    EXPECT_FALSE(files.isReadOnly(t.file("missing")));
}

TEST(FilePaths, FolderAndMountPoint) {
    EXPECT_EQ(platform::folderOf("/home/u/prog.asm"), "/home/u");
    EXPECT_EQ(platform::folderOf("/prog.asm"), "/");
    EXPECT_EQ(platform::folderOf("prog.asm"), ".");
    EXPECT_EQ(platform::mountPointOf("/"), "/");
    const std::string mount = platform::mountPointOf("/proc/self");
    EXPECT_EQ(mount, "/proc");
}

}  // namespace
