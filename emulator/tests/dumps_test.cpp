// Memory dumps through the shell's commands: a load puts the whole file at address 0, a save
// writes one range; every failure has its boxes and leaves memory and the old file as they were;
// pipes, folders and devices are refused at once.

#include "dump_files.h"
#include "odd_files.h"
#include "other_user.h"
#include "shell_fixture.h"
#include "test_support.h"
#include "texts.h"

#include <sys/stat.h>

#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>

namespace emulator {
namespace {

using platform::MessageIcon;
using testing::Gate;
namespace fs = std::filesystem;

// Runs the shell's dump commands with scripted choosers and boxes but real files in a temporary
// folder. Each test compares the memory or the file byte by byte with the patterns made here.
struct Dumps : testing::ShellTest {
    testing::TempFolder folder;

    void SetUp() override {
        ShellTest::SetUp();
        // Address 0001 holds 01, 0100 holds 01 and 0101 holds 00. The page number is mixed in so
        // that data taken from the wrong page shows, which a plain low byte would hide.
        for (std::size_t i = 0; i < memory.size(); ++i)
            memory[i] = static_cast<std::uint8_t>(i ^ (i >> 8));
    }
    std::string writeFile(const std::string& name, std::size_t size) {
        const std::string path = folder.file(name);
        std::ofstream out(path, std::ios::binary);
        // The bytes run A0 to A6 and start over. A period of 7 divides no power of two, so a block
        // put down at a wrong power-of-two offset does not match by chance. The stream is closed
        // before the caller gets the path.
        for (std::size_t i = 0; i < size; ++i) out.put(static_cast<char>(0xA0 + i % 7));
        return path;
    }
    std::vector<std::uint8_t> readFile(const std::string& path) {
        std::ifstream in(path, std::ios::binary);
        return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    }
    void expectBoxes(const std::vector<std::pair<std::string, void*>>& expected) {
        const auto shown = messages.shown();
        // Leaves only this helper, but keeps the loop from reading past the end of a shorter
        // expected list.
        ASSERT_EQ(shown.size(), expected.size());
        for (std::size_t i = 0; i < shown.size(); ++i) {
            SCOPED_TRACE(i);
            // The program's own text exactly; the system's text by a telling part of it.
            EXPECT_NE(shown[i].text.find(expected[i].first), std::string::npos) << shown[i].text;
            EXPECT_EQ(shown[i].caption, texts::kCaptionError);
            EXPECT_EQ(shown[i].icon, MessageIcon::Information);
            EXPECT_EQ(shown[i].owner, expected[i].second);
        }
    }
    // Saves the range to `path` as dialog 700 would, delivering hand-offs until it is done.
    bool save(SaveRange range, std::optional<std::string> path) {
        // An empty optional stands for a cancelled chooser.
        files.answerNext(std::move(path));
        bool done = false;
        shell.saveDump(&dialog700, range, [&] { done = true; });
        // The callback refers to the local `done`, so the helper has to wait here before it
        // returns.
        deliverUntil([&] { return done; });
        return done;
    }
    // Only its address counts: it stands for dialog 700 as the owner of boxes and choosers.
    int dialog700 = 0;
};

TEST_F(Dumps, LoadPutsTheWholeFileAtAddressZeroAndNothingElse) {
    // An empty file, a short one and one that fills the memory exactly. Memory carries over
    // between the passes, so `before` is taken anew in each.
    for (const std::size_t size : {std::size_t{0}, std::size_t{3}, cpustate::kMemorySize}) {
        SCOPED_TRACE(size);
        const auto before = memory;
        state.pc = 0x1234, state.sp = 0x5678;
        files.answerNext(writeFile("dump.bin", size));
        shell.loadDump();
        for (std::size_t i = 0; i < memory.size(); ++i) {
            const std::uint8_t expected = i < size ? 0xA0 + i % 7 : before[i];
            if (memory[i] != expected) {
                ADD_FAILURE() << "address " << i;
                // One report is enough; a misplaced load would otherwise fail at thousands of
                // addresses.
                break;
            }
        }
        EXPECT_EQ(state.pc, 0x1234);
        EXPECT_EQ(state.sp, 0x5678);
        EXPECT_TRUE(messages.shown().empty());
        // The view must show the new bytes. After the empty file its first row still has the
        // fixture's pattern, 00 01 02.
        EXPECT_EQ(view.only("memory").back(),
                  size ? "memory 0000 A0 A1 A2" : "memory 0000 00 01 02");
    }
    const auto request = files.requests().front();
    EXPECT_EQ(request.caption, texts::kOpenCaption);
    ASSERT_EQ(request.filters.size(), 2u);
    EXPECT_EQ(request.filters[0].text, texts::kDumpFilterText);
    EXPECT_EQ(request.filters[0].pattern, "*.bin");
    EXPECT_EQ(request.filters[1].text, texts::kAllFilesText);
    EXPECT_EQ(request.folder, fs::current_path().string());
    EXPECT_EQ(request.owner, &window);
}

TEST_F(Dumps, AFileLargerThanTheMemoryChangesNothing) {
    const auto before = memory;
    // One byte too many, the smallest file that has to be refused; the exact size loads in the
    // test above.
    files.answerNext(writeFile("big.bin", cpustate::kMemorySize + 1));
    shell.loadDump();
    EXPECT_EQ(memory, before);
    expectBoxes({{texts::kFileTooLarge, &window}});
}

// Reading a named pipe as a file would wait for its other end for ever; a device or a folder is
// no dump either. All are refused at once, and the next load works.
TEST_F(Dumps, AFileThatCannotBeOpenedOrReadChangesNothing) {
    struct Case {
        std::string path;
        const char* message;
        int error;
        int readError = 0;  // injected once the file is open
    };
    fs::create_directory(folder.file("folder.bin"));
    ASSERT_TRUE(platform::testing::makePipe(folder.file("pipe.bin")));
    std::vector<Case> cases = {
        {folder.file("missing.bin"), texts::kOpenFailed, ENOENT},
        {folder.file("folder.bin"), texts::kOpenFailed, EISDIR},
        {folder.file("pipe.bin"), texts::kOpenFailed, ENOTSUP},
        {writeFile("unreadable.bin", 3), texts::kReadFailed, EIO, EIO},
    };
    const bool device = platform::testing::makeNullDevice(folder.file("device.bin"));
    if (device) cases.push_back({folder.file("device.bin"), texts::kOpenFailed, ENOTSUP});
    for (const Case& c : cases) {
        SCOPED_TRACE(c.path);
        messages.clear();
        const auto before = memory;
        fileStore.readError = c.readError;
        files.answerNext(c.path);
        {
            const platform::testing::PipeRescue rescue(folder.file("pipe.bin"));
            shell.loadDump();
            EXPECT_FALSE(rescue.rescued()) << "the load waited for the pipe's other end";
        }
        fileStore.readError = 0;
        EXPECT_EQ(memory, before);
        expectBoxes({{c.message, &window}, {std::strerror(c.error), nullptr}});

        files.answerNext(writeFile("good.bin", 3));
        shell.loadDump();
        EXPECT_EQ(memory[0], 0xA0) << "the next load works";
        memory = before;
    }
    if (!device) GTEST_SKIP() << "the device case: making a device node needs root";
}

TEST_F(Dumps, LoadIsRefusedDuringARunAndCancelChangesNothing) {
    const auto before = memory;
    shell.loadDump();  // cancelled: the scripted chooser has no answer
    EXPECT_EQ(memory, before);
    EXPECT_TRUE(messages.shown().empty());

    // A jump to itself keeps the run going until stop().
    load(0, {0xC3, 0x00, 0x00});  // JMP 0000
    ASSERT_TRUE(shell.run());
    // An answer lies ready, so a load that wrongly went ahead would show as a second request; the
    // one counted below is from the cancelled load.
    files.answerNext(writeFile("dump.bin", 3));
    shell.loadDump();
    EXPECT_EQ(files.requests().size(), 1u);  // not even asked
    shell.stop();
    deliverUntilStopped();
}

TEST_F(Dumps, SaveWritesStartToStartPlusLengthMinusOne) {
    struct Case {
        std::uint32_t start, length;
    };
    // In order: all but the last byte, the whole memory, the last byte alone, a range inside (1234
    // to 1253 hex) and an empty range, which must still give an empty file.
    const Case cases[] = {{0, 0xFFFF}, {0, 0x10000}, {0xFFFF, 1}, {0x1234, 0x20}, {0, 0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << c.start << "+" << c.length);
        const std::string path = folder.file("saved.bin");
        // Longer than the largest range of 65536 bytes, so a tail left from the old file would
        // show in each case.
        std::ofstream(path) << std::string(70000, 'x');  // replaced, not overwritten in place
        ASSERT_TRUE(save({c.start, c.length}, path));
        const std::vector<std::uint8_t> expected(memory.begin() + c.start,
                                                 memory.begin() + c.start + c.length);
        EXPECT_EQ(readFile(path), expected);
    }
    EXPECT_TRUE(messages.shown().empty());
    const auto request = files.requests().front();
    EXPECT_EQ(request.caption, texts::kSaveFileCaption);
    EXPECT_TRUE(request.confirmReplace);
    EXPECT_TRUE(request.confirmCreate);
    EXPECT_EQ(request.owner, &dialog700);
    EXPECT_EQ(request.filters.size(), 2u);
}

TEST_F(Dumps, ACancelledSaveWritesNothingAndEnds) {
    // The callback must run after a cancel too, or dialog 700 would wait forever.
    EXPECT_TRUE(save({0, 0x10}, std::nullopt));
    EXPECT_TRUE(fs::is_empty(folder.path));
    EXPECT_TRUE(messages.shown().empty());
}

// A save that fails keeps the old file as it was: a full disk, a file its owner may not write
// (refused for root too), and a pipe, a folder or a device, which stay what they were.
TEST_F(Dumps, SaveFailuresNameTheStepAndTheSystemsReasonAndKeepTheOldFile) {
    struct Case {
        std::string path;
        const char* message;
        int error;
        std::optional<std::size_t> diskSpace = std::nullopt;
    };
    const std::string old = "the old dump";
    std::ofstream(folder.file("old.bin")) << old;
    std::ofstream(folder.file("readonly.bin")) << old;
    chmod(folder.file("readonly.bin").c_str(), 0444);
    fs::create_directory(folder.file("folder.bin"));
    ASSERT_TRUE(platform::testing::makePipe(folder.file("pipe.bin")));
    std::vector<Case> cases = {
        {folder.file("missing/saved.bin"), texts::kOpenFailed, ENOENT},
        {folder.file("old.bin"), texts::kWriteFailed, ENOSPC, 0x80},  // a full disk
        {folder.file("readonly.bin"), texts::kOpenFailed, EACCES},
        {folder.file("folder.bin"), texts::kOpenFailed, EISDIR},
        {folder.file("pipe.bin"), texts::kOpenFailed, ENOTSUP},
    };
    const bool device = platform::testing::makeNullDevice(folder.file("device.bin"));
    if (device) cases.push_back({folder.file("device.bin"), texts::kOpenFailed, ENOTSUP});
    for (const Case& c : cases) {
        SCOPED_TRACE(c.path);
        messages.clear();
        const auto kind = fs::symlink_status(c.path).type();
        fileStore.diskSpace = c.diskSpace;
        {
            const platform::testing::PipeRescue rescue(folder.file("pipe.bin"));
            ASSERT_TRUE(save({0, 0x100}, c.path));
            EXPECT_FALSE(rescue.rescued()) << "the save waited for the pipe's other end";
        }
        fileStore.diskSpace.reset();
        expectBoxes({{c.message, &dialog700}, {std::strerror(c.error), nullptr}});
        EXPECT_EQ(fs::symlink_status(c.path).type(), kind);
        if (kind == fs::file_type::regular) {
            const std::vector<std::uint8_t> unchanged(old.begin(), old.end());
            EXPECT_EQ(readFile(c.path), unchanged);
        }
    }
    std::vector<std::string> names;
    for (const auto& entry : fs::directory_iterator(folder.path))
        names.push_back(entry.path().filename());
    std::sort(names.begin(), names.end());
    std::vector<std::string> expected = {"folder.bin", "old.bin", "pipe.bin", "readonly.bin"};
    if (device) expected.insert(expected.begin(), "device.bin");
    EXPECT_EQ(names, expected) << "no temporary file is left";
    if (!device) GTEST_SKIP() << "the device case: making a device node needs root";
}

// As an ordinary user, in a folder that everyone may write: root's dump is not taken over by a
// new file renamed over it, but refused as a file that cannot be opened, with the reason. In a
// folder the user may not write, a dump that everyone may write is saved in place.
TEST_F(Dumps, AsAnotherUserASaveWritesExactlyTheFilesTheUserMayWrite) {
    platform::testing::OtherUser nobody;
    if (!nobody.available()) GTEST_SKIP() << "saving as another user: " << nobody.why();
    const std::string old = "root's dump";
    const struct {
        const char* what;
        mode_t folderMode, fileMode;
        std::string boxes;  // nothing: saved
    } cases[] = {
        {"root's file", 0777, 0644, std::string(texts::kOpenFailed) + "|" + std::strerror(EACCES)},
        {"a shared file in root's folder", 0755, 0666, ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const std::string path = folder.file("dump.bin");
        std::ofstream(path) << old;
        chmod(path.c_str(), c.fileMode);
        chmod(folder.path.c_str(), c.folderMode);
        const std::optional<std::string> seen = nobody.run([&] {
            messages.clear();
            writeDumpFile(path, memory.data(), 4, {fileStore, messages, &dialog700});
            std::string boxes;
            for (const platform::Message& m : messages.shown())
                boxes += (boxes.empty() ? "" : "|") + m.text;
            return boxes;
        });
        ASSERT_TRUE(seen) << nobody.why();
        EXPECT_EQ(*seen, c.boxes);
        const std::vector<std::uint8_t> saved(memory.begin(), memory.begin() + 4);
        EXPECT_EQ(readFile(path),
                  c.boxes.empty() ? saved : std::vector<std::uint8_t>(old.begin(), old.end()));
        struct stat st {};
        stat(path.c_str(), &st);
        EXPECT_EQ(st.st_uid, 0u);
        EXPECT_EQ(st.st_mode & 07777, c.fileMode);
        EXPECT_EQ(std::distance(fs::directory_iterator(folder.path), fs::directory_iterator()), 1);
        fs::remove(path);
    }
}

// The same on a real disk too small for the range.
TEST_F(Dumps, ASaveOntoAFullDiskKeepsTheOldFile) {
    platform::testing::SmallDisk disk(64 * 1024);
    if (!disk.mounted()) GTEST_SKIP() << disk.why();
    const std::string path = disk.file("dump.bin");
    std::ofstream(path) << "the old dump";
    ASSERT_TRUE(save({0, 0x10000}, path));
    expectBoxes({{texts::kWriteFailed, &dialog700}, {std::strerror(ENOSPC), nullptr}});
    EXPECT_EQ(readFile(path), (std::vector<std::uint8_t>{'t', 'h', 'e', ' ', 'o', 'l', 'd', ' ',
                                                         'd', 'u', 'm', 'p'}));
    EXPECT_EQ(std::distance(fs::directory_iterator(disk.path()), fs::directory_iterator()), 1);
}

// During a run the range is read between two instructions, never in the middle of one.
TEST_F(Dumps, SaveDuringARunWaitsForTheInstructionBoundary) {
    load(0, {0xE3, 0xC3, 0x00, 0x00});  // WAIT; JMP 0000
    // Closed before the run starts, so that the worker is held inside WAIT; waitUntilEntered then
    // makes sure it is in the middle of that instruction when the save is requested.
    Gate::instance().close();
    ASSERT_TRUE(shell.run());
    ASSERT_TRUE(Gate::instance().waitUntilEntered());
    const std::string path = folder.file("running.bin");
    files.answerNext(path);
    bool done = false;
    shell.saveDump(&dialog700, {0, 4}, [&] { done = true; });
    EXPECT_FALSE(done);
    EXPECT_FALSE(fs::exists(path));
    // WAIT can now finish, which gives the save its boundary; the four bytes read back are the
    // program itself.
    Gate::instance().open();
    deliverUntil([&] { return done; });
    EXPECT_EQ(readFile(path), (std::vector<std::uint8_t>{0xE3, 0xC3, 0x00, 0x00}));
    // The program loops, so the run has to be stopped and waited for before the fixture goes away.
    shell.stop();
    deliverUntilStopped();
}

// A failed save during a run shows its boxes once the worker's hand-off is over: a box open
// inside it would hold the run until it is closed.
TEST_F(Dumps, ASaveFailingDuringARunShowsItsBoxesOutsideTheHandoff) {
    load(0, {0xC3, 0x00, 0x00});  // JMP 0000
    fs::create_directory(folder.file("folder.bin"));
    std::vector<bool> shownInHandoff;
    messages.whileShown([&] { shownInHandoff.push_back(handoff.inTask()); });
    ASSERT_TRUE(shell.run());
    handoff.waitAndDeliver();
    ASSERT_TRUE(save({0, 0x100}, folder.file("folder.bin")));
    expectBoxes({{texts::kOpenFailed, &dialog700}, {std::strerror(EISDIR), nullptr}});
    EXPECT_EQ(shownInHandoff, (std::vector<bool>{false, false}));
    EXPECT_TRUE(shell.isRunning());
    shell.stop();
    deliverUntilStopped();
}

}  // namespace
}  // namespace emulator
