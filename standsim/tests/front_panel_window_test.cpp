// The front panel in the running stand: opened from the view menu and by Machine cycle, its
// bus lamps in each kind of run, the display and the LEDs driven by a program, the keypad and the
// switches feeding a program, and its size.

#include "window_fixture.h"

#include "front_panel.h"
#include "front_panel_window.h"
#include "panel_controls.h"
#include "ports_window.h"

#include <QFontMetrics>
#include <QLabel>

namespace standsim::testing {
namespace {

// Drives the stand's window much as a user would and checks what the panel shows. Tests look up
// controls by object name, then either act on the panel directly or type a program at 0800h, click
// a run button and wait for the run to end before reading lamps, labels and digits. The model
// behind state() is shared by the window, the program and the test, so a port can be set on one
// side and checked on the other. Whatever must happen during a run is scheduled before
// waitForRunEnd, because the test body is held there until the run is over.
constexpr const char* kCaption = "Средства cтенда";

class FrontPanelTest : public WindowTest {
protected:
    // findChild searches the object tree and ignores visibility, so the panel can be read and
    // driven while it is still hidden.
    TLForm2* panel() { return window().findChild<TLForm2*>("LForm2"); }
    PanelLamp* lamp(const QString& name) { return panel()->findChild<PanelLamp*>(name); }
    // The numbers of the lit lamps among prefix0 .. prefix<count - 1>, highest first.
    std::vector<int> litLamps(const char* prefix, int count) {
        std::vector<int> lit;
        // Counting down gives the order in which the bits of a number are written: A5h is 1010
        // 0101, so its lamps come out as 7, 5, 2, 0.
        for (int n = count - 1; n >= 0; --n) {
            PanelLamp* l = lamp(QString::fromLatin1(prefix) + QString::number(n));
            EXPECT_NE(l, nullptr) << prefix << n;
            if (l && l->isLit()) lit.push_back(n);
        }
        return lit;
    }
    QString text(const char* name) { return panel()->findChild<QLabel*>(name)->text(); }
    std::array<std::uint8_t, 6> display() {
        // The index is the number in the control's name, not the place on the screen: element 0 is
        // ImD0, the rightmost digit.
        std::array<std::uint8_t, 6> shown{};
        for (int k = 0; k < 6; ++k)
            shown[k] = panel()->findChild<PanelDigit*>(QStringLiteral("ImD%1").arg(k))->segments();
        return shown;
    }
    // What the control lamps show, in the order MemR, MemW, IPR, IPW, INTA.
    std::string controlLamps() {
        // One character for each lamp, so "01000" means that MemW alone is lit and "10000" that
        // MemR alone is.
        std::string lit;
        for (const char* name : {"ImMR", "ImMW", "ImIPR", "ImIPW", "ImINTA"})
            lit += lamp(QString::fromLatin1(name))->isLit() ? '1' : '0';
        return lit;
    }
    void runToEnd() {
        click("SBttnRun");
        waitForRunEnd();
    }
};

TEST_F(FrontPanelTest, OpensFromTheViewMenuWithEveryNamedControl) {
    ASSERT_NE(panel(), nullptr);
    EXPECT_TRUE(panel()->isHidden());
    action("Display1")->trigger();
    EXPECT_TRUE(panel()->isVisible());
    EXPECT_TRUE(enabled("CloseAll1"));
    EXPECT_EQ(panel()->windowTitle(), kCaption);
    EXPECT_EQ(panel()->property("helpContext").toInt(), 25);

    std::vector<QString> names = {"PanBA",   "PanBCtrl",   "PanBD",    "PanDisp",  "PanPrtsIn",
                                  "PanKbrd", "PanPrtsOut", "LblBADig", "LblBDDig", "ImMR",
                                  "ImMW",    "ImIPR",      "ImIPW",    "ImINTA"};
    for (int n = 0; n < 16; ++n) names.push_back(QStringLiteral("ImBA%1").arg(n));
    for (int n = 0; n < 8; ++n)
        for (const char* prefix : {"ImBD", "ImPrt", "ImTrg", "ImPrtOut"})
            names.push_back(QString::fromLatin1(prefix) + QString::number(n));
    for (int n = 0; n < 6; ++n) names.push_back(QStringLiteral("ImD%1").arg(n));
    for (const QString& name : names)
        EXPECT_NE(panel()->findChild<QWidget*>(name), nullptr) << name.toStdString();

    for (const PanelKey& key : panelKeys()) {
        SCOPED_TRACE(key.name);
        auto* button = panel()->findChild<QToolButton*>(key.name);
        ASSERT_NE(button, nullptr);
        EXPECT_EQ(button->text().toStdString(), key.caption);
        EXPECT_EQ(button->toolTip().toStdString(), keyHint(key));
    }
    // The display reads from left to right ImD5 .. ImD0, with a gap after the fourth digit.
    auto x = [&](int k) {
        return panel()->findChild<QWidget*>(QStringLiteral("ImD%1").arg(k))->x();
    };
    EXPECT_LT(x(5), x(4));
    EXPECT_LT(x(1), x(0));
    // ImD5 to ImD2 are the first four digits from the left, so the wider step must lie between
    // ImD2 and ImD1.
    EXPECT_GT(x(1) - x(2), x(2) - x(3));

    panel()->close();
    EXPECT_FALSE(enabled("CloseAll1"));  // nothing else of "close all" is open
}

// The panel's creation shows address 0800h, data DEh and no control signal; the refreshes of the
// start-up that follow it find the registers window showing these values already and change
// nothing on the panel.
TEST_F(FrontPanelTest, StartsShowingItsOwnBusWithNoControlSignal) {
    EXPECT_EQ(text("LblBADig"), "=  0800");
    EXPECT_EQ(litLamps("ImBA", 16), (std::vector<int>{11}));
    EXPECT_EQ(text("LblBDDig"), "=  DE");
    EXPECT_EQ(litLamps("ImBD", 8), (std::vector<int>{7, 6, 4, 3, 2, 1}));
    EXPECT_EQ(controlLamps(), "00000");
    EXPECT_EQ(state().CtrlBus, ControlSignals{});
}

TEST_F(FrontPanelTest, CanBeMadeSmallerButNotLargerThanDesigned) {
    const QSize designed = panel()->size();
    panel()->resize(designed.width() + 200, designed.height() + 200);
    EXPECT_LE(panel()->width(), designed.width());
    EXPECT_LE(panel()->height(), designed.height() + 1);
    panel()->resize(designed.width() - 100, designed.height() - 50);
    EXPECT_EQ(panel()->size(), QSize(designed.width() - 100, designed.height() - 50));
}

TEST_F(FrontPanelTest, EveryCaptionShowsWholeAndTheBusValuesStandClearOfTheirLamps) {
    action("Display1")->trigger();
    // The widest value each bus text can show.
    panel()->SetAdrBus(0xDDDD);
    panel()->SetDataBus(0xDD);
    QApplication::processEvents();
    for (const QLabel* label : panel()->findChildren<QLabel*>()) {
        SCOPED_TRACE(label->text().toStdString());
        // The ink as well as the advance: a glyph may reach past its advance.
        const QFontMetrics metrics = label->fontMetrics();
        const QRect ink = metrics.boundingRect(label->text());
        const int needed =
            qMax(ink.right() + 1, metrics.horizontalAdvance(label->text())) - qMin(ink.left(), 0);
        EXPECT_LE(needed, label->contentsRect().width());
        const QWidget* panelOfIt = label->parentWidget();
        EXPECT_TRUE(panelOfIt->contentsRect().contains(label->geometry()))
            << panelOfIt->objectName().toStdString();
    }
    struct Value {
        const char* label;
        const char* lastLamp;
    };
    for (const Value& v : {Value{"LblBADig", "ImBA0"}, Value{"LblBDDig", "ImBD0"}}) {
        SCOPED_TRACE(v.label);
        const QWidget* last = lamp(QString::fromLatin1(v.lastLamp));
        EXPECT_GE(panel()->findChild<QLabel*>(v.label)->x(), last->x() + last->width() + 3);
    }
}

TEST_F(FrontPanelTest, BusLampsShowEachBitAndTheValue) {
    panel()->SetAdrBus(0x0BB0);
    // 0BB0h is 0000 1011 1011 0000 in binary, which sets bits 11, 9, 8, 7, 5 and 4.
    EXPECT_EQ(litLamps("ImBA", 16), (std::vector<int>{11, 9, 8, 7, 5, 4}));
    EXPECT_EQ(text("LblBADig"), "=  0BB0");
    panel()->SetDataBus(0xA5);
    EXPECT_EQ(litLamps("ImBD", 8), (std::vector<int>{7, 5, 2, 0}));
    EXPECT_EQ(text("LblBDDig"), "=  A5");
    ControlSignals write;
    write.MemW = true;
    panel()->SetCtrlBus(write);
    EXPECT_EQ(controlLamps(), "01000");
    // Setting the control lamps must also store the signals in the model, which other tests read
    // through CtrlBus.
    EXPECT_EQ(state().CtrlBus, write);
}

TEST_F(FrontPanelTest, MachineCyclesShowEachBusCycleOfAPush) {
    state().RegB = 0x12;
    state().RegC = 0x34;
    typeBytes(0x0800, {"c5"});  // PUSH B
    struct Shown {
        QString address, data;
        std::string control;
    };
    std::vector<Shown> inWaits;
    // The handler must be in place before the click that starts the run, because that click leads
    // straight into the first wait.
    inEachWait(2, [&] {
        // The values are copied before the click, which lets the run go on to the next cycle and
        // replace them.
        inWaits.push_back({text("LblBADig"), text("LblBDDig"), controlLamps()});
        click("SBttnMCycle");
    });
    click("SBttnMCycle");
    EXPECT_TRUE(panel()->isVisible());  // Machine cycle opens the panel
    waitForRunEnd();
    ASSERT_EQ(inWaits.size(), 2u);
    // The stack pointer starts at 0BB0h and PUSH stores the high register first: B goes to 0BAFh,
    // then C to 0BAEh.
    EXPECT_EQ(inWaits[0].address, "=  0BAF");
    EXPECT_EQ(inWaits[0].data, "=  12");
    EXPECT_EQ(inWaits[0].control, "01000");
    EXPECT_EQ(inWaits[1].address, "=  0BAE");
    EXPECT_EQ(inWaits[1].data, "=  34");
    // At the end the fetch of the next opcode.
    EXPECT_EQ(text("LblBADig"), "=  0801");
    EXPECT_EQ(text("LblBDDig"), "=  00");
    EXPECT_EQ(controlLamps(), "10000");
}

TEST_F(FrontPanelTest, AFreeRunEndsShowingTheNextFetch) {
    typeBytes(0x0800, {"3e", "c3", "76"});  // MVI A,C3h; HLT
    runToEnd();
    EXPECT_EQ(text("LblBADig"), "=  0803");
    EXPECT_EQ(controlLamps(), "10000");
    EXPECT_EQ(state().CtrlBus.MemR, true);
}

TEST_F(FrontPanelTest, AFreeRunStoppedByTheUserLeavesItsLastValuesShown) {
    typeBytes(0x0800, {"3c",                // INR A
                       "d3", "05",          // OUT 05h  the LEDs
                       "c3", "00", "08"});  // JMP 0800h
    click("SBttnRun");
    // The program jumps back to its start for ever, so only this delayed click can end the run.
    later(50, [&] { click("SBttnStop"); });
    waitForRunEnd();
    // How often A was incremented before the stop depends on timing, so the expected lamps are
    // worked out from the port and the expected address from the PC instead of being fixed
    // numbers.
    std::vector<int> leds;
    for (int n = 7; n >= 0; --n)
        if (state().OutPorts[0x05] & (1 << n)) leds.push_back(n);
    // A free run shows its values once a frame; the last of them stays.
    const QString fetch = QString::fromStdString(addressBusText(state().RegPC));
    EXPECT_TRUE(eventually([&] { return litLamps("ImPrtOut", 8) == leds; }));
    EXPECT_TRUE(eventually([&] { return text("LblBADig") == fetch; }));
    EXPECT_EQ(controlLamps(), "10000");
}

TEST_F(FrontPanelTest, TheDisplayLightsTheDigitTheScanLatchNames) {
    typeBytes(0x0800, {"3e", "02", "d3", "07",  // MVI A,02h; OUT 07h  scan: digit 2
                       "3e", "06", "d3", "06",  // MVI A,06h; OUT 06h  segments 1 and 2
                       "76"});
    runToEnd();
    // 06h has bits 1 and 2 set, and the latch value 02h picks element 2; the other five digits
    // must stay dark.
    EXPECT_EQ(display(), (std::array<std::uint8_t, 6>{0, 0, 0x06, 0, 0, 0}));
    // The program wrote ports 07h and 06h but not 05h, so no LED may light.
    EXPECT_EQ(litLamps("ImPrtOut", 8), std::vector<int>{});

    panel()->SetDisp(0x3F, 0);
    // Digit 2 was lit by the program and must go dark when digit 0 is named: one digit is shown at
    // a time.
    EXPECT_EQ(display(), (std::array<std::uint8_t, 6>{0x3F, 0, 0, 0, 0, 0}));
    // Digits are numbered 0 to 5, so 6 names none of them and the whole display goes blank, even
    // with all segment bits set.
    panel()->SetDisp(0xFF, 6);
    EXPECT_EQ(display(), (std::array<std::uint8_t, 6>{}));
}

TEST_F(FrontPanelTest, TheLedsFollowTheLedPortAndLeaveTheDisplay) {
    typeBytes(0x0800, {"3e", "00", "d3", "07",  // digit 0
                       "3e", "3f", "d3", "06",  // a "0"
                       "3e", "a5", "d3", "05",  // LEDs
                       "76"});
    runToEnd();
    EXPECT_EQ(litLamps("ImPrtOut", 8), (std::vector<int>{7, 5, 2, 0}));
    EXPECT_EQ(display(), (std::array<std::uint8_t, 6>{0x3F, 0, 0, 0, 0, 0}));
}

TEST_F(FrontPanelTest, EachSegmentBitLightsOnlyItsOwnPlace) {
    const QImage blank = composeDigit(0x00);
    // The loops below read pixels up to these bounds in both images, so a wrong size must end the
    // test here.
    ASSERT_EQ(blank.size(), QSize(kDigitWidth, kDigitHeight));
    for (int bit = 0; bit < 8; ++bit) {
        SCOPED_TRACE(bit);
        const QImage lit = composeDigit(static_cast<std::uint8_t>(1u << bit));
        const SegmentPlace& place = segmentPlaces()[bit];
        int changedInside = 0;
        for (int y = 0; y < kDigitHeight; ++y)
            for (int x = 0; x < kDigitWidth; ++x) {
                // The right and bottom edges are exclusive: a place with left 2 and right 5 covers
                // columns 2, 3 and 4.
                const bool inside =
                    x >= place.left && x < place.right && y >= place.top && y < place.bottom;
                const bool changed = lit.pixel(x, y) != blank.pixel(x, y);
                if (!inside) {
                    EXPECT_FALSE(changed) << x << "," << y;
                }
                changedInside += changed;
            }
        // Without this check a bit that draws nothing at all would pass.
        EXPECT_GT(changedInside, 0);
    }
}

TEST_F(FrontPanelTest, KeysReachARunningProgramThroughTheScannedColumn) {
    // A zero bit selects a column: FEh is 1111 1110, so only column 0 is scanned. Port 06h reads
    // FFh while no key is seen, and JZ goes back to the IN at 0804h until another value arrives.
    typeBytes(0x0800, {"3e", "fe", "d3", "07",  // scan FEh: column 0 selected
                       "db", "06",              // IN 06h
                       "fe", "ff",              // CPI FFh
                       "ca", "04", "08",        // JZ 0804h: no key yet
                       "47", "76"});            // MOV B,A; HLT
    click("SBttnRun");
    // The two clicks must come in this order: the first key must leave the loop running, and the
    // second must end it.
    later(30, [&] { panel()->findChild<QToolButton*>("BtnD")->click(); });  // column 7
    later(60, [&] {
        EXPECT_TRUE(window().runs().runActive()) << "a key of an unscanned column was seen";
        panel()->findChild<QToolButton*>("BtnStpCom")->click();
    });
    waitForRunEnd();
    EXPECT_EQ(state().RegB, 0x0E);
    EXPECT_EQ(state().InPorts[0x06], 0xFF);  // the read consumed the key
}

TEST_F(FrontPanelTest, RunResetsTheKeyboardLatchSoAnEarlierKeyIsNotSeen) {
    // With all bits zero every column is selected, so the key pressed next reaches port 06h at
    // once.
    state().OutPorts[0x07] = 0x00;
    panel()->findChild<QToolButton*>("BtnStpCycle")->click();
    // Shows that the key really was latched; otherwise the FFh read at the end would prove nothing
    // about the reset.
    EXPECT_EQ(state().InPorts[0x06], 0x07);
    typeBytes(0x0800, {"db", "06", "76"});  // IN 06h; HLT
    runToEnd();
    EXPECT_EQ(state().RegA, 0xFF);
}

TEST_F(FrontPanelTest, ASwitchDoubleClickedTwiceRestoresTheSwitchPort) {
    auto* ports = window().findChild<TLPorts*>("LPorts");
    auto* sw = panel()->findChild<PanelSwitch*>("ImTrg3");
    QTest::mouseDClick(sw, Qt::LeftButton);
    // Switch 3 drives bit 3 of port 05h, and 1 << 3 is 08h.
    EXPECT_EQ(state().InPorts[0x05], 0x08);
    EXPECT_TRUE(sw->isOn());
    EXPECT_EQ(litLamps("ImPrt", 8), std::vector<int>{3});
    // The ports window has to follow the switch as well, not only the model and the panel's own
    // lamp.
    EXPECT_EQ(ports->grids().Cells(PortGrid::In, 6, 1), "08");
    QTest::mouseDClick(sw, Qt::LeftButton);
    EXPECT_EQ(state().InPorts[0x05], 0x00);
    EXPECT_FALSE(sw->isOn());
    EXPECT_EQ(litLamps("ImPrt", 8), std::vector<int>{});
}

TEST_F(FrontPanelTest, AProgramReadsTheSwitches) {
    QTest::mouseDClick(panel()->findChild<QWidget*>("ImTrg7"), Qt::LeftButton);
    QTest::mouseDClick(panel()->findChild<QWidget*>("ImTrg0"), Qt::LeftButton);
    typeBytes(0x0800, {"db", "05", "76"});  // IN 05h; HLT
    runToEnd();
    // Switches 7 and 0 give 80h + 01h = 81h, so the second double click must keep the bit set by
    // the first.
    EXPECT_EQ(state().RegA, 0x81);
}

}  // namespace
}  // namespace standsim::testing
