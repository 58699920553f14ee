// The ports window in the running stand: opened from the view menu, typing into its grids as a
// user does (keys, Enter, Tab, arrows, another page), the echoes on the front panel, latches that
// a program writes, the header hints and its place under the stack window.

#include "window_fixture.h"

#include "front_panel_window.h"
#include "panel_controls.h"
#include "port_latches.h"
#include "ports_window.h"
#include "text_helpers.h"

#include <QHeaderView>
#include <QSignalSpy>
#include <QTabBar>
#include <QTabWidget>
#include <QTableView>

namespace standsim::testing {
namespace {

// Drives the ports window the way a user does, through widgets found by object name, and compares
// three places that must agree: the latches in the model state, the text in the two grids and the
// lamps, digits and switches of the panel. Set-up opens the window and waits until it is active,
// since typed keys go to whichever widget has the focus. Typed text first lives only in the grid
// and reaches the latch when something commits it, so the tests check both sides of that moment.
// Latch changes made outside the grids arrive there later, through the event loop.
constexpr const char* kCaption = "Порты";
constexpr const char* kPageIn = "Порты ввода";
constexpr const char* kPageOut = "Порты вывода";
constexpr const char* kCorner = "с|м";
constexpr const char* kLowDigitHint = "Младший полубайт";
constexpr const char* kHighDigitHint = "Старший полубайт";

class PortsWindowTest : public WindowTest {
protected:
    void SetUp() override {
        WindowTest::SetUp();
        action("Ports1")->trigger();
        ports()->activateWindow();
        // A tool window counts as active with its main window; wait for its own activation.
        ASSERT_TRUE(eventually([&] { return QApplication::activeWindow() == ports(); }));
    }
    TLPorts* ports() { return window().findChild<TLPorts*>("LPorts"); }
    QTableView* grid(PortGrid which) {
        return ports()->findChild<QTableView*>(which == PortGrid::In ? "SGrdIn" : "SGrdOut");
    }
    QTabWidget* pages() { return ports()->findChild<QTabWidget*>("PgCtrl1"); }
    std::string cellOf(PortGrid which, std::uint8_t port) {
        const PortCell at = portCell(port);
        return grid(which)->model()->index(at.row, at.column).data().toString().toStdString();
    }
    // Makes the port's cell current in its grid and types `keys` there as a user would; "\r" is
    // Enter, "\t" Tab.
    void typeInto(PortGrid which, std::uint8_t port, const char* keys) {
        pages()->setCurrentIndex(which == PortGrid::In ? 0 : 1);
        QTableView* view = grid(which);
        view->setFocus();
        const PortCell at = portCell(port);
        view->setCurrentIndex(view->model()->index(at.row, at.column));
        for (const char* k = keys; *k; ++k) {
            QWidget* target = QApplication::focusWidget() ? QApplication::focusWidget() : view;
            if (*k == '\r')
                QTest::keyClick(target, Qt::Key_Return);
            else if (*k == '\t')
                QTest::keyClick(target, Qt::Key_Tab);
            else
                QTest::keyClick(target, *k);
        }
        QApplication::processEvents();
    }
    // A click on the port's cell where the user sees it: on the cell editor when one is open
    // over the cell.
    void clickCell(PortGrid which, std::uint8_t port) {
        QWidget* viewport = grid(which)->viewport();
        const PortCell at = portCell(port);
        const QPoint p = grid(which)->visualRect(grid(which)->model()->index(at.row, at.column))
                             .center();
        QWidget* target = viewport->childAt(p);
        if (!target) target = viewport;
        QTest::mouseClick(target, Qt::LeftButton, {}, target->mapFrom(viewport, p));
    }
    bool switchOn(int n) {
        return window().findChild<PanelSwitch*>(QStringLiteral("ImTrg%1").arg(n))->isOn();
    }
};

TEST_F(PortsWindowTest, OpensFromTheViewMenuWithBothGrids) {
    EXPECT_TRUE(ports()->isVisible());
    EXPECT_FALSE(enabled("CloseAll1"));  // the ports alone leave "close all" off
    EXPECT_EQ(ports()->windowTitle(), kCaption);
    EXPECT_EQ(ports()->property("helpContext").toInt(), 24);
    ASSERT_EQ(pages()->count(), 2);
    EXPECT_EQ(pages()->widget(0)->objectName(), "TbPIn");
    EXPECT_EQ(pages()->tabText(0), kPageIn);
    EXPECT_EQ(pages()->widget(1)->objectName(), "TbPOut");
    EXPECT_EQ(pages()->tabText(1), kPageOut);
    // Sixteen digits plus one header line make 17 rows and columns, so a digit's section is its
    // value plus one: A is section 11, F is section 16. Ports 00h and FFh are the two opposite
    // corners of the body.
    for (PortGrid which : {PortGrid::In, PortGrid::Out}) {
        QAbstractItemModel* model = grid(which)->model();
        EXPECT_EQ(model->rowCount(), 17);
        EXPECT_EQ(model->columnCount(), 17);
        EXPECT_EQ(model->index(0, 0).data().toString(), kCorner);
        EXPECT_EQ(model->headerData(11, Qt::Horizontal).toString(), "A");
        EXPECT_EQ(model->headerData(16, Qt::Vertical).toString(), "F");
        EXPECT_EQ(cellOf(which, 0x00), "00");
        EXPECT_EQ(cellOf(which, 0xFF), "00");
        EXPECT_EQ(grid(which)->horizontalHeader()->defaultSectionSize(), 20);
        EXPECT_EQ(grid(which)->verticalHeader()->defaultSectionSize(), 17);
    }
}

TEST_F(PortsWindowTest, PageTabsShowTheirCaptionsWholeAndScrollWhereTheWindowIsNarrow) {
    action("All1")->trigger();  // as narrow as the stack window
    QTabBar* tabs = pages()->tabBar();
    ASSERT_TRUE(eventually([&] {
        return ports()->frameGeometry() != ports()->geometry() &&
               ports()->frameGeometry().width() == 126;
    }));
    QApplication::processEvents();
    for (int i = 0; i < 2; ++i) {
        SCOPED_TRACE(i);
        EXPECT_GE(tabs->tabRect(i).width(),
                  tabs->fontMetrics().horizontalAdvance(pages()->tabText(i)));
    }
    // Both do not fit: the bar offers its scroll arrows.
    EXPECT_GT(tabs->tabRect(1).right(), tabs->width());
    bool arrows = false;
    for (const QToolButton* arrow : tabs->findChildren<QToolButton*>())
        arrows = arrows || arrow->isVisible();
    EXPECT_TRUE(arrows);
}

TEST_F(PortsWindowTest, HeadersCarryTheDigitHintsAndTheBodyNone) {
    QAbstractItemModel* model = grid(PortGrid::In)->model();
    EXPECT_EQ(model->headerData(1, Qt::Horizontal, Qt::ToolTipRole).toString(), kLowDigitHint);
    EXPECT_EQ(model->headerData(16, Qt::Horizontal, Qt::ToolTipRole).toString(), kLowDigitHint);
    EXPECT_EQ(model->headerData(1, Qt::Vertical, Qt::ToolTipRole).toString(), kHighDigitHint);
    // An invalid variant means no hint at all, which is stricter than an empty text. Section 0 is
    // the corner, which belongs to neither digit.
    EXPECT_FALSE(model->headerData(0, Qt::Horizontal, Qt::ToolTipRole).isValid());
    EXPECT_FALSE(model->index(3, 3).data(Qt::ToolTipRole).isValid());
}

// Only two hex digits make a value. A single digit or a bare backspace leaves the latch as it was,
// a third digit is dropped (123 gives 12h) and a key that is no hex digit is skipped (1g2 gives
// 12h).
TEST_F(PortsWindowTest, TypedKeysBecomeTheLatchOnEnter) {
    struct Case {
        const char* keys;
        std::uint8_t latch;
    };
    // The latch holds 3Ch before each case.
    for (const Case& c : {Case{"7\r", 0x3C}, Case{"a5\r", 0xA5}, Case{"123\r", 0x12},
                          Case{"1g2\r", 0x12}, Case{"\b\r", 0x3C}}) {
        SCOPED_TRACE(c.keys);
        // Restores 3Ch through the grid, so that a case which must change nothing is told apart
        // from one that writes a value.
        typeInto(PortGrid::In, 0x40, "3c\r");
        ASSERT_EQ(state().InPorts[0x40], 0x3C);
        typeInto(PortGrid::In, 0x40, c.keys);
        EXPECT_EQ(state().InPorts[0x40], c.latch);
        EXPECT_EQ(cellOf(PortGrid::In, 0x40), ByteToHex(c.latch));
    }
}

TEST_F(PortsWindowTest, TheSwitchPortMovesTheSwitches) {
    typeInto(PortGrid::In, 0x05, "a5\r");
    EXPECT_EQ(state().InPorts[0x05], 0xA5);
    // Bit n belongs to switch n. A5h is 1010 0101, so switches 0, 2, 5 and 7 are on and the other
    // four off.
    for (int n = 0; n < 8; ++n) EXPECT_EQ(switchOn(n), ((0xA5 >> n) & 1) != 0) << n;
}

TEST_F(PortsWindowTest, MovingOnOrLeavingCommitsTheTypedCell) {
    struct Case {
        const char* how;
        std::function<void()> leave;
    };
    // The lambdas ask for the focused widget when they are called, after the typing, and not when
    // the table is built.
    const Case cases[] = {
        {"Tab", [&] { QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab); }},
        {"arrow down", [&] { QTest::keyClick(QApplication::focusWidget(), Qt::Key_Down); }},
        {"the other page", [&] { pages()->setCurrentIndex(1); }},
    };
    std::uint8_t value = 0x10;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.how);
        // Each case types a new value, 11h, 12h, then 13h, so a latch left over from the case
        // before cannot satisfy the check.
        ++value;
        typeInto(PortGrid::In, 0x21, ByteToHex(value).c_str());
        EXPECT_NE(state().InPorts[0x21], value);  // still being typed
        c.leave();
        QApplication::processEvents();
        EXPECT_EQ(state().InPorts[0x21], value);
        // Both pages have a cell for 21h. The text typed on the input page must not land in the
        // output latch, even when changing the page is what commits it.
        EXPECT_EQ(state().OutPorts[0x21], 0x00);
    }
}

// Tab takes the typed cell and moves on; the next cell takes the digits typed there as a new
// byte, whether the user types at once or clicks the cell first (the click lands in the cell
// editor that Tab left open there, between its two digits).
TEST_F(PortsWindowTest, AfterTabTheNextCellTakesAFreshByteHoweverTheUserReachesIt) {
    for (const bool clickFirst : {false, true}) {
        SCOPED_TRACE(clickFirst ? "clicking first" : "typing at once");
        typeInto(PortGrid::In, 0x81, "e2\t");
        EXPECT_EQ(state().InPorts[0x81], 0xE2);
        if (clickFirst) {
            clickCell(PortGrid::In, 0x82);
            QTest::qWait(250);
        }
        for (const char* k = "e3"; *k; ++k) QTest::keyClick(QApplication::focusWidget(), *k);
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
        QApplication::processEvents();
        EXPECT_EQ(state().InPorts[0x82], 0xE3);
        EXPECT_EQ(cellOf(PortGrid::In, 0x82), "E3");
        typeInto(PortGrid::In, 0x82, "00\r");
    }
}

// Losing activation to another window is no commit, unlike Tab, an arrow or a page change: the
// latch stays 00 while the grid still shows 44.
TEST_F(PortsWindowTest, AnotherWindowActivatedKeepsTheEditUntilTheUserComesBack) {
    typeInto(PortGrid::In, 0x30, "44");
    window().activateWindow();
    ASSERT_TRUE(eventually([&] { return QApplication::activeWindow() == &window(); }));
    EXPECT_EQ(state().InPorts[0x30], 0x00);
    EXPECT_EQ(cellOf(PortGrid::In, 0x30), "44");
    ports()->activateWindow();
    ASSERT_TRUE(eventually([&] { return QApplication::activeWindow() == ports(); }));
    // Nothing is typed or selected again here, so Enter works only if the focus and the pending
    // text came back with the window.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
    EXPECT_EQ(state().InPorts[0x30], 0x44);
}

TEST_F(PortsWindowTest, TheOutputGridDrivesTheLedsAndTheDisplay) {
    auto* panel = window().findChild<TLForm2*>("LForm2");
    typeInto(PortGrid::Out, 0x05, "81\r");
    // 81h is 1000 0001, so lamps 7 and 0 are lit and lamp 1 stays dark.
    EXPECT_EQ(state().OutPorts[0x05], 0x81);
    EXPECT_TRUE(panel->findChild<PanelLamp*>("ImPrtOut7")->isLit());
    EXPECT_TRUE(panel->findChild<PanelLamp*>("ImPrtOut0")->isLit());
    EXPECT_FALSE(panel->findChild<PanelLamp*>("ImPrtOut1")->isLit());
    // The segment latch written while the scan latch holds 02h lights the third digit.
    typeInto(PortGrid::Out, 0x07, "02\r");
    // Must follow the scan latch: the segments go to the digit selected at that moment, and the
    // loop checks that the other five stay dark.
    typeInto(PortGrid::Out, 0x06, "06\r");
    for (int k = 0; k < 6; ++k)
        EXPECT_EQ(panel->findChild<PanelDigit*>(QStringLiteral("ImD%1").arg(k))->segments(),
                  k == 2 ? 0x06 : 0x00)
            << k;
    // Input and output latches with the same number are separate, so writing output 05h leaves
    // input 05h alone.
    EXPECT_EQ(state().InPorts[0x05], 0x00);
}

TEST_F(PortsWindowTest, LatchesAProgramWritesShowInTheGrids) {
    state().InPorts[0x06] = 0x0E;  // a key is down
    // The bytes are typed into the main window, which has to be active before it can receive keys.
    window().activateWindow();
    ASSERT_TRUE(eventually([&] { return QApplication::activeWindow() == &window(); }));
    typeBytes(0x0800, {"3e", "5a", "d3", "fe",  // MVI A,5Ah; OUT FEh
                       "db", "06", "76"});      // IN 06h; HLT
    click("SBttnRun");
    waitForRunEnd();
    EXPECT_EQ(cellOf(PortGrid::Out, 0xFE), "5A");
    EXPECT_EQ(cellOf(PortGrid::In, 0x06), "FF");  // the run and the read reset the key latch
}

TEST_F(PortsWindowTest, GridHearsOfChangedLatchesOncePerFrame) {
    QTest::qWait(50);  // the start-up's own changes are announced
    QSignalSpy changes(grid(PortGrid::In)->model(), &QAbstractItemModel::dataChanged);
    // All three writes happen before the event loop runs again, so they must merge into one
    // announcement.
    for (std::uint8_t port : {0x21, 0x5C, 0x3A}) SetInPorts(state(), window(), port, 0x77);
    EXPECT_EQ(changes.count(), 0);  // not yet: once a frame
    ASSERT_TRUE(changes.wait(1000));
    // The third port, 3Ah, is at row 4, column 11, inside the rectangle spanned by the other two,
    // so it needs no signal of its own.
    EXPECT_EQ(changes.count(), 1);
    // One rectangle from the cell of 21h (column 2, row 3) to that of 5Ch (column 13, row 6).
    const auto topLeft = changes.front().at(0).toModelIndex();
    const auto bottomRight = changes.front().at(1).toModelIndex();
    EXPECT_EQ(topLeft.row(), portCell(0x21).row);
    EXPECT_EQ(topLeft.column(), portCell(0x21).column);
    EXPECT_EQ(bottomRight.row(), portCell(0x5C).row);
    EXPECT_EQ(bottomRight.column(), portCell(0x5C).column);
    EXPECT_EQ(cellOf(PortGrid::In, 0x3A), "77");
}

using PortsPlacementTest = WindowTest;

// Uses the plain window fixture, because the one above opens the ports window in its set-up and
// this test needs it as created.
TEST_F(PortsPlacementTest, ItsCreationPlacesItUnderTheStackWindow) {
    const QWidget* stack = window().findChild<QWidget*>("LForm6");
    const QWidget* registers = window().findChild<QWidget*>("LForm5");
    const QWidget* ports = window().findChild<QWidget*>("LPorts");
    ASSERT_TRUE(stack && registers && ports);
    ASSERT_TRUE(ports->isHidden());  // not yet moved by "&Все"
    const QRect s = stack->frameGeometry();
    const QRect p = ports->frameGeometry();
    EXPECT_EQ(p.left(), s.left());
    // Top plus height is the first line below the stack window. QRect::bottom() would be one less.
    EXPECT_EQ(p.top(), s.top() + s.height());
    EXPECT_EQ(p.width(), s.width());
    // Stack and ports windows together are as tall as the registers window: with 300 and a stack
    // of 120, the ports window gets 180.
    EXPECT_EQ(p.height(), registers->frameGeometry().height() - s.height());
}

}  // namespace
}  // namespace standsim::testing
