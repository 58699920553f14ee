// IN and OUT with the stand's latches (the keyboard latch is consumed by its read), EI and DI,
// and RST 0 with its question.

#include "interpreter_fixture.h"

namespace standsim::testing {
namespace {

using PortsTest = InterpreterTest;

TEST_F(PortsTest, ReadingTheKeyboardPortConsumesTheKey) {
    state.InPorts[0x06] = 0x0E;  // a key of row code 0Eh is down
    state.InPorts[0x05] = 0xA5;  // the switches
    place(0x0800, {0xDB, 0x06,   // IN 06h    the keyboard
                   0x47,         // MOV B,A
                   0xDB, 0x06,   // IN 06h    no key any more
                   0x4F,         // MOV C,A
                   0xDB, 0x05,   // IN 05h    the switches stay
                   0x76});       // HLT
    runFree();
    EXPECT_EQ(state.RegB, 0x0E);
    EXPECT_EQ(state.RegC, 0xFF);
    EXPECT_EQ(state.RegA, 0xA5);
    EXPECT_EQ(state.InPorts[0x05], 0xA5);
    EXPECT_EQ(host.linesStartingWith("SetInPorts"),
              (Lines{"SetInPorts 06=FF", "SetInPorts 06=FF"}));
}

TEST_F(PortsTest, TheKeyboardPortFollowsTheStandType) {
    state.StandPorts = kOldStandPorts;  // keyboard on 18h
    state.InPorts[0x06] = 0x0E;
    state.InPorts[0x18] = 0x0D;
    place(0x0800, {0xDB, 0x06, 0x47, 0xDB, 0x18, 0x76});  // IN 06h; MOV B,A; IN 18h; HLT
    runFree();
    EXPECT_EQ(state.RegB, 0x0E);
    EXPECT_EQ(state.InPorts[0x06], 0x0E);  // an ordinary latch on the old stand
    EXPECT_EQ(state.RegA, 0x0D);
    EXPECT_EQ(state.InPorts[0x18], 0xFF);
}

TEST_F(PortsTest, OutWritesTheOutputLatchAndShowsIt) {
    place(0x0800, {0x3E, 0xFE,  // MVI A,FEh
                   0xD3, 0x07,  // OUT 07h   scan: digit select
                   0x3E, 0x3F,  // MVI A,3Fh
                   0xD3, 0x06,  // OUT 06h   segments
                   0x76});      // HLT
    runFree();
    EXPECT_EQ(state.OutPorts[0x07], 0xFE);
    EXPECT_EQ(state.OutPorts[0x06], 0x3F);
    EXPECT_EQ(state.InPorts[0x06], 0x00);
    EXPECT_EQ(host.linesStartingWith("SetOutPorts"),
              (Lines{"SetOutPorts 07=FE", "SetOutPorts 06=3F"}));
}

TEST_F(PortsTest, EiAndDiSetTheInterruptFlagOnly) {
    place(0x0800, {0xFB, 0xF3});
    interp.ExecCom();
    EXPECT_TRUE(state.IntEnable);
    interp.ExecCom();
    EXPECT_FALSE(state.IntEnable);
}

TEST_F(PortsTest, Rst0AnsweredNoGoesOn) {
    state.RegA = 0x12;
    place(0x0900, {0xC7, 0x76});  // RST 0; HLT
    state.RegPC = 0x0900;
    messages.answerNext(platform::MessageAnswer::No);
    EXPECT_EQ(runFree(), 2);  // the run went on to the HLT
    ASSERT_EQ(messages.shown().size(), 1u);
    const platform::Message box = messages.shown()[0];
    EXPECT_EQ(box.text,
              "     После выполнения этой команды\r\nВСЕ ДАННЫЕ БУДУТ УНИЧТОЖЕНЫ!\r\nВы "
              "действительно хотите ее выполнить?");
    EXPECT_EQ(box.icon, platform::MessageIcon::Warning);
    EXPECT_EQ(box.buttons, platform::MessageButtons::YesNo);
    EXPECT_EQ(state.RegA, 0x12);
    EXPECT_EQ(state.RegPC, 0x0902);
    EXPECT_TRUE(host.linesStartingWith("NewProg").empty());
}

TEST_F(PortsTest, Rst0AnsweredYesResetsClearsTheProgramAndStops) {
    state.RegA = 0x12, state.RegB = 0x34, state.RegF = 0xD7, state.IntEnable = true;
    state.RegSP = 0x0A00;
    state.RegPC = 0x0900;
    place(0x0900, {0xC7, 0x76});  // RST 0; HLT
    messages.answerNext(platform::MessageAnswer::Yes);
    EXPECT_EQ(runFree(), 1);
    EXPECT_EQ(host.take(), (Lines{"SetSP", "ReWriteForm", "SetPC scroll", "ProcessMessages",
                                  "NewProg", "SetPC scroll", "ReWriteForm", "Bus MemR 0800 00",
                                  "ProcessMessages", "StopRun"}));
    ModelState reset;
    reset.Ram = state.Ram;
    reset.CtrlBus = state.CtrlBus;
    EXPECT_EQ(state, reset);  // registers as after a reset, no return address pushed, stopped
}

}  // namespace
}  // namespace standsim::testing
