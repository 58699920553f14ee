// The front panel's rules: the keypad matrix against the scan register, the keyboard latch, the
// switches on the switch port, the lit display digit, the bus texts and the echoes of a latch.

#include "front_panel.h"

#include "port_latches.h"
#include "recording_host.h"

#include <gtest/gtest.h>

#include <set>
#include <utility>

namespace standsim::testing {
namespace {

// The keypad matrix as the stand is wired: the scan bit that selects a key and the row code it
// then writes.
struct Wiring {
    const char* key;
    // The bit is active low: a 0 in the scan register selects the column.
    int scanBit;
    // Rows are active low too. 0Eh, 0Dh and 0Bh have their single zero among the low four bits at
    // bit 0, 1 and 2.
    std::uint8_t code;
};
// clang-format off
constexpr Wiring kWiring[] = {
    {"BtnD", 7, 0x0E},      {"BtnE", 7, 0x0D},      {"BtnF", 7, 0x0B},
    {"BtnA", 6, 0x0E},      {"BtnB", 6, 0x0D},      {"BtnC", 6, 0x0B},
    {"Btn7", 5, 0x0E},      {"Btn8", 5, 0x0D},      {"Btn9", 5, 0x0B},
    {"Btn4", 4, 0x0E},      {"Btn5", 4, 0x0D},      {"Btn6", 4, 0x0B},
    {"Btn1", 3, 0x0E},      {"Btn2", 3, 0x0D},      {"Btn3", 3, 0x0B},
    {"Btn0", 2, 0x0E},      {"BtnSUp", 2, 0x0D},    {"BtnDown", 2, 0x0B},
    {"BtnStart", 1, 0x0E},  {"BtnFndReg", 1, 0x0D}, {"BtnFndAdd", 1, 0x0B},
    {"BtnStpCom", 0, 0x0E}, {"BtnPrCnt", 0, 0x0D},
};
// clang-format on

const PanelKey& key(const char* name) {
    const PanelKey* k = findKey(name);
    // EXPECT is used because ASSERT needs a function returning void. An unknown name therefore
    // fails the test but still has to return something.
    EXPECT_NE(k, nullptr) << name;
    // Static, so that the reference returned for an unknown name stays valid after the call.
    static const PanelKey kNone{"", "", nullptr, 0, 0};
    return k ? *k : kNone;
}

// Two keys in one place, or with one name, would hide each other on the panel or in a search by
// name.
TEST(KeypadTest, EveryKeyHasItsOwnPlaceAndTheTopLeftTwoAreEmpty) {
    std::set<std::pair<int, int>> places;
    std::set<std::string> names;
    for (const PanelKey& k : panelKeys()) {
        // insert reports false in second when the place is already taken, which is how a duplicate
        // shows.
        EXPECT_TRUE(places.insert({k.screenRow, k.screenColumn}).second) << k.name;
        EXPECT_TRUE(names.insert(k.name).second) << k.name;
        EXPECT_LT(k.screenRow, kKeypadRows);
        EXPECT_LT(k.screenColumn, kKeypadColumns);
    }
    // The 23 keys of the wiring table and the three outside it, BtnStpCycle, BtnReset and BtnStop.
    EXPECT_EQ(places.size(), 26u);
    EXPECT_FALSE(places.count({0, 0}));
    EXPECT_FALSE(places.count({0, 1}));
}

TEST(KeypadTest, AKeyIsSelectedByItsOwnScanBitOnly) {
    for (const Wiring& w : kWiring) {
        SCOPED_TRACE(w.key);
        const auto bit = static_cast<std::uint8_t>(1u << w.scanBit);
        // The complement is computed as an int and the cast cuts it back to a byte. For BtnA the
        // bit is 40h and the scan value BFh, which selects column 6 alone.
        EXPECT_EQ(keyCode(key(w.key), static_cast<std::uint8_t>(~bit)), w.code);
        // With several columns selected at once the key still gives its own code, so the code does
        // not tell the column.
        EXPECT_EQ(keyCode(key(w.key), 0x00), w.code);
        EXPECT_EQ(keyCode(key(w.key), bit), std::nullopt);  // every other column selected
        EXPECT_EQ(keyCode(key(w.key), 0xFF), std::nullopt);
    }
}

// FEh has bit 0 clear and 7Fh has bit 7 clear, so the same two keys change roles between the two
// scan values.
TEST(KeypadTest, ScanLatchCasesOfTheStand) {
    struct Case {
        std::uint8_t scan;
        const char* key;
        std::optional<std::uint8_t> code;
    };
    for (const Case& c : {Case{0xFE, "BtnStpCom", 0x0E}, Case{0xFE, "BtnD", std::nullopt},
                          Case{0x7F, "BtnD", 0x0E}, Case{0x7F, "BtnStpCom", std::nullopt}}) {
        SCOPED_TRACE(c.key);
        EXPECT_EQ(keyCode(key(c.key), c.scan), c.code);
    }
}

TEST(KeypadTest, StepCycleWritesSevenWhateverTheScanAndResetAndStopWriteNothing) {
    // These scan values select all columns, column 7, column 0 and no column.
    for (int scan : {0x00, 0x7F, 0xFE, 0xFF}) {
        SCOPED_TRACE(scan);
        EXPECT_EQ(keyCode(key("BtnStpCycle"), static_cast<std::uint8_t>(scan)), 0x07);
        EXPECT_EQ(keyCode(key("BtnReset"), static_cast<std::uint8_t>(scan)), std::nullopt);
        EXPECT_EQ(keyCode(key("BtnStop"), static_cast<std::uint8_t>(scan)), std::nullopt);
    }
}

TEST(KeypadTest, HexadecimalKeysAreHintedWithTheirDecimalValue) {
    EXPECT_EQ(keyHint(key("BtnA")), "A = 10");
    EXPECT_EQ(keyHint(key("BtnF")), "F = 15");
    EXPECT_EQ(keyHint(key("Btn7")), "7 = 7");
    EXPECT_EQ(keyHint(key("Btn0")), "0 = 0");
    // A key that is no hexadecimal digit keeps the hint stored with it.
    EXPECT_EQ(keyHint(key("BtnStpCycle")), key("BtnStpCycle").hint);
}

class PanelTest : public ::testing::Test {
protected:
    ModelState state;
    RecordingHost host{state};
};

TEST_F(PanelTest, APressWritesTheKeyboardLatchOnlyWhenTheColumnIsSelected) {
    // FEh selects column 0, where BtnStpCom and BtnPrCnt are. The latch then gets FFh, which no
    // key writes, so a stray write would be seen.
    SetOutPorts(state, host, state.StandPorts.ScanPort, 0xFE);
    SetInPorts(state, host, state.StandPorts.KbdPort, 0xFF);
    // Drops the lines recorded during the set-up, so the lists below hold what the key presses
    // caused.
    host.take();
    pressKey(state, host, key("BtnD"));  // column 7: not selected
    // The port is written as a number here, which also checks that a new state starts with the
    // keyboard on 06h.
    EXPECT_EQ(state.InPorts[0x06], 0xFF);
    EXPECT_TRUE(host.lines().empty());
    pressKey(state, host, key("BtnPrCnt"));
    EXPECT_EQ(state.InPorts[0x06], 0x0D);
    pressKey(state, host, key("BtnStpCom"));  // a second press before the program reads
    EXPECT_EQ(state.InPorts[0x06], 0x0E);
    // A later press replaces the latch at once, without waiting for a read. The press of BtnD
    // leaves no line.
    EXPECT_EQ(host.take(), (Lines{"SetInPorts 06=0D", "SetInPorts 06=0E"}));
}

TEST_F(PanelTest, TheOldStandScansAndReadsItsOwnPorts) {
    // The port set is replaced before the latches are filled. FFh on 07h selects nothing, so a
    // scan read from the wrong port would give no code at all.
    state.StandPorts = kOldStandPorts;
    state.OutPorts[0x07] = 0xFF;  // the new stand's scan port: no meaning here
    state.OutPorts[0x28] = 0xBF;  // bit 6 clear: A, B, C selected
    pressKey(state, host, key("BtnC"));
    EXPECT_EQ(state.InPorts[0x18], 0x0B);
    EXPECT_EQ(state.InPorts[0x06], 0x00);
    EXPECT_EQ(host.take(), (Lines{"SetInPorts 18=0B"}));
}

// A switch is a bit of the port value: A5h with bit 3 set is ADh, and with bit 7 cleared it is
// 25h. Switch 7 goes off at its first flip, so the value written through SetInPorts counts as its
// position although no flip had set it.
TEST_F(PanelTest, ASwitchFlipsItsBitOfTheSwitchPortAndBackAgain) {
    SetInPorts(state, host, state.StandPorts.SwitchPort, 0xA5);  // switches 0, 2, 5, 7 on
    host.take();
    toggleSwitch(state, host, 3);
    EXPECT_EQ(state.InPorts[0x05], 0xAD);
    EXPECT_TRUE(state.SwitchState[3]);
    toggleSwitch(state, host, 3);
    EXPECT_EQ(state.InPorts[0x05], 0xA5);
    EXPECT_FALSE(state.SwitchState[3]);
    toggleSwitch(state, host, 7);
    EXPECT_EQ(state.InPorts[0x05], 0x25);
    EXPECT_EQ(host.take(), (Lines{"SetInPorts 05=AD", "SetInPorts 05=A5", "SetInPorts 05=25"}));
}

// The new stand's switch port has to stay 00h, which shows that the port is taken from the state
// and not fixed.
TEST_F(PanelTest, SwitchesFeedTheOldStandsSwitchPort) {
    state.StandPorts = kOldStandPorts;
    toggleSwitch(state, host, 0);
    EXPECT_EQ(state.InPorts[0x20], 0x01);
    EXPECT_EQ(state.InPorts[0x05], 0x00);
}

// The digit is a plain number from 0 to 5 and not a bit mask, so 2 lights digit 2. From 6 up, as
// with a keypad scan value like FEh, no digit is lit and the result is an empty DisplayDigit,
// whatever the segments are.
TEST(DisplayTest, OnlyTheDigitTheScanLatchNamesIsLit) {
    struct Case {
        std::uint8_t segments, digit;
        DisplayDigit shown;
    };
    for (const Case& c : {Case{0x3F, 0, {0, 0x3F}}, Case{0x06, 2, {2, 0x06}},
                          Case{0xFF, 5, {5, 0xFF}}, Case{0xFF, 6, {}}, Case{0x3F, 0xFE, {}}}) {
        SCOPED_TRACE(::testing::Message() << int(c.segments) << " " << int(c.digit));
        EXPECT_EQ(displayFor(c.segments, c.digit), c.shown);
    }
}

// Small values are filled with zeros to the full width of the bus, four digits for an address and
// two for data.
TEST(BusTextTest, AddressAndDataFollowTwoBlanks) {
    EXPECT_EQ(addressBusText(0x0BB0), "=  0BB0");
    EXPECT_EQ(addressBusText(0x0005), "=  0005");
    EXPECT_EQ(dataBusText(0xDE), "=  DE");
    EXPECT_EQ(dataBusText(0x0A), "=  0A");
}

// The direction matters as much as the number: on the new stand 05h shows the switches when read
// in and the lamps when written out. The rows with None matter too, since a port of one stand must
// have no effect on the panel of the other.
TEST(PanelEchoTest, EachStandTypeEchoesItsOwnPorts) {
    struct Case {
        bool newStand;
        std::uint8_t port;
        PanelEcho in, out;
    };
    using enum PanelEcho;
    for (const Case& c : {Case{true, 0x05, Switches, OutputLamps}, Case{true, 0x06, None, Display},
                          Case{true, 0x07, None, Display}, Case{true, 0x04, None, None},
                          Case{true, 0x20, None, None}, Case{false, 0x20, Switches, None},
                          Case{false, 0x30, None, OutputLamps}, Case{false, 0x38, None, Display},
                          Case{false, 0x28, None, Display}, Case{false, 0x05, None, None},
                          Case{false, 0x18, None, None}}) {
        SCOPED_TRACE(::testing::Message() << c.newStand << " " << int(c.port));
        // Both lookups get the port set of the stand type under test, so 20h can be the switches
        // on the old stand and nothing on the new one.
        const StandPortSet ports = standPortsFor(c.newStand);
        EXPECT_EQ(inPortEcho(ports, c.port), c.in);
        EXPECT_EQ(outPortEcho(ports, c.port), c.out);
    }
}

}  // namespace
}  // namespace standsim::testing
