// The emulator program itself, started from the build's folder as a user starts it: it takes the
// single-instance lock and binds orbel.so from its own folder; a second copy binds nothing.

#include "instance_lock.h"
#include "spawned_program.h"
#include "test_support.h"
#include "texts.h"

#include <gtest/gtest.h>

#include <chrono>
#include <thread>

namespace emulator {
namespace {

using Process = platform::testing::SpawnedProgram;
using platform::testing::eventually;

bool lockHeldElsewhere() {
    platform::InstanceLock probe;
    return probe.acquire(texts::kMutexName) == platform::InstanceLock::Result::HeldElsewhere;
}

TEST(Program, StartsWithTheLockAndOrbelFromItsOwnFolder) {
    testing::OwnRuntimeFolder runtime;
    Process first(testing::programPath());
    ASSERT_TRUE(eventually(lockHeldElsewhere));
    ASSERT_TRUE(eventually([&] { return first.maps().find("/orbel.so") != std::string::npos; }));
    const std::string orbel = testing::orbelPath();
    EXPECT_NE(first.maps().find(std::filesystem::canonical(orbel).string()), std::string::npos);

    // The second copy stops at the single-instance check: it shows its box and binds nothing.
    Process second(testing::programPath());
    ASSERT_TRUE(
        eventually([&] { return second.maps().find("libQt6Widgets") != std::string::npos; }));
    std::this_thread::sleep_for(std::chrono::milliseconds(300));
    EXPECT_EQ(second.maps().find("/orbel.so"), std::string::npos);
    EXPECT_EQ(waitpid(second.pid, nullptr, WNOHANG), 0);  // still showing its box
}

}  // namespace
}  // namespace emulator
