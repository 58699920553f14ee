// Start-up and exit: the single-instance check, the binding of orbel, the state the main dialog
// starts from, and the release at exit with the plug-ins shut down first.

#include "emulator.h"
#include "instance_lock.h"
#include "library.h"
#include "startup.h"
#include "test_support.h"
#include "texts.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <iterator>

namespace emulator {
namespace {

using platform::Message;
using platform::MessageIcon;
using testing::orbelPath;

bool contains(const std::string& text, const std::string& part) {
    return text.find(part) != std::string::npos;
}

// Members are built before each test body, so the runtime folder is already redirected when a lock
// is taken. They are destroyed in reverse order, so the environment variable comes back last,
// after the boxes and the counter are gone.
struct Startup : ::testing::Test {
    testing::OwnRuntimeFolder runtime;
    platform::ScriptedMessages messages;
    int dialogRuns = 0;

    // Runs the whole start-up with a callback in place of the main dialog and returns WinMain's
    // exit code. The count goes up before the callback runs, so a test can tell a start that never
    // reached the dialog (0) from one that did (1). The default callback does nothing, which acts
    // as a dialog closed at once.
    int start(
        const std::string& orbel, const std::function<void(Emulator&)>& dialog = [](Emulator&) {}) {
        return WinMain(messages, orbel, [&](Emulator& emulator) {
            ++dialogRuns;
            dialog(emulator);
        });
    }
};

TEST_F(Startup, ASecondCopyIsRefusedWithItsOwnBoxOnly) {
    // This object keeps the lock until the test's scope ends, so it must be acquired before
    // start(). Both copies live in one process here, so the lock has to exclude a second holder
    // inside the same process too.
    platform::InstanceLock firstCopy;
    ASSERT_EQ(firstCopy.acquire(texts::kMutexName), platform::InstanceLock::Result::Acquired);
    EXPECT_EQ(start(orbelPath()), 1);
    EXPECT_EQ(dialogRuns, 0);
    // The orbel path is valid, so a second box could only mean that start-up went on after the
    // refusal. The owner is null because no dialog exists yet.
    const auto shown = messages.shown();
    ASSERT_EQ(shown.size(), 1u);
    EXPECT_EQ(shown[0].text, texts::kSecondCopy);
    EXPECT_EQ(shown[0].caption, texts::kCaptionFailure);
    EXPECT_EQ(shown[0].icon, MessageIcon::Warning);
    EXPECT_EQ(shown[0].owner, nullptr);
}

TEST_F(Startup, TheFirstCopyHoldsTheLockWhileItRuns) {
    EXPECT_EQ(start(orbelPath(),
                    [](Emulator&) {
                        // The attempt is made inside the callback, the moment when start-up is
                        // complete and the exit has not begun. The lock must still be held by
                        // WinMain then.
                        platform::InstanceLock second;
                        EXPECT_EQ(second.acquire(texts::kMutexName),
                                  platform::InstanceLock::Result::HeldElsewhere);
                    }),
              0);
    // Without this check the test would pass even if the callback, and the expectation in it,
    // never ran.
    EXPECT_EQ(dialogRuns, 1);
}

// The system's text first, then the program's: the failing step reports, then start-up does.
TEST_F(Startup, ABindingFailureShowsTheSystemsTextThenTheInitialisationBox) {
    struct Case {
        std::string orbel;
        std::string systemText;
    };
    // The first library cannot be opened at all. The second opens but lacks one command symbol, so
    // binding must fail on a single missing entry too.
    const Case cases[] = {
        {"/nonexistent/orbel.so", "No such file"},
        {std::string(TEST_LIBS) + "/orbel_without_127.so", "undefined symbol: command127"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.orbel);
        // The scripted boxes accumulate, so without clearing them the second case would count 2 +
        // 2 = 4 instead of 2.
        messages.clear();
        EXPECT_EQ(start(c.orbel), 1);
        EXPECT_EQ(dialogRuns, 0);
        const auto shown = messages.shown();
        ASSERT_EQ(shown.size(), 2u);
        // Only a fragment is compared, because the loader's message also carries the library's
        // path.
        EXPECT_TRUE(contains(shown[0].text, c.systemText)) << shown[0].text;
        EXPECT_EQ(shown[0].caption, texts::kCaptionError);
        EXPECT_EQ(shown[0].icon, MessageIcon::Information);
        EXPECT_EQ(shown[1].text, texts::kInitFailed);
        EXPECT_EQ(shown[1].caption, texts::kCaptionFailure);
        EXPECT_EQ(shown[1].icon, MessageIcon::Warning);
    }
}

TEST_F(Startup, AnUnusableLockFolderIsReportedAndStartUpGoesOn) {
    // Replaces the folder set by the fixture, whose destructor still restores the value saved
    // before the test. Unlike a lock held elsewhere, which ends start-up with 1, a lock that
    // cannot be created costs one box and the run still returns 0.
    setenv("XDG_RUNTIME_DIR", "/nonexistent/runtime", 1);
    EXPECT_EQ(start(orbelPath()), 0);
    EXPECT_EQ(dialogRuns, 1);
    const auto shown = messages.shown();
    ASSERT_EQ(shown.size(), 1u);
    EXPECT_EQ(shown[0].caption, texts::kCaptionError);
    EXPECT_TRUE(contains(shown[0].text, "No such file")) << shown[0].text;
}

TEST_F(Startup, TheDialogStartsFromAClearedRecordAndZeroFilledBlocks) {
    EXPECT_EQ(start(orbelPath(),
                    [](Emulator& emulator) {
                        const CpuState& s = emulator.cpuState();
                        EXPECT_EQ(s.pc, 0);
                        EXPECT_EQ(s.sp, 0);
                        EXPECT_EQ(s.reserved, 0);
                        // The braced list copies the eight registers, so no reference is bound to
                        // a field of the packed record.
                        for (std::uint8_t r : {s.b, s.c, s.d, s.e, s.h, s.l, s.a, s.f})
                            EXPECT_EQ(r, 0);
                        // Fields of the packed record are read as copies: a reference to
                        // one may be misaligned.
                        EXPECT_EQ(std::uint32_t{s.tStates}, 0u);
                        EXPECT_EQ(std::uint32_t{s.machineCycles}, 0u);
                        EXPECT_EQ(cpustate::loadRunning(s), 0u);
                        const std::uint8_t* const memory = s.memory;
                        // The null check is fatal because the scan below would read through the
                        // pointer. It leaves only the callback, so start() still runs to its end.
                        ASSERT_NE(memory, nullptr);
                        EXPECT_TRUE(std::all_of(memory, memory + cpustate::kMemorySize,
                                                [](std::uint8_t b) { return b == 0; }));
                        const PortHandler* const ports = s.ports;
                        ASSERT_NE(ports, nullptr);
                        EXPECT_TRUE(std::all_of(ports, ports + kPortTableSize,
                                                [](PortHandler h) { return h == nullptr; }));
                        for (const PortSlot& slot : const_cast<Emulator&>(emulator).portSlots())
                            EXPECT_EQ(slot.library, nullptr);
                        // A null entry here would mean an opcode left unbound although start-up
                        // reported success.
                        for (CommandProc command : emulator.commandProcs())
                            EXPECT_NE(command, nullptr);
                    }),
              0);
    EXPECT_EQ(dialogRuns, 1);
    EXPECT_TRUE(messages.shown().empty());
}

TEST(Emulator, TheRecordsRunFlagIsAlignedForWholeAccess) {
    Emulator emulator;
    // The record is packed, so the compiler does not align the flag by itself; the record's
    // placement has to do it. An address such as 0x1006 would leave 2 and fail.
    const auto address =
        reinterpret_cast<std::uintptr_t>(cpustate::runningField(emulator.cpuState()));
    EXPECT_EQ(address % 4, 0u);
}

struct Exit : ::testing::Test {
    testing::TempFolder folder;
    platform::ScriptedMessages messages;
    Emulator emulator;

    // The variables are set before any plug-in is loaded, and PLUGIN_LOG names the same file that
    // log() reads. A failed initialisation is fatal here, and googletest then skips the test body.
    void SetUp() override {
        setenv("PLUGIN_LOG", folder.file("log").c_str(), 1);
        setenv("PLUGIN_ORBEL", orbelPath().c_str(), 1);
        ASSERT_TRUE(emulator.initEmulator(orbelPath(), messages));
    }
    // The handle goes into a port slot, and freeEmulator takes it from there. The check is
    // non-fatal because googletest's ASSERT macros cannot be used in a function that returns a
    // value.
    void* plugin(const char* name) {
        void* library = platform::loadLibrary(std::string(TEST_LIBS) + "/" + name + ".so");
        EXPECT_NE(library, nullptr) << name;
        return library;
    }
    // A file that was never created yields an empty list, so a plug-in that did not run shows up
    // as a missing line.
    std::vector<std::string> log() {
        std::ifstream in(folder.file("log"));
        std::vector<std::string> lines;
        for (std::string line; std::getline(in, line);) lines.push_back(line);
        return lines;
    }
};

TEST_F(Exit, EveryPluginIsShutDownOnceInSlotOrderBeforeOrbelIsUnloaded) {
    // The names run against the slot order, so a shutdown sorted by name would fail. The empty
    // slots 1 to 4 between them must be passed over.
    emulator.portSlots()[0].library = plugin("counting_plugin_b");
    emulator.portSlots()[5].library = plugin("counting_plugin_a");
    EXPECT_TRUE(emulator.freeEmulator(messages));
    // The whole list is compared, so a plug-in shut down twice would add a line and fail.
    EXPECT_EQ(log(), (std::vector<std::string>{"counting_plugin_b orbel-loaded record",
                                               "counting_plugin_a orbel-loaded record"}));
    for (const PortSlot& slot : emulator.portSlots()) EXPECT_EQ(slot.library, nullptr);
    EXPECT_TRUE(messages.shown().empty());
}

TEST_F(Exit, APluginWithoutShutPortIsReportedAndTheExitGoesOn) {
    // The faulty plug-in sits in the earlier slot, so the log line of slot 1 proves that the loop
    // went past the failure.
    emulator.portSlots()[0].library = plugin("plugin_without_shutport");
    emulator.portSlots()[1].library = plugin("counting_plugin_a");
    EXPECT_TRUE(emulator.freeEmulator(messages));
    const auto shown = messages.shown();
    ASSERT_EQ(shown.size(), 1u);
    EXPECT_TRUE(contains(shown[0].text, "undefined symbol: ShutPort")) << shown[0].text;
    EXPECT_EQ(shown[0].caption, texts::kCaptionError);
    EXPECT_EQ(log(), std::vector<std::string>{"counting_plugin_a orbel-loaded record"});
    // The slot is cleared even though its plug-in could not be shut down.
    EXPECT_EQ(emulator.portSlots()[0].library, nullptr);
}

}  // namespace
}  // namespace emulator
