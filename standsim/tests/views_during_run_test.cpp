// What the user does in the views while a program runs, with the events a person leaves between
// steps (a click, a pause, then keys): a byte typed into the program grid lands where the user
// put the grid's current cell, and so do insert, delete and the next row; a Step or Run first
// takes a byte or latch still in a cell editor; a register edit keeps the digit being typed.

#include "window_fixture.h"

#include "mem_cell.h"
#include "port_grids.h"
#include "ports_window.h"
#include "registers_window.h"
#include "text_helpers.h"

#include <QLineEdit>
#include <QPlainTextEdit>
#include <QScrollBar>
#include <QTableView>
#include <QWheelEvent>

#include <array>
#include <functional>
#include <string>

namespace standsim::testing {
namespace {

// A person's pause between a click and the first key: frames of the run go by.
constexpr int kPauseMs = 250;

class ViewsDuringRunTest : public WindowTest {
protected:
    // The machine-code cell of `address`, clicked (twice: a double click) as a user clicks it.
    void clickCode(std::uint16_t address, bool twice = false) {
        const QRect r = grid()->visualRect(grid()->model()->index(gridRow(address), kColCode));
        ASSERT_TRUE(grid()->viewport()->rect().contains(r)) << "the cell is not in view";
        QTest::mouseClick(grid()->viewport(), Qt::LeftButton, {}, r.center());
        if (twice) QTest::mouseDClick(grid()->viewport(), Qt::LeftButton, {}, r.center());
    }
    // Keys into whatever has the focus, one at a time, the events of the run processed between
    // them; "\r" is Enter.
    void keys(const char* text) {
        for (const char* k = text; *k; ++k) {
            if (*k == '\r')
                QTest::keyClick(focused(), Qt::Key_Return);
            else
                QTest::keyClick(focused(), *k);
            QApplication::processEvents();
        }
    }
    void press(Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
        QTest::keyClick(focused(), key, modifiers);
        QApplication::processEvents();
    }
    // Puts bytes into RAM as a loaded program would, without the grid's typing.
    void place(std::uint16_t address, std::initializer_list<std::uint8_t> bytes) {
        for (std::uint8_t b : bytes) writeRam(state(), window(), ramIndex(address++), b);
    }
    void startFreeRun() {
        grid()->setFocus();
        press(Qt::Key_F9);
        ASSERT_TRUE(window().runs().runActive());
    }
    void stop() {
        click("SBttnStop");
        waitForRunEnd();
    }
    int gridScroll() { return grid()->verticalScrollBar()->value(); }
    // Whether `view` shows its cell editor (named after the view).
    static bool editorOpen(const QWidget* view) {
        const auto* editor = view->findChild<QLineEdit*>(view->objectName() + "Editor");
        return editor && editor->isVisible();
    }
    bool editorOpen() { return editorOpen(grid()); }
};

// LDA 0820h; ORA A; JZ 0800h; HLT: waits for a byte at 0820h.
constexpr std::initializer_list<std::uint8_t> kWaitFor0820 = {0x3A, 0x20, 0x08, 0xB7,
                                                              0xCA, 0x00, 0x08, 0x76};
constexpr std::initializer_list<std::uint8_t> kEndlessLoop = {0xC3, 0x00, 0x08};  // JMP 0800h

TEST_F(ViewsDuringRunTest, AByteTypedDuringAFreeRunIsStoredWhereTheUserClicked) {
    place(0x0800, kWaitFor0820);
    startFreeRun();
    clickCode(0x0820);
    QTest::qWait(kPauseMs);
    EXPECT_EQ(grid()->currentRow(), gridRow(0x0820));
    EXPECT_EQ(cell(kColPC, gridRow(state().RegPC)), "PC>");  // the marker follows the program
    keys("01\r");
    waitForRunEnd();  // the program saw the byte and ended at its HLT
    EXPECT_EQ(ramAt(0x0820), 0x01);
    EXPECT_EQ(state().RegPC, 0x0808);
    for (std::uint16_t a = 0x0800; a < 0x0808; ++a)
        EXPECT_EQ(ramAt(a), std::data(kWaitFor0820)[a - 0x0800]) << std::hex << a;
    // After the run the grid follows the program again.
    EXPECT_EQ(grid()->currentRow(), gridRow(0x0808));
}

// Each way the user acts on the cell of 0820h or 0821h while an endless loop runs.
TEST_F(ViewsDuringRunTest, KeysInsertDeleteAndDoubleClicksActOnTheUsersCell) {
    struct Case {
        const char* name;
        std::uint16_t clicked;
        bool twice;                          // a double click
        std::function<void()> then;          // after the pause
        std::array<std::uint8_t, 3> at0820;  // 0820h..0822h afterwards, from 11h 22h 33h
    };
    const Case cases[] = {
        {"a byte, Down, a byte", 0x0820, false,
         [this] {
             keys("aa");
             press(Qt::Key_Down);  // takes AAh and moves on from the user's row
             QTest::qWait(kPauseMs);
             keys("bb\r");
         },
         {0xAA, 0xBB, 0x33}},
        {"Ctrl+Ins", 0x0821, false, [this] { press(Qt::Key_Insert, Qt::ControlModifier); },
         {0x11, 0x00, 0x22}},
        {"Ctrl+Del", 0x0820, false, [this] { press(Qt::Key_Delete, Qt::ControlModifier); },
         {0x22, 0x33, 0x00}},
        {"a double click, then a byte", 0x0820, true,
         [this] {
             ASSERT_TRUE(editorOpen());
             keys("cc\r");
         },
         {0xCC, 0x22, 0x33}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        place(0x0800, kEndlessLoop);
        place(0x0820, {0x11, 0x22, 0x33, 0x00});
        startFreeRun();
        clickCode(c.clicked, c.twice);
        QTest::qWait(kPauseMs);
        c.then();
        EXPECT_TRUE(window().runs().runActive());
        EXPECT_EQ(ramAt(0x0800), 0xC3);  // the running program is untouched
        EXPECT_EQ(ramAt(0x0801), 0x00);
        EXPECT_EQ(ramAt(0x0802), 0x08);
        for (int i = 0; i < 3; ++i) EXPECT_EQ(ramAt(0x0820 + i), c.at0820[i]) << i;
        stop();
    }
}

TEST_F(ViewsDuringRunTest, TheUsersRowAndScrollStayUntilTheFocusLeavesTheGrid) {
    place(0x0800, kEndlessLoop);
    startFreeRun();
    clickCode(0x0820);
    QTest::qWait(kPauseMs);
    press(Qt::Key_PageDown);  // a key move: the grid scrolls with the current cell
    press(Qt::Key_PageDown);
    QTest::qWait(kPauseMs);
    const int row = grid()->currentRow();
    const int scroll = gridScroll();
    ASSERT_GT(row, gridRow(0x0830));
    ASSERT_GT(scroll, 0);
    QTest::qWait(kPauseMs);
    EXPECT_EQ(grid()->currentRow(), row);
    EXPECT_EQ(gridScroll(), scroll);
    keys("5a\r");
    EXPECT_EQ(state().Ram.read(row - 1), 0x5A);

    // The focus goes to the editor: the grid follows the program again.
    window().findChild<QPlainTextEdit*>("RchEdtMnemo")->setFocus();
    EXPECT_TRUE(eventually([&] { return grid()->currentRow() <= gridRow(0x0802); }));
    EXPECT_EQ(gridScroll(), 0);
    stop();
}

// A user who scrolls with the wheel or the scroll bar looks for a row to click: the grid stays
// where it was scrolled, and the click lands on the row under the mouse.
TEST_F(ViewsDuringRunTest, AGridTheUserScrollsStaysWhereItWasScrolled) {
    const std::array<std::pair<const char*, std::function<void()>>, 2> scrolls = {{
        {"wheel",
         [&] {
             QWidget* viewport = grid()->viewport();
             const QPointF at = viewport->rect().center();
             QWheelEvent wheel(at, viewport->mapToGlobal(at), {}, {0, -120 * 4}, Qt::NoButton,
                               Qt::NoModifier, Qt::NoScrollPhase, false);
             QApplication::sendEvent(viewport, &wheel);
         }},
        {"scroll bar", [&] {
             for (int page = 0; page < 2; ++page)
                 grid()->verticalScrollBar()->triggerAction(QAbstractSlider::SliderPageStepAdd);
         }},
    }};
    for (const auto& [how, scroll] : scrolls) {
        SCOPED_TRACE(how);
        place(0x0800, kWaitFor0820);
        startFreeRun();
        QTest::qWait(kPauseMs);
        ASSERT_EQ(gridScroll(), 0);
        scroll();
        const int scrolled = gridScroll();
        ASSERT_GT(scrolled, 0);
        QTest::qWait(kPauseMs);
        EXPECT_EQ(gridScroll(), scrolled);
        stop();
        state().Ram.write(ramIndex(0x0820), 0);
        grid()->verticalScrollBar()->setValue(0);
    }
}

// The stack window's grid follows SP as the program pushes and pops, but not away from the row
// the user has clicked, until the user clicks the marker column.
TEST_F(ViewsDuringRunTest, TheStackGridKeepsTheUsersRowWhileTheProgramPushesAndPops) {
    place(0x0800, {0xC5, 0xC1, 0xC3, 0x00, 0x08});  // loop: PUSH B; POP B; JMP loop
    action("Stack1")->trigger();
    auto* stack = window().findChild<QTableView*>("Stack1");
    startFreeRun();
    QApplication::setActiveWindow(stack->window());
    const QRect r = stack->visualRect(stack->model()->index(5, 2));  // the value of 0BABh
    QTest::mouseClick(stack->viewport(), Qt::LeftButton, {}, r.center());
    QTest::qWait(kPauseMs);
    EXPECT_EQ(stack->currentIndex().row(), 5);
    // A click on the marker column brings the selection back to the SP row, which it follows.
    const QRect marker = stack->visualRect(stack->model()->index(7, 1));
    QTest::mouseClick(stack->viewport(), Qt::LeftButton, {}, marker.center());
    QTest::qWait(kPauseMs);
    EXPECT_LE(stack->currentIndex().row(), 2);  // 0BB0h or 0BAEh, as PUSH and POP go
    EXPECT_EQ(stack->currentIndex().column(), 2);
    stop();
    EXPECT_EQ(stack->currentIndex().row(), 0x0BB0 - state().RegSP);  // the SP row
}

// A Step, Machine cycle or Run started while a cell editor holds typed digits takes them first.
TEST_F(ViewsDuringRunTest, RunsStartWithTheByteStillInACellEditor) {
    struct Case {
        const char* name;
        std::function<void()> start;
    };
    const Case cases[] = {
        {"F7", [this] { press(Qt::Key_F7); }},
        {"F9", [this] { press(Qt::Key_F9); }},
        {"the Run button", [this] { click("SBttnRun"); }},
        {"F8",
         [this] {
             inEachWait(1, [this] { click("SBttnMCycle"); });
             press(Qt::Key_F8);
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        window().Reset1Click();
        place(0x0800, {0x00, 0x05, 0x00, 0x00});
        // MVI A,05h at 0800h and HLT at 0802h, the opcode 3E still in the cell editor when the
        // run starts.
        typeInto(gridRow(0x0802), "76");
        grid()->setFocus();
        grid()->setCurrentIndex(grid()->model()->index(gridRow(0x0800), kColCode));
        QApplication::processEvents();
        keys("3e");
        ASSERT_TRUE(editorOpen());
        c.start();
        waitForRunEnd();
        EXPECT_FALSE(editorOpen());
        EXPECT_EQ(ramAt(0x0800), 0x3E);
        EXPECT_EQ(cell(kColCode, gridRow(0x0800)), "3E");
        EXPECT_EQ(state().RegA, 0x05);
        // A free run goes on to the HLT; a step and a machine cycle end after MVI.
        const bool freeRun = std::string(c.name) == "F9" || std::string(c.name) == "the Run button";
        EXPECT_EQ(state().RegPC, freeRun ? 0x0803 : 0x0802);
    }
}

TEST_F(ViewsDuringRunTest, AStepStartsWithTheLatchStillInAPortCellEditor) {
    place(0x0800, {0xDB, 0x10, 0x76});  // IN 10h; HLT
    action("Ports1")->trigger();
    auto* ports = window().findChild<TLPorts*>("LPorts");
    QApplication::setActiveWindow(ports);
    auto* in = ports->findChild<QTableView*>("SGrdIn");
    in->setFocus();
    const PortCell at = portCell(0x10);
    in->setCurrentIndex(in->model()->index(at.row, at.column));
    QApplication::processEvents();
    keys("5a");
    ASSERT_TRUE(editorOpen(in));
    press(Qt::Key_F7);
    waitForRunEnd();
    EXPECT_FALSE(editorOpen(in));
    EXPECT_EQ(state().InPorts[0x10], 0x5A);
    EXPECT_EQ(state().RegA, 0x5A);
}

class RegistersDuringRunTest : public ViewsDuringRunTest {
protected:
    QLineEdit* edit(const char* name) {
        return window().findChild<TLForm5*>("LForm5")->findChild<QLineEdit*>(name);
    }
    void selectForTyping(const char* name) {
        action("Registers1")->trigger();
        QApplication::setActiveWindow(window().findChild<TLForm5*>("LForm5"));
        edit(name)->setFocus();
        edit(name)->selectAll();
        QApplication::processEvents();
    }
};

TEST_F(RegistersDuringRunTest, AHalfTypedRegisterKeepsItsDigitUnlessTheProgramChangesIt) {
    place(0x0800, {0x04, 0xC3, 0x00, 0x08});  // loop: INR B; JMP loop
    grid()->setFocus();
    click("SBttnRun");
    ASSERT_TRUE(window().runs().runActive());

    // D is not the program's: the refreshes leave the digit being typed.
    selectForTyping("RDEdit");
    keys("3");
    QTest::qWait(kPauseMs);
    EXPECT_EQ(edit("RDEdit")->text(), "3");
    keys("7");
    QTest::qWait(kPauseMs);
    EXPECT_EQ(edit("RDEdit")->text(), "37");
    EXPECT_EQ(state().RegD, 0x37);

    // B is: the program's new values still show.
    selectForTyping("RBEdit");
    keys("3");
    QTest::qWait(kPauseMs);
    EXPECT_EQ(edit("RBEdit")->text().size(), 2);
    stop();
    EXPECT_TRUE(eventually([&] {
        return edit("RBEdit")->text() == QString::fromStdString(ByteToHex(state().RegB));
    }));
}

}  // namespace
}  // namespace standsim::testing
