// Memory dumps through the shell's commands: a load puts the whole file at address 0, a save
// writes one range; every failure has its boxes and leaves memory as it was.

#include "dump_files.h"
#include "shell_fixture.h"
#include "test_support.h"
#include "texts.h"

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

TEST_F(Dumps, AFileThatCannotBeOpenedOrReadChangesNothing) {
    struct Case {
        std::string path;
        const char* message;
        const char* systemText;
    };
    // A folder can be opened for reading but not read, which gets the load past its open step and
    // into the read failure.
    fs::create_directory(folder.file("folder.bin"));
    const Case cases[] = {
        {folder.file("missing.bin"), texts::kOpenFailed, "No such file"},
        {folder.file("folder.bin"), texts::kReadFailed, "Is a directory"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.path);
        messages.clear();
        const auto before = memory;
        files.answerNext(c.path);
        shell.loadDump();
        EXPECT_EQ(memory, before);
        // Two boxes per failure: the program's message, owned by the main window, then the
        // system's reason without an owner.
        expectBoxes({{c.message, &window}, {c.systemText, nullptr}});
    }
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

TEST_F(Dumps, SaveFailuresNameTheStepAndTheSystemsReason) {
    struct Case {
        std::string path;
        const char* message;
        const char* systemText;
    };
    // In the first case the parent folder does not exist, so the open already fails; the second
    // opens and fails only when bytes are written.
    const Case cases[] = {
        {folder.file("missing/saved.bin"), texts::kOpenFailed, "No such file"},
        // A medium that takes no byte: the save is a failure, never a silent short file.
        {"/dev/full", texts::kWriteFailed, "No space left"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.path);
        messages.clear();
        ASSERT_TRUE(save({0, 0x100}, c.path));
        expectBoxes({{c.message, &dialog700}, {c.systemText, nullptr}});
    }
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

}  // namespace
}  // namespace emulator
