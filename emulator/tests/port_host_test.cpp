// The port host over test plug-ins: which files of the program's folder are listed (and that none
// is loaded for it), the connection into the first free slot with every failure's boxes, the
// disconnect list, and disconnecting, also during a run, where it waits for the instruction
// boundary.

#include "odd_files.h"
#include "port_host.h"
#include "shell_fixture.h"
#include "test_support.h"
#include "texts.h"

#include <dlfcn.h>

#include <cstring>
#include <filesystem>
#include <fstream>
#include <functional>

namespace emulator {
namespace {

namespace fs = std::filesystem;
using testing::Gate;

// TEST_LIBS comes from the build as a string literal: the folder holding the plug-in variants.
std::string testLibrary(const std::string& name) {
    return std::string(TEST_LIBS) + "/" + name + ".so";
}

// Tells whether `path` is loaded in this process without loading it. RTLD_NOLOAD gives a handle
// only for a library already present, but that handle counts as one more reference, so it is
// closed again at once; otherwise the probe itself would keep the library loaded and later checks
// for its unloading would fail.
bool isLoaded(const std::string& path) {
    void* library = dlopen(path.c_str(), RTLD_NOW | RTLD_NOLOAD);
    if (library) dlclose(library);
    return library != nullptr;
}

bool contains(const std::string& text, const std::string& part) {
    return text.find(part) != std::string::npos;
}

// Runs a PortHost over a private "bin" folder, so a scan finds just what the test put there. The
// slots belong to the fixture rather than to the host, which lets tests inspect them directly and
// lets TearDown release whatever a test left connected.
struct Host : testing::ShellTest {
    testing::TempFolder folder;
    PortSlots slots{};
    int dialog = 0;  // stands for dialog 600 as its box's owner
    std::unique_ptr<PortHost> host;

    // The log lies outside "bin", away from the scanned files, and does not exist until a plug-in
    // writes to it. No file is created for the program itself: its path serves to find the folder.
    void SetUp() override {
        ShellTest::SetUp();
        setenv("PLUGIN_LOG", folder.file("log").c_str(), 1);
        fs::create_directory(folder.path / "bin");
        useProgram((folder.path / "bin" / "emulator").string());
    }
    // Disconnects by library, without the host's list, and so has to empty each slot itself. The
    // temporary folder is a member and outlives this call, so a ShutPort that runs here can still
    // write its log line.
    void TearDown() override {
        ShellTest::TearDown();
        for (PortSlot& slot : slots) {
            if (!slot.library) continue;
            DisconnectPort(slot.library, state);
            slot = {};
        }
    }
    // Swaps in a host for another program path. The slots, the record and the shell stay the same.
    void useProgram(const std::string& programPath) {
        host = std::make_unique<PortHost>(state, slots, shell, messages, programPath);
    }
    // Places a copy of test library `name` beside the program as `file`.
    std::string place(const std::string& name, const std::string& file) {
        const fs::path to = folder.path / "bin" / file;
        // copy_file throws if the target exists, so a test that reuses a file name must remove the
        // earlier copy first. Each copy is a file of its own, which the loader treats as a
        // separate library even when the contents are the same.
        fs::copy_file(testLibrary(name), to);
        return to.string();
    }
    // A missing file gives no lines, so an empty result means that no InitPort or ShutPort has
    // logged anything.
    std::vector<std::string> log() {
        std::ifstream in(folder.file("log"));
        std::vector<std::string> lines;
        for (std::string line; std::getline(in, line);) lines.push_back(line);
        return lines;
    }
    // Builds the line the plug-in logs for this fixture's window. Both sides print the address
    // with %p, so equal text means the same window arrived.
    std::string initLine(const char* name) {
        char window[32];
        std::snprintf(window, sizeof window, "%p", static_cast<void*>(&this->window));
        return std::string("init ") + name + " " + window;
    }
    int occupiedSlots() const {
        return static_cast<int>(
            std::count_if(slots.begin(), slots.end(), [](const PortSlot& s) { return s.library; }));
    }
    // Scans, then connects the entry showing `file`.
    void connectFile(const std::string& file) {
        // The position in this scan's result is the index the host expects, so no other scan may
        // come between the two calls. A failed ASSERT leaves just this helper, and the calling
        // test goes on.
        const auto entries = host->ScanPortLibraries();
        const std::string wanted = std::string("Test device (") + file + ")";
        const auto found = std::find(entries.begin(), entries.end(), wanted);
        ASSERT_NE(found, entries.end()) << wanted;
        host->connectSelected(static_cast<int>(found - entries.begin()), &window, &dialog);
    }
};

TEST_F(Host, ListsTheLibrariesThatNameADeviceWithoutLoadingAny) {
    const std::string device = place("port_plugin", "device.so");
    fs::copy_file(testing::orbelPath(), folder.path / "bin" / "orbel.so");  // no string 5801
    place("port_plugin", "device.so.bak");                                  // not a "*.so" name
    std::ofstream(folder.path / "bin" / "notes.so") << "a text file with a library's name\n";
    {
        // Half of a real library: its beginning is genuine, but the rest of the file is missing.
        std::ifstream whole(device, std::ios::binary);
        std::string bytes{std::istreambuf_iterator<char>(whole), {}};
        std::ofstream(folder.path / "bin" / "cut.so", std::ios::binary)
            << bytes.substr(0, bytes.size() / 2);
    }
    // A folder whose name fits "*.so".
    fs::create_directory(folder.path / "bin" / "folder.so");

    EXPECT_EQ(host->ScanPortLibraries(), std::vector<std::string>{"Test device (device.so)"});
    EXPECT_EQ(host->portPaths(), std::vector<std::string>{device});
    // The device name was therefore read from the file's contents and not through the loader.
    EXPECT_FALSE(isLoaded(device));
    EXPECT_TRUE(log().empty());
    EXPECT_TRUE(messages.shown().empty());
}

TEST_F(Host, ListsEntriesInNameOrderAndAtMost250) {
    // Makes 251 links, one more than the limit, from p250 down to p000, so that creation order is
    // the reverse of name order. The three-digit padding makes name order equal number order. That
    // p250 is the one left out shows that the limit applies after sorting.
    for (int i = 250; i >= 0; --i) {
        char name[16];
        std::snprintf(name, sizeof name, "p%03d.so", i);
        fs::create_symlink(testLibrary("port_plugin"), folder.path / "bin" / name);
    }
    const auto entries = host->ScanPortLibraries();
    ASSERT_EQ(entries.size(), 250u);
    EXPECT_EQ(entries.front(), "Test device (p000.so)");
    EXPECT_EQ(entries.back(), "Test device (p249.so)");
    EXPECT_EQ(host->portPaths().size(), 250u);
}

TEST_F(Host, LongPathsListNothingOrPassTheCandidateOver) {
    // A folder whose program path is exactly 240 characters long.
    const std::string base = folder.path.string() + "/";
    // "/emulator" has 9 characters, so `deep` is 231 long. The subtraction needs a temporary
    // folder path short enough to leave room for at least one 'd'.
    const std::string deep = base + std::string(240 - base.size() - std::strlen("/emulator"), 'd');
    fs::create_directory(deep);
    ASSERT_EQ((deep + "/emulator").size(), 240u);
    // With `deep` at 231, this is 20 letters plus ".so": 231 + 1 + 23 = 255. The next name has one
    // letter more.
    const std::string fits = std::string(255 - deep.size() - 1 - 3, 'f') + ".so";     // 255 in all
    const std::string tooLong = std::string(256 - deep.size() - 1 - 3, 'g') + ".so";  // 256
    fs::copy_file(testLibrary("port_plugin"), deep + "/" + fits);
    fs::copy_file(testLibrary("port_plugin"), deep + "/" + tooLong);

    useProgram(deep + "/emulator");
    EXPECT_EQ(host->ScanPortLibraries(), std::vector<std::string>{"Test device (" + fits + ")"});
    // The folder and its files are unchanged, so the empty list can come only from the longer
    // program path.
    useProgram(deep + "/emulator1");  // 241 characters
    EXPECT_TRUE(host->ScanPortLibraries().empty());
    EXPECT_TRUE(host->portPaths().empty());
}

TEST_F(Host, ConnectingCallsInitPortWithTheRecordAndTheMainWindow) {
    place("port_plugin", "device.so");
    connectFile("device.so");
    EXPECT_EQ(log(), std::vector<std::string>{initLine("port_plugin")});
    ASSERT_NE(slots[0].library, nullptr);
    EXPECT_EQ(occupiedSlots(), 1);
    ASSERT_NE(ports[0x10], nullptr);  // installed in this record's table
    // Calling the entry proves that it is the plug-in's own input handler and not merely some
    // non-null pointer.
    EXPECT_EQ(ports[0x10](0), 0x5Au);
    EXPECT_TRUE(messages.shown().empty());
    EXPECT_EQ(host->connectedDevices(), std::vector<std::string>{"Test device"});
}

TEST_F(Host, AFailedConnectionShowsTheSystemsTextThenItsOwnBox) {
    // `staysLoaded` and `handlerStays` record what a failed connection leaves behind: once the
    // library has been loaded it remains so, and handlers installed before a refusal remain in the
    // table. An empty `plugin` stands for a file deleted between scan and connection.
    struct Case {
        const char* plugin;
        const char* systemText;
        bool staysLoaded;
        bool handlerStays;
    };
    const Case cases[] = {
        {"", "No such file", false, false},  // the file went away after the scan
        {"port_plugin_without_init", "undefined symbol: InitPort", true, false},
        {"port_plugin_refusing", std::strerror(EACCES), true, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.plugin);
        messages.clear();
        // Each case starts with an empty table, so `handlerStays` judges this case's InitPort
        // alone.
        std::fill(std::begin(ports), std::end(ports), nullptr);
        const std::string file = std::string(c.plugin[0] ? c.plugin : "gone") + ".so";
        const std::string path = place(c.plugin[0] ? c.plugin : "port_plugin", file);
        const auto entries = host->ScanPortLibraries();
        ASSERT_EQ(entries.size(), 1u);
        if (!c.plugin[0]) fs::remove(path);
        host->connectSelected(0, &window, &dialog);
        // Clears the folder for the next case, which counts on its own file being entry 0. Where
        // the file is already gone, this does nothing.
        fs::remove(path);

        const auto shown = messages.shown();
        // The order matters: first the ownerless box with the system's reason, then the host's own
        // box, owned by the dialog.
        ASSERT_EQ(shown.size(), 2u);
        EXPECT_TRUE(contains(shown[0].text, c.systemText)) << shown[0].text;
        EXPECT_EQ(shown[0].caption, texts::kCaptionError);
        EXPECT_EQ(shown[0].icon, platform::MessageIcon::Information);
        EXPECT_EQ(shown[0].owner, nullptr);
        EXPECT_EQ(shown[1].text, texts::kPortLoadFailed);
        EXPECT_EQ(shown[1].caption, texts::kCaptionError);
        EXPECT_EQ(shown[1].icon, platform::MessageIcon::Information);
        EXPECT_EQ(shown[1].owner, &dialog);
        EXPECT_EQ(occupiedSlots(), 0);
        EXPECT_EQ(isLoaded(path), c.staysLoaded);
        EXPECT_EQ(ports[0x10] != nullptr, c.handlerStays);
    }
}

TEST_F(Host, AThirtyThirdConnectionLoadsNothingAndShowsOnlyItsBox) {
    place("port_plugin", "device.so");
    const std::string other = place("port_plugin", "other.so");
    for (int i = 0; i < kPortSlotCount; ++i) connectFile("device.so");
    ASSERT_EQ(occupiedSlots(), kPortSlotCount);
    const PortSlots before = slots;
    // With the table emptied, any handler found below could only come from the refused connection.
    std::fill(std::begin(ports), std::end(ports), nullptr);
    messages.clear();

    connectFile("other.so");
    const auto shown = messages.shown();
    ASSERT_EQ(shown.size(), 1u);
    EXPECT_EQ(shown[0].text, texts::kPortLoadFailed);
    EXPECT_EQ(shown[0].owner, &dialog);
    EXPECT_EQ(slots, before);
    // A differently named copy is needed here, since device.so is loaded anyway through the
    // occupied slots.
    EXPECT_FALSE(isLoaded(other));
    EXPECT_EQ(log().size(), static_cast<std::size_t>(kPortSlotCount));  // no InitPort ran
    for (PortHandler handler : ports) EXPECT_EQ(handler, nullptr);
}

TEST_F(Host, TheSameLibraryTwiceTakesTwoSlotsAndGoesWithTheSecondDisconnect) {
    const std::string device = place("port_plugin", "device.so");
    connectFile("device.so");
    connectFile("device.so");
    // Loading the same file again gives the same handle and raises its reference count, so the
    // slots are equal and the library is unloaded only with the second disconnect.
    EXPECT_EQ(slots[0], slots[1]);
    EXPECT_EQ(host->connectedDevices(), (std::vector<std::string>{"Test device", "Test device"}));

    host->disconnectSelected(1);
    EXPECT_EQ(slots[1].library, nullptr);
    EXPECT_NE(slots[0].library, nullptr);
    EXPECT_TRUE(isLoaded(device));
    EXPECT_EQ(ports[0x10], nullptr);  // the plug-in's ShutPort cleared its entries
    ASSERT_EQ(host->connectedDevices(), std::vector<std::string>{"Test device"});
    host->disconnectSelected(0);
    EXPECT_EQ(occupiedSlots(), 0);
    EXPECT_FALSE(isLoaded(device));
    const auto lines = log();
    EXPECT_EQ(std::count(lines.begin(), lines.end(), "shut port_plugin"), 2);
    EXPECT_TRUE(messages.shown().empty());
}

// A student rebuilds or removes a device's library while it is connected: the disconnect list
// still shows the name the device had when it was connected and reads no file for it (a pipe in
// its place would keep the emulator waiting for ever), and the device can be disconnected.
TEST_F(Host, TheDisconnectListShowsTheNamesOfTheConnectionsWhateverBecameOfTheirFiles) {
    const std::string otherDevice = testLibrary("string_library");  // "Простейший пример"
    const struct {
        const char* what;
        std::function<bool(const std::string&)> change;
    } cases[] = {
        {"removed", [](const std::string& path) { return fs::remove(path); }},
        {"replaced by another device",
         [&](const std::string& path) {
             // The old file is deleted and not overwritten: the loaded library keeps its mapping
             // of the old contents, and copy_file would refuse an existing target.
             return fs::remove(path) && fs::copy_file(otherDevice, path);
         }},
        {"replaced by a named pipe",
         [](const std::string& path) {
             return fs::remove(path) && platform::testing::makePipe(path);
         }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const std::string device = place("port_plugin", "device.so");
        connectFile("device.so");
        ASSERT_TRUE(c.change(device));
        {
            // Opening a pipe for reading blocks until a writer appears, so a host that read the
            // file here would hang.
            const platform::testing::PipeRescue rescue(device);
            EXPECT_EQ(host->connectedDevices(), std::vector<std::string>{"Test device"});
            EXPECT_FALSE(rescue.rescued()) << "waited for the pipe's other end";
        }
        host->disconnectSelected(0);
        EXPECT_EQ(occupiedSlots(), 0);
        EXPECT_EQ(ports[0x10], nullptr);
        EXPECT_TRUE(messages.shown().empty());
        fs::remove(device);
    }
}

TEST_F(Host, APluginWithoutShutPortIsReportedAndItsSlotEmptied) {
    const std::string device = place("port_plugin_without_shut", "device.so");
    connectFile("device.so");
    ASSERT_EQ(host->connectedDevices(), std::vector<std::string>{"Test device"});
    host->disconnectSelected(0);
    const auto shown = messages.shown();
    ASSERT_EQ(shown.size(), 1u);
    EXPECT_TRUE(contains(shown[0].text, "undefined symbol: ShutPort")) << shown[0].text;
    EXPECT_EQ(shown[0].caption, texts::kCaptionError);
    EXPECT_EQ(occupiedSlots(), 0);
    EXPECT_TRUE(isLoaded(device));
    // The entry still points into the plug-in's code, which is why the library has to stay loaded.
    EXPECT_NE(ports[0x10], nullptr);  // its handlers stay installed
}

TEST_F(Host, NoEntryChosenChangesNothing) {
    EXPECT_TRUE(host->ScanPortLibraries().empty());
    host->connectSelected(0, &window, &dialog);  // OK on an empty list
    place("port_plugin", "device.so");
    host->ScanPortLibraries();
    // Here the list has an entry, so -1 is tested as "no selection" and not merely as an index
    // into an empty list.
    host->connectSelected(-1, &window, &dialog);
    EXPECT_EQ(occupiedSlots(), 0);
    EXPECT_TRUE(host->connectedDevices().empty());
    host->disconnectSelected(0);
    host->disconnectSelected(-1);
    EXPECT_TRUE(messages.shown().empty());
    EXPECT_TRUE(log().empty());
}

// The worker may be inside a handler of the plug-in: the library goes once it is past the
// instruction, and choosing it twice meanwhile disconnects it once.
TEST_F(Host, ADisconnectDuringARunWaitsForTheInstructionBoundary) {
    const std::string device = place("port_plugin", "device.so");
    connectFile("device.so");
    load(0, {0xE3,                // WAIT: held inside the instruction
             0xC3, 0x00, 0x00});  // JMP 0000
    // Closed before the run starts, or the worker could pass WAIT before the disconnect is asked
    // for.
    Gate::instance().close();
    ASSERT_TRUE(shell.run());
    ASSERT_TRUE(Gate::instance().waitUntilEntered());
    ASSERT_EQ(host->connectedDevices().size(), 1u);
    host->disconnectSelected(0);
    host->disconnectSelected(0);
    EXPECT_EQ(log().size(), 1u);  // no ShutPort yet
    EXPECT_TRUE(isLoaded(device));
    EXPECT_NE(slots[0].library, nullptr);

    Gate::instance().open();
    // The request is carried out as hand-offs are delivered, while the program keeps looping.
    deliverUntil([&] { return slots[0].library == nullptr; });
    EXPECT_FALSE(isLoaded(device));
    shell.stop();
    deliverUntilStopped();
    // A single "shut" line shows that the second choice had no effect.
    EXPECT_EQ(log(), (std::vector<std::string>{initLine("port_plugin"), "shut port_plugin"}));
}

// Disconnected during a run, a plug-in without ShutPort is reported once the worker's hand-off
// is over, where the box does not hold up the run.
TEST_F(Host, APluginWithoutShutPortDisconnectedDuringARunIsReportedOutsideTheHandoff) {
    place("port_plugin_without_shut", "device.so");
    connectFile("device.so");
    load(0, {0xC3, 0x00, 0x00});  // JMP 0000
    std::vector<bool> shownInHandoff;
    // Notes, for each box as it appears, whether a hand-off task is under way.
    messages.whileShown([&] { shownInHandoff.push_back(handoff.inTask()); });
    ASSERT_TRUE(shell.run());
    ASSERT_EQ(host->connectedDevices(), std::vector<std::string>{"Test device"});
    host->disconnectSelected(0);
    deliverUntil([&] { return !messages.shown().empty(); });
    EXPECT_TRUE(contains(messages.shown()[0].text, "undefined symbol: ShutPort"));
    // One element, false: exactly one box appeared, and outside a hand-off.
    EXPECT_EQ(shownInHandoff, std::vector<bool>{false});
    EXPECT_EQ(occupiedSlots(), 0);
    shell.stop();
    deliverUntilStopped();
}

}  // namespace
}  // namespace emulator
