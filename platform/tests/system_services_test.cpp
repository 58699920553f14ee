// The Qt-free system services: the per-thread last error, libraries, the instance lock and help.

#include "desktop_services.h"
#include "instance_lock.h"
#include "library.h"
#include "system_error.h"

#include <gtest/gtest.h>

#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <thread>

namespace {

namespace fs = std::filesystem;

// A fresh folder per test, removed afterwards.
struct TempFolder {
    fs::path path;
    TempFolder() {
        char pattern[] = "/tmp/platform_test_XXXXXX";
        path = mkdtemp(pattern);
    }
    ~TempFolder() { fs::remove_all(path); }
};

// Points XDG_RUNTIME_DIR somewhere for the test's lifetime.
struct RuntimeFolder {
    std::string saved;
    // Tells a variable that was unset from one set to an empty string, so the destructor can
    // restore either state.
    bool had = false;
    explicit RuntimeFolder(const std::string& folder) {
        // The comma joins both assignments under the if. The old value is copied because setenv
        // may invalidate the pointer getenv returned.
        if (const char* old = std::getenv("XDG_RUNTIME_DIR")) saved = old, had = true;
        setenv("XDG_RUNTIME_DIR", folder.c_str(), 1);
    }
    ~RuntimeFolder() {
        if (had)
            setenv("XDG_RUNTIME_DIR", saved.c_str(), 1);
        else
            unsetenv("XDG_RUNTIME_DIR");
    }
};

TEST(LastSystemError, KeepsTheSystemTextPerThread) {
    platform::setLastSystemError(ENOENT);
    EXPECT_EQ(platform::lastSystemError(), ENOENT);
    EXPECT_EQ(platform::lastSystemErrorText(), std::strerror(ENOENT));
    std::string otherThread;
    // join comes before the comparison, so the string is complete and needs no lock.
    std::thread([&] { otherThread = platform::lastSystemErrorText(); }).join();
    EXPECT_EQ(otherThread, std::strerror(0));  // nothing failed on that thread
    EXPECT_EQ(platform::lastSystemErrorText(), std::strerror(ENOENT));
}

TEST(Library, FailuresCarryTheLoadersText) {
    EXPECT_EQ(platform::loadLibrary("/nonexistent/orbel.so"), nullptr);
    EXPECT_NE(platform::lastSystemErrorText().find("/nonexistent/orbel.so"), std::string::npos);
    EXPECT_NE(platform::lastSystemErrorText().find("No such file"), std::string::npos);

    void* library = platform::loadLibrary("libm.so.6");
    ASSERT_NE(library, nullptr);
    EXPECT_NE(platform::findEntry(library, "cos"), nullptr);
    EXPECT_EQ(platform::findEntry(library, "command127"), nullptr);
    EXPECT_NE(platform::lastSystemErrorText().find("undefined symbol: command127"),
              std::string::npos);
    EXPECT_TRUE(platform::unloadLibrary(library));
}

TEST(Library, ProgramFolderHoldsTheRunningProgram) {
    const fs::path folder = platform::programFolder();
    ASSERT_FALSE(folder.empty());
    // equivalent compares the files themselves, not their paths, so a symbolic link in the
    // folder's path does no harm.
    EXPECT_TRUE(
        fs::equivalent(folder / fs::read_symlink("/proc/self/exe").filename(), "/proc/self/exe"));
}

TEST(InstanceLock, OneHolderAtATime) {
    TempFolder folder;
    // Declared after the folder and so destroyed before it: the variable is restored before the
    // folder is removed.
    RuntimeFolder runtime(folder.path);
    using Result = platform::InstanceLock::Result;
    {
        platform::InstanceLock first;
        ASSERT_EQ(first.acquire("GlobalMutex"), Result::Acquired);
        EXPECT_TRUE(fs::exists(folder.path / "GlobalMutex"));
        platform::InstanceLock second;
        // The second object is in the same process, so the lock has to exclude other holders there
        // too, not just other processes. A different name is independent.
        EXPECT_EQ(second.acquire("GlobalMutex"), Result::HeldElsewhere);
        platform::InstanceLock other;
        EXPECT_EQ(other.acquire("OtherName"), Result::Acquired);
    }
    // The block's end destroyed the first holder, which must be enough to free the name.
    platform::InstanceLock again;
    EXPECT_EQ(again.acquire("GlobalMutex"), Result::Acquired);
}

TEST(InstanceLock, UsesTheTempFolderWithoutARuntimeFolder) {
    // Sets the variable to an empty string instead of removing it; the empty value must lead to
    // the temp folder.
    RuntimeFolder runtime("");
    EXPECT_EQ(platform::InstanceLock::folder(), fs::temp_directory_path().string());
}

TEST(InstanceLock, AnUnusableFolderFailsWithTheSystemsText) {
    RuntimeFolder runtime("/nonexistent/runtime");
    platform::InstanceLock lock;
    EXPECT_EQ(lock.acquire("GlobalMutex"), platform::InstanceLock::Result::Failed);
    EXPECT_EQ(platform::lastSystemError(), ENOENT);
}

// A program the holder starts (a help viewer, say) must not keep the lock after the holder ends.
TEST(InstanceLock, AChildProgramDoesNotInheritTheLock) {
    TempFolder folder;
    RuntimeFolder runtime(folder.path);
    pid_t child = 0;
    {
        platform::InstanceLock holder;
        ASSERT_EQ(holder.acquire("GlobalMutex"), platform::InstanceLock::Result::Acquired);
        char sleep[] = "sleep";
        char seconds[] = "30";
        char* argv[] = {sleep, seconds, nullptr};
        // With no file actions given, the child inherits every descriptor not marked
        // close-on-exec. It sleeps for 30 seconds, so it is still running when the holder is
        // destroyed and the next acquire is tried.
        ASSERT_EQ(posix_spawnp(&child, "sleep", nullptr, nullptr, argv, environ), 0);
    }
    platform::InstanceLock next;
    EXPECT_EQ(next.acquire("GlobalMutex"), platform::InstanceLock::Result::Acquired);
    // Ends the sleeper early, and waitpid collects it so that no zombie stays behind.
    kill(child, SIGKILL);
    waitpid(child, nullptr, 0);
}

TEST(FileHelp, OpensAHelpFileBesideTheProgramOnlyIfItExists) {
    TempFolder folder;
    platform::RecordedLinks links;
    platform::FileHelp help(links, folder.path);
    help.showContents("orbel.hlp", nullptr);
    EXPECT_TRUE(links.opened().empty());
    // The temporary stream closes here, so the file exists before the second call.
    std::ofstream(folder.path / "orbel.hlp") << "help";
    help.showContents("orbel.hlp", nullptr);
    // Exactly one link is expected, so the call made before the file existed must have recorded
    // nothing.
    EXPECT_EQ(links.opened(), std::vector<std::string>{(folder.path / "orbel.hlp").string()});
}

}  // namespace
