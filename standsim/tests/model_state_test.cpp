// The model's start-up values, the processor reset with its order of refreshes, the RAM
// accessor, the three grid places of a RAM cell, the port latches and the Stop flags.

#include "mem_cell.h"
#include "model_state.h"
#include "port_latches.h"
#include "recording_host.h"
#include "run_flags.h"

#include <gtest/gtest.h>

namespace standsim {
namespace {

using testing::Lines;
using testing::RecordingHost;

TEST(ModelState, StartUpValues) {
    const ModelState s;
    EXPECT_EQ(s.RegA, 0x00);
    EXPECT_EQ(s.RegF, 0x02);
    EXPECT_EQ(s.RegPC, 0x0800);
    EXPECT_EQ(s.RegSP, 0x0BB0);
    EXPECT_EQ(s.InitAdd, 0x0800);
    EXPECT_TRUE(s.NewStand);
    EXPECT_EQ(s.StandPorts, kNewStandPorts);
    for (int n = 2; n <= 7; ++n) EXPECT_EQ(s.AdrRST[n], 0x0BB0) << "RST " << n;
    EXPECT_FALSE(s.StepMode || s.CycleMode || s.Running || s.CycleNext);
}

TEST(ModelState, StandPortSets) {
    const StandPortSet newStand{0x04, 0x05, 0x05, 0x06, 0x06, 0x07};
    const StandPortSet oldStand{0x80, 0x20, 0x30, 0x18, 0x38, 0x28};
    EXPECT_EQ(standPortsFor(true), newStand);
    EXPECT_EQ(standPortsFor(false), oldStand);
    EXPECT_EQ(standPortsFor(false).KbdPort, 0x18);
    EXPECT_EQ(standPortsFor(true).ScanPort, 0x07);
}

TEST(ProcessorReset, ResetsRegistersOnlyThenRefreshesStackRegistersAndPc) {
    ModelState s;
    s.RegA = 0x11, s.RegB = 0x22, s.RegC = 0x33, s.RegD = 0x44, s.RegE = 0x55, s.RegH = 0x66;
    s.RegL = 0x77, s.RegF = 0xD7, s.RegPC = 0x0900, s.RegSP = 0x0A00, s.IntEnable = true;
    s.Ram.write(5, 0x3E);
    s.InPorts[6] = 0x0E;
    s.OutPorts[7] = 0xFE;
    s.Running = true;
    s.InitAdd = 0x0900;
    s.AdrRST[5] = 0x0850;
    ModelState expected = s;
    expected.RegA = expected.RegB = expected.RegC = expected.RegD = expected.RegE = 0;
    expected.RegH = expected.RegL = 0;
    expected.RegF = 0x02, expected.RegPC = 0x0800, expected.RegSP = 0x0BB0;
    expected.IntEnable = false;

    RecordingHost host{s};
    resetProcessor(s, host);
    EXPECT_EQ(s, expected);  // RAM, latches, the run, InitAdd and the RST targets untouched
    EXPECT_EQ(host.take(), (Lines{"SetSP", "ReWriteForm", "SetPC scroll"}));
}

TEST(StandRam, OutOfRangeReadsZeroAndWritesNothing) {
    StandRam ram;
    EXPECT_TRUE(ram.write(0, 0x11));
    EXPECT_TRUE(ram.write(944, 0x22));
    const StandRam before = ram;
    for (long offset : {-1L, 945L, 0xFFFFL, 0x10000L}) {
        SCOPED_TRACE(offset);
        EXPECT_FALSE(ram.write(offset, 0x99));
        EXPECT_EQ(ram.read(offset), 0x00);
    }
    EXPECT_EQ(ram, before);
    EXPECT_EQ(ram.read(ramIndex(0x0800)), 0x11);
    EXPECT_EQ(ram.read(ramIndex(0x0BB0)), 0x22);
    EXPECT_EQ(ramIndex(0x07FF), 0xFFFF);  // 16-bit: below RAM is far above 944, not negative
}

TEST(MemCell, PlacesInTheThreeGrids) {
    EXPECT_EQ(memCellPlaces(0), (MemCellPlaces{1, 1, 2, 944, 3, 1}));
    EXPECT_EQ(memCellPlaces(17), (MemCellPlaces{2, 2, 2, 927, 3, 18}));
    EXPECT_EQ(memCellPlaces(944), (MemCellPlaces{1, 60, 2, 0, 3, 945}));
}

TEST(MemCell, WriteRamShowsWhatItStoredAndNothingOutside) {
    ModelState s;
    RecordingHost host{s};
    writeRam(s, host, ramIndex(0x0BB0), 0x76);
    writeRam(s, host, ramIndex(0x07FF), 0x55);
    writeRam(s, host, 945, 0x55);
    ShowMemCell(host, -1);
    EXPECT_EQ(host.take(), (Lines{"ShowMemCell 0BB0=76"}));
}

TEST(PortLatches, SwitchPortMovesTheSwitchesOfTheCurrentStand) {
    ModelState s;
    RecordingHost host{s};
    SetInPorts(s, host, kNewStandPorts.SwitchPort, 0xA5);
    EXPECT_EQ(s.InPorts[0x05], 0xA5);
    EXPECT_EQ(s.SwitchState, (std::array<bool, 8>{1, 0, 1, 0, 0, 1, 0, 1}));

    // On the old stand 05h is an ordinary latch; switching stands moves no latch.
    s.StandPorts = kOldStandPorts;
    SetInPorts(s, host, 0x05, 0x00);
    EXPECT_EQ(s.SwitchState, (std::array<bool, 8>{1, 0, 1, 0, 0, 1, 0, 1}));
    SetInPorts(s, host, 0x20, 0x03);
    EXPECT_EQ(s.SwitchState, (std::array<bool, 8>{1, 1, 0, 0, 0, 0, 0, 0}));

    SetOutPorts(s, host, 0x38, 0x3F);
    EXPECT_EQ(s.OutPorts[0x38], 0x3F);
    EXPECT_EQ(s.InPorts[0x38], 0x00);  // input and output latches of one number are apart
    EXPECT_EQ(host.take(), (Lines{"SetInPorts 05=A5", "SetInPorts 05=00", "SetInPorts 20=03",
                                  "SetOutPorts 38=3F"}));
}

TEST(RunFlags, StopReleasesABusCycleWaitFirstThenStopsFully) {
    ModelState s;
    s.StepMode = s.CycleMode = true;  // a machine-cycle run waiting in a bus cycle
    s.CycleNext = false;
    EXPECT_EQ(applyStop(s), StopEffect::CycleReleased);
    EXPECT_TRUE(s.CycleNext);
    EXPECT_TRUE(s.StepMode);
    EXPECT_FALSE(s.CycleMode);
    EXPECT_EQ(applyStop(s), StopEffect::FullStop);
    EXPECT_FALSE(s.StepMode || s.CycleMode || s.Running);

    s.Running = true;  // a free run stops at once
    EXPECT_EQ(applyStop(s), StopEffect::FullStop);
    EXPECT_FALSE(s.Running);
}

}  // namespace
}  // namespace standsim
