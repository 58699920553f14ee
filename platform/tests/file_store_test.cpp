// The document file operations: reads up to a limit, complete-or-nothing replacement keeping the
// mode bits, regular files only, the folder probe that touches no file, read-only detection by
// mode bits; replacement through links, for other users, and in place where nothing can be made
// beside the file.

#include "file_store.h"
#include "odd_files.h"
#include "other_user.h"
#include "system_error.h"

#include <gtest/gtest.h>

#include <sys/stat.h>
#include <sys/syscall.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <cstring>
#include <filesystem>
#include <fstream>

// Every change of the process's umask in this test program is counted: the file operations must
// make none, as a change, however short, holds for every thread's creates meanwhile.
namespace {
std::atomic<int> g_umaskCalls{0};
}
extern "C" mode_t umask(mode_t mask) {
    ++g_umaskCalls;
    return static_cast<mode_t>(syscall(SYS_umask, mask));
}

namespace {

namespace fs = std::filesystem;

// Runs PosixFiles on real files in a temporary folder that each of its tests makes for itself, and
// checks the path helpers on fixed paths. The tests prepare files with put and look at the result
// with namesIn and modeOf, which do not go through the class under test. TempFolder removes the
// folder with all its content when the test ends, also after a failed ASSERT.
struct TempFolder {
    fs::path path;
    TempFolder() {
        char pattern[] = "/tmp/file_store_test_XXXXXX";
        // mkdtemp writes the final name over the X's, so the pattern has to be a writable array
        // and not a pointer to a literal.
        path = mkdtemp(pattern);
    }
    ~TempFolder() {
        std::error_code ignored;
        // Deleting entries needs write and search permission on the folder, so the owner gets them
        // back first. The error_code overloads keep a failed cleanup from throwing out of the
        // destructor.
        fs::permissions(path, fs::perms::owner_all, fs::perm_options::add, ignored);
        fs::remove_all(path, ignored);
    }
    std::string file(const char* name) const { return (path / name).string(); }
};

void put(const std::string& path, const std::string& bytes) {
    // The temporary stream is closed at the end of the statement, so the bytes are in the file
    // when put returns.
    std::ofstream(path, std::ios::binary) << bytes;
}

std::vector<std::string> namesIn(const fs::path& folder) {
    std::vector<std::string> names;
    for (const auto& entry : fs::directory_iterator(folder))
        names.push_back(entry.path().filename());
    // A directory iterator promises no order; sorting makes the list comparable with a fixed one.
    std::sort(names.begin(), names.end());
    return names;
}

mode_t modeOf(const std::string& path) {
    struct stat st {};
    stat(path.c_str(), &st);
    // The mask drops the file type: a regular file with st_mode 0100444 gives 0444.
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
    // A missing file gets the same answer as a writable one.
    EXPECT_FALSE(files.isReadOnly(t.file("missing")));
}

TEST(FilePaths, FolderAndMountPoint) {
    EXPECT_EQ(platform::folderOf("/home/u/prog.asm"), "/home/u");
    EXPECT_EQ(platform::folderOf("/prog.asm"), "/");
    EXPECT_EQ(platform::folderOf("prog.asm"), ".");
    EXPECT_EQ(platform::mountPointOf("/"), "/");
    const std::string mount = platform::mountPointOf("/proc/self");
    // On Linux /proc is a mount of its own, so the search upwards has to stop there and not at the
    // root.
    EXPECT_EQ(mount, "/proc");
}

// A new file gets the mode any create would give it, from the umask as it stands, which is never
// changed for it; a replaced file keeps its own mode.
TEST(PosixFiles, ANewFileGetsTheUmasksModeWhichStaysAsItWas) {
    TempFolder t;
    platform::PosixFiles files;
    const mode_t saved = umask(022);
    const struct {
        mode_t mask;
        mode_t mode;
    } cases[] = {{022, 0644}, {027, 0640}, {077, 0600}, {0, 0666}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.mask);
        umask(c.mask);
        const std::string path = t.file(("new" + std::to_string(c.mask)).c_str());
        const int before = g_umaskCalls;
        ASSERT_TRUE(files.replaceFile(path, "new"));
        EXPECT_EQ(files.probeFolder(t.path.string()), 0);
        EXPECT_EQ(g_umaskCalls, before) << "the umask was changed";
        EXPECT_EQ(modeOf(path), c.mode);
        chmod(path.c_str(), 0604);
        ASSERT_TRUE(files.replaceFile(path, "again"));
        EXPECT_EQ(modeOf(path), 0604u);
    }
    umask(saved);
}

// A save through a link goes where an ordinary create through it goes: the link stays, and the
// file it names is written, made where it does not exist yet; a relative link counts from its
// own folder. A loop, and a link that leads into no folder, are refused, the link left as it is.
TEST(PosixFiles, ASaveThroughALinkWritesWhereTheLinkLeads) {
    TempFolder t;
    fs::create_directory(t.file("conf"));
    fs::create_directory(t.file("dots"));
    fs::create_symlink(t.file("dots/absolute.ini"), t.file("conf/absolute.ini"));
    fs::create_symlink("../dots/relative.ini", t.file("conf/relative.ini"));
    fs::create_symlink("chain2", t.file("conf/chain1"));
    fs::create_symlink("../dots/chained.ini", t.file("conf/chain2"));
    fs::create_symlink("../missing/x.ini", t.file("conf/nofolder.ini"));
    fs::create_symlink("loop2", t.file("conf/loop1"));
    fs::create_symlink("loop1", t.file("conf/loop2"));
    fs::create_symlink("self", t.file("conf/self"));
    const struct {
        const char* link;
        const char* target;  // written there; nothing: refused
        int error;
    } cases[] = {
        {"conf/absolute.ini", "dots/absolute.ini", 0},
        {"conf/relative.ini", "dots/relative.ini", 0},
        {"conf/chain1", "dots/chained.ini", 0},
        {"conf/nofolder.ini", nullptr, ENOENT},
        {"conf/loop1", nullptr, ELOOP},
        {"conf/self", nullptr, ELOOP},
    };
    platform::PosixFiles files;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.link);
        const std::string link = t.file(c.link);
        const fs::path pointsTo = fs::read_symlink(link);
        const platform::FileResult result = files.replaceFile(link, "through the link");
        std::error_code notALink;
        EXPECT_EQ(fs::read_symlink(link, notALink), pointsTo) << "the link was replaced";
        if (c.target) {
            EXPECT_TRUE(result);
            EXPECT_EQ(readAll(files, t.file(c.target)), "through the link");
            EXPECT_EQ(readAll(files, link), "through the link");
        } else {
            EXPECT_EQ(result.step, platform::FileResult::Open);
            EXPECT_EQ(platform::lastSystemError(), c.error);
        }
    }
    EXPECT_EQ(platform::lastSystemErrorText(), "Too many levels of symbolic links");
    EXPECT_EQ(namesIn(t.file("dots")),
              (std::vector<std::string>{"absolute.ini", "chained.ini", "relative.ini"}));
    EXPECT_FALSE(fs::exists(t.file("missing")));
}

// As an ordinary open does, a link that someone else left in a shared sticky folder (/tmp) is not
// followed: it could send a save onto any file the user may write.
TEST(PosixFiles, ALinkOfAnotherUserInASharedFolderIsNotFollowed) {
    platform::testing::OtherUser nobody;
    if (!nobody.available()) GTEST_SKIP() << "a link of another user: " << nobody.why();
    TempFolder t;
    const std::string victim = t.file("victim");
    put(victim, "mine");
    fs::create_directory(t.file("shared"));
    chmod(t.file("shared").c_str(), 01777);
    const std::string link = t.file("shared/dump.bin");
    fs::create_symlink(victim, link);
    ASSERT_EQ(lchown(link.c_str(), nobody.uid(), nobody.gid()), 0);
    platform::PosixFiles files;
    EXPECT_EQ(files.replaceFile(link, "planted").step, platform::FileResult::Open);
    EXPECT_EQ(platform::lastSystemError(), EACCES);
    EXPECT_EQ(readAll(files, victim), "mine");
    EXPECT_TRUE(fs::is_symlink(link));
    // The folder's owner may leave links there for others.
    ASSERT_EQ(lchown(link.c_str(), 0, 0), 0);
    EXPECT_TRUE(files.replaceFile(link, "followed"));
    EXPECT_EQ(readAll(files, victim), "followed");
}

// A folder that others may write lets them rename a file over one of root's: that would take the
// file over. A save as another user replaces only what that user may write, and tells why not.
TEST(PosixFiles, AnotherUsersFileIsReplacedOnlyWhereTheUserMayWriteIt) {
    platform::testing::OtherUser nobody;
    if (!nobody.available()) GTEST_SKIP() << "saving as another user: " << nobody.why();
    TempFolder t;
    chmod(t.path.c_str(), 0777);
    const struct {
        const char* name;
        mode_t mode;
        const char* seen;  // what the save gave, and the file afterwards
    } cases[] = {
        {"roots.bin", 0644, "Permission denied|root's"},
        {"roots-read-only.bin", 0444, "Permission denied|root's"},
        {"shared.bin", 0666, "saved|the user's"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const std::string path = t.file(c.name);
        put(path, "root's");
        chmod(path.c_str(), c.mode);
        const std::optional<std::string> seen = nobody.run([&] {
            platform::PosixFiles files;
            const platform::FileResult result = files.replaceFile(path, "the user's");
            std::string now;
            files.readFile(path, now, platform::kWholeFile);
            return (result ? std::string("saved")
                    : result.step == platform::FileResult::Open
                        ? platform::lastSystemErrorText()
                        : "write failed: " + platform::lastSystemErrorText()) +
                   "|" + now;
        });
        ASSERT_TRUE(seen) << nobody.why();
        EXPECT_EQ(*seen, c.seen);
    }
    EXPECT_EQ(namesIn(t.path),
              (std::vector<std::string>{"roots-read-only.bin", "roots.bin", "shared.bin"}))
        << "a temporary file was left";
    struct stat st {};
    stat(t.file("roots.bin").c_str(), &st);
    EXPECT_EQ(st.st_uid, 0u);
    EXPECT_EQ(modeOf(t.file("roots.bin")), 0644u);
}

// Where no new file can be made beside the file (a folder the user may not write, a read-only
// disk under a file mounted in from elsewhere), or the new file cannot be renamed over it (a
// file mounted into place), the save writes the file itself; a write that fails there says so.
TEST(PosixFiles, WhereNothingCanBeRenamedOverAFileItIsWrittenInPlace) {
    std::string skipped;
    platform::testing::OtherUser nobody;
    if (nobody.available()) {
        SCOPED_TRACE("a folder the user may not write");
        TempFolder t;
        const std::string path = t.file("dump.bin");
        put(path, "the old dump, longer");
        chmod(path.c_str(), 0666);
        chmod(t.path.c_str(), 0755);  // root's: others may read it, not add files
        const std::optional<std::string> seen = nobody.run([&] {
            platform::PosixFiles files;
            return files.replaceFile(path, "new") ? std::string("saved")
                                                  : platform::lastSystemErrorText();
        });
        ASSERT_TRUE(seen) << nobody.why();
        EXPECT_EQ(*seen, "saved");
        platform::PosixFiles files;
        EXPECT_EQ(readAll(files, path), "new");
        EXPECT_EQ(modeOf(path), 0666u);
        EXPECT_EQ(namesIn(t.path), std::vector<std::string>{"dump.bin"});
    } else {
        skipped += "a folder the user may not write: " + nobody.why() + "; ";
    }

    platform::PosixFiles files;
    {
        SCOPED_TRACE("a file mounted into place");
        TempFolder t;
        put(t.file("elsewhere.bin"), "the old dump");
        put(t.file("dump.bin"), "hidden below");
        platform::testing::BindMount bind(t.file("elsewhere.bin"), t.file("dump.bin"));
        if (bind.bound()) {
            ASSERT_TRUE(files.replaceFile(t.file("dump.bin"), "new"))
                << platform::lastSystemErrorText();
            EXPECT_EQ(readAll(files, t.file("dump.bin")), "new");
            EXPECT_EQ(readAll(files, t.file("elsewhere.bin")), "new");
            EXPECT_EQ(namesIn(t.path), (std::vector<std::string>{"dump.bin", "elsewhere.bin"}));
        } else {
            skipped += "a file mounted into place: " + bind.why() + "; ";
        }
    }
    {
        SCOPED_TRACE("a read-only disk under a file mounted in");
        TempFolder t;
        platform::testing::SmallDisk disk(64 * 1024);
        put(t.file("writable.bin"), "the old dump");
        if (disk.mounted()) put(disk.file("dump.bin"), "");
        platform::testing::BindMount bind(t.file("writable.bin"), disk.file("dump.bin"));
        if (disk.mounted() && bind.bound() && disk.makeReadOnly()) {
            ASSERT_TRUE(files.replaceFile(disk.file("dump.bin"), "new"))
                << platform::lastSystemErrorText();
            EXPECT_EQ(readAll(files, t.file("writable.bin")), "new");
            // A write that fails in place is told as one; the file may then be short.
            platform::FaultyFiles full;
            full.diskSpace = 2;
            const platform::FileResult result = full.replaceFile(disk.file("dump.bin"), "newer");
            EXPECT_EQ(result.step, platform::FileResult::Write);
            EXPECT_EQ(platform::lastSystemError(), ENOSPC);
            EXPECT_EQ(readAll(files, t.file("writable.bin")), "ne");
            // Nothing bound in: the read-only disk refuses the write as before.
            EXPECT_EQ(files.replaceFile(disk.file("new.bin"), "x").step,
                      platform::FileResult::Open);
            EXPECT_EQ(platform::lastSystemError(), EROFS);
        } else {
            skipped += "a read-only disk: " + (disk.mounted() ? bind.why() : disk.why()) + "; ";
        }
    }
    if (!skipped.empty()) GTEST_SKIP() << "not run here: " << skipped;
}

}  // namespace
