// The device state: the buttons byte for sequences of clicks, the lamps by bit, and the repaint
// requests a run writing the lamps port makes.

#include "device_state.h"

#include <gtest/gtest.h>

#include <vector>

namespace simple {
namespace {

TEST(DeviceState, ClicksToggleTheButtonsBitsFromTheLeft) {
    struct Case {
        std::vector<int> clicks;  // positions from the left
        std::uint8_t switchByte;
    };
    const Case cases[] = {
        {{}, 0x00},
        {{0}, 0x80},
        {{0, 7}, 0x81},
        {{0, 7, 0}, 0x01},
        {{1, 2, 3, 4, 5, 6}, 0x7E},
        {{3, 3}, 0x00},
        {{8, -1}, 0x00},  // no such buttons
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::PrintToString(c.clicks));
        DeviceState device;
        for (int position : c.clicks) device.toggleSwitch(position);
        EXPECT_EQ(device.switchByte(), c.switchByte);
        for (int i = 0; i < kButtonCount; ++i)
            EXPECT_EQ(device.switchOn(i), (c.switchByte >> (7 - i) & 1) != 0) << i;
    }
}

TEST(DeviceState, LampsLightByTheirBitsFromTheLeft) {
    DeviceState device;
    device.setLamps(0x81);
    EXPECT_EQ(device.lampByte(), 0x81);
    const bool lit81[] = {true, false, false, false, false, false, false, true};
    for (int i = 0; i < kButtonCount; ++i) EXPECT_EQ(device.lampLit(i), lit81[i]) << i;
    device.setLamps(0x5A);  // 0101 1010
    const bool lit5A[] = {false, true, false, true, true, false, true, false};
    for (int i = 0; i < kButtonCount; ++i) EXPECT_EQ(device.lampLit(i), lit5A[i]) << i;
}

TEST(DeviceState, ARepaintIsAskedForOnceUntilTheWindowTakesIt) {
    DeviceState device;
    EXPECT_TRUE(device.setLamps(0x01));
    EXPECT_FALSE(device.setLamps(0x02));
    EXPECT_FALSE(device.setLamps(0x03));
    EXPECT_EQ(device.lampByte(), 0x03);  // every write stored, only the first asked
    device.repaintTaken();
    EXPECT_TRUE(device.setLamps(0x04));
}

TEST(DeviceState, ClearDarkensEverything) {
    DeviceState device;
    device.toggleSwitch(2);
    device.setLamps(0xFF);
    device.clear();
    EXPECT_EQ(device.switchByte(), 0x00);
    EXPECT_EQ(device.lampByte(), 0x00);
}

}  // namespace
}  // namespace simple
