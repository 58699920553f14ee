// The document file operations: whole reads, complete-or-nothing replacement keeping the mode
// bits, the folder probe that touches no file, read-only detection by mode bits.

#include "file_store.h"
#include "system_error.h"

#include <gtest/gtest.h>

#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <filesystem>
#include <fstream>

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

TEST(PosixFiles, ReadsWholeFilesByteForByte) {
    TempFolder t;
    std::string bytes(200000, '\0');
    // Seven is odd, so the low byte of i * 7 passes through all 256 values, zero bytes and line
    // ends among them.
    for (std::size_t i = 0; i < bytes.size(); ++i) bytes[i] = static_cast<char>(i * 7);
    put(t.file("big.cod"), bytes);
    platform::PosixFiles files;
    EXPECT_EQ(files.readFile(t.file("big.cod")), bytes);
    EXPECT_TRUE(files.isFile(t.file("big.cod")));
    EXPECT_FALSE(files.isFile(t.path.string()));
    EXPECT_FALSE(files.isFile(t.file("none")));
    EXPECT_EQ(files.readFile(t.file("none")), std::nullopt);
    // The error number is read straight after the failed read, before another call can change it.
    EXPECT_EQ(platform::lastSystemError(), ENOENT);
}

TEST(PosixFiles, ReplaceWritesTheWholeContentAndLeavesNoOtherFile) {
    TempFolder t;
    platform::PosixFiles files;
    const std::string path = t.file("prog.asm");
    ASSERT_TRUE(files.replaceFile(path, "new\r\n"));
    EXPECT_EQ(files.readFile(path), "new\r\n");
    // The old content is longer than the new one, so a tail left over from it would show.
    put(path, "a much longer old content");
    ASSERT_TRUE(files.replaceFile(path, "short"));
    EXPECT_EQ(files.readFile(path), "short");
    ASSERT_TRUE(files.replaceFile(path, ""));
    EXPECT_EQ(files.readFile(path), "");
    EXPECT_EQ(namesIn(t.path), std::vector<std::string>{"prog.asm"});
}

TEST(PosixFiles, ReplaceKeepsTheModeBitsAndFollowsALink) {
    TempFolder t;
    platform::PosixFiles files;
    const std::string path = t.file("ro.cod");
    put(path, "old");
    chmod(path.c_str(), 0444);
    EXPECT_TRUE(files.isReadOnly(path));
    // The missing write bit does not stop a replacement. A caller that wants to respect it has to
    // ask isReadOnly first.
    ASSERT_TRUE(files.replaceFile(path, "new"));
    EXPECT_EQ(files.readFile(path), "new");
    EXPECT_EQ(modeOf(path), 0444u);
    EXPECT_TRUE(files.isReadOnly(path));

    fs::create_symlink(path, t.file("link.cod"));
    ASSERT_TRUE(files.replaceFile(t.file("link.cod"), "via link"));
    // The link itself must survive; a rename onto its own name would put a plain file in its
    // place.
    EXPECT_TRUE(fs::is_symlink(t.file("link.cod")));
    EXPECT_EQ(files.readFile(path), "via link");
}

TEST(PosixFiles, AFailedReplaceLeavesTheOldFileAndNoTemporary) {
    TempFolder t;
    platform::PosixFiles files;
    const std::string path = t.file("prog.asm");
    put(path, "old");
    // The target's name is taken by a folder: the rename fails after the bytes were written.
    fs::create_directory(t.file("dir.asm"));
    EXPECT_FALSE(files.replaceFile(t.file("dir.asm"), "lost?"));
    EXPECT_NE(platform::lastSystemError(), 0);
    EXPECT_EQ(files.readFile(path), "old");
    EXPECT_EQ(namesIn(t.path), (std::vector<std::string>{"dir.asm", "prog.asm"}));
    // A missing folder fails before anything is written.
    EXPECT_FALSE(files.replaceFile(t.file("no/such/x.asm"), "x"));
    EXPECT_EQ(platform::lastSystemError(), ENOENT);
}

TEST(PosixFiles, TheProbeTouchesNoFileOfTheFolder) {
    TempFolder t;
    platform::PosixFiles files;
    // The file exists beforehand with known content, so a probe that wrote or deleted this name
    // would be noticed.
    put(t.file("ZZZ.$$$"), "the user's own");
    EXPECT_EQ(files.probeFolder(t.path.string()), 0);
    EXPECT_EQ(files.readFile(t.file("ZZZ.$$$")), "the user's own");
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

}  // namespace
