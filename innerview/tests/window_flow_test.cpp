// The window flow as a user walks it: only one window visible at a time, the chooser's
// selection reset at every return, each exit going back one window, the main window's exit
// ending the program; clicks, double clicks and keys on the grid.
#include <gtest/gtest.h>

#include "frame_centring.h"
#include "gui_test_support.h"
#include "model/diagram_ids.h"

#include <QLabel>
#include <QRadioButton>
#include <QSignalSpy>

namespace innerview {
namespace {

using namespace innerview::testing;

// GoogleTest builds a new fixture for each test, so every test starts with its own WindowFlow and
// selection, while the application object is shared by all of them.
class WindowFlowTest : public WithApplication {
protected:
    std::string text(QWidget& window, const char* label) {
        // A missing label has already been recorded as a failure by child(); the empty string only
        // keeps the test from dereferencing null.
        QLabel* l = child<QLabel>(window, label);
        return l ? l->text().toStdString() : std::string();
    }
    // Which of the three windows are visible: main, chooser, diagram.
    std::string visible() {
        // The names are joined in a fixed order, each with a trailing space, so one comparison
        // checks the hidden windows as well as the shown one: "chooser " also says that the main
        // window and the diagram are hidden, and "" that nothing is visible.
        std::string s;
        s += flow.mainWindow().isVisible() ? "main " : "";
        s += flow.chooser().isVisible() ? "chooser " : "";
        s += flow.diagram().isVisible() ? "diagram " : "";
        return s;
    }

    WindowFlow flow;
};

TEST_F(WindowFlowTest, StartShowsOnlyTheMainWindow) {
    flow.start();
    EXPECT_EQ(visible(), "main ");
    EXPECT_EQ(flow.mainWindow().windowTitle().toStdString(), "Главное окно");
    // The chooser and the diagram can be asked for their titles before they are first shown.
    EXPECT_EQ(flow.chooser().windowTitle().toStdString(), "Выбор команды");
    EXPECT_EQ(flow.diagram().windowTitle().toStdString(),
              "Эмуляция работы процессора i8080 (КР580)");
}

TEST_F(WindowFlowTest, ChooseStepToTheEndAndWalkBack) {
    // The spy counts only signals emitted after its construction, so it has to exist before the
    // walk begins.
    QSignalSpy ended(&flow, &WindowFlow::ended);
    flow.start();
    click(flow.mainWindow(), "BitBtn1");
    EXPECT_EQ(visible(), "chooser ");
    EXPECT_EQ(text(flow.chooser(), "Label1"), "Выбранная позиция: 1 - 1;  Команда № 00");

    // This first choice is replaced by the next click; the demonstration must follow the last
    // cell, row 7 and column 8, which is opcode 78.
    clickCell(flow.chooser(), 11, 6);
    EXPECT_EQ(text(flow.chooser(), "Label1"), "Выбранная позиция: 12 - 7;  Команда № B6");
    clickCell(flow.chooser(), 7, 8);  // MOV A,B
    // Moves the mode away from its default, so that the check for 0 after the return shows a real
    // reset.
    child<QRadioButton>(flow.chooser(), "RB2")->click();
    EXPECT_EQ(flow.selection().AutoMode, 1);
    click(flow.chooser(), "BitBtn1");
    EXPECT_EQ(visible(), "diagram ");
    // Stepping has to wait for the delayed reset, which would otherwise throw away the clock
    // states already shown.
    settle(flow.diagram());

    auto* next = child<QPushButton>(flow.diagram(), "NextStep");
    EXPECT_EQ(next->text().toStdString(), "Начать выполнение");
    // MOV A,B has 5 clock states, so the button must be enabled before each of the five clicks and
    // disabled after the last. The caption changes with the first click and stays the same to the
    // end.
    for (int t = 1; t <= 5; ++t) {
        ASSERT_TRUE(next->isEnabled()) << "T" << t;
        next->click();
        EXPECT_EQ(next->text().toStdString(), "Следующий шаг");
    }
    EXPECT_FALSE(next->isEnabled());
    EXPECT_EQ(text(flow.diagram(), "ComName"), "Выполняемая команда: MOV A,B");
    EXPECT_EQ(text(flow.diagram(), "ComNum"), "№ 78. Всего тактов: 5");
    EXPECT_EQ(text(flow.diagram(), "ComCur"), "Текущий цикл: M=1, такт: T=5");
    EXPECT_EQ(text(flow.diagram(), "LabA"), "A:1010 0101");

    click(flow.diagram(), "BitBtn3");
    EXPECT_EQ(visible(), "chooser ");
    EXPECT_EQ(text(flow.chooser(), "Label1"), "Выбранная позиция: 1 - 1;  Команда № 00");
    // After the return both digits are "0" and not empty, so the selection agrees with the grid's
    // first cell.
    EXPECT_EQ(flow.selection().SelHi + flow.selection().SelLo, "00");
    EXPECT_TRUE(child<QRadioButton>(flow.chooser(), "RB1")->isChecked());
    EXPECT_EQ(flow.selection().AutoMode, 0);
    // The grid's current cell must go back together with the selection, or the highlighted cell
    // and the line under the grid would disagree.
    EXPECT_EQ(child<QTableView>(flow.chooser(), "ComGrid")->currentIndex().row(), 0);

    // Leaving the chooser only goes back to the main window, hence no signal yet; the main
    // window's own button then emits it once and hides the last window.
    click(flow.chooser(), "BitBtn2");
    EXPECT_EQ(visible(), "main ");
    EXPECT_EQ(ended.count(), 0);
    click(flow.mainWindow(), "BitBtn2");
    EXPECT_EQ(ended.count(), 1);
    EXPECT_EQ(visible(), "");
}

TEST_F(WindowFlowTest, ReopeningTheDiagramResetsTheDemonstration) {
    openDemonstration(flow, 0x7E);
    // The pointer stays usable through the return and the reopening, because the window is hidden
    // and shown again, not rebuilt.
    auto* next = child<QPushButton>(flow.diagram(), "NextStep");
    next->click();
    next->click();
    click(flow.diagram(), "BitBtn3");
    // The same opcode is chosen again (7 * 16 + 14 = 7E), so the cleared status line comes from
    // the reopening and not from a change of instruction. Without the reset the next click would
    // show T=3 instead of T=1.
    clickCell(flow.chooser(), 7, 14);
    click(flow.chooser(), "BitBtn1");
    settle(flow.diagram());
    EXPECT_EQ(text(flow.diagram(), "ComCur"), "");
    EXPECT_EQ(next->text().toStdString(), "Начать выполнение");
    next->click();
    EXPECT_EQ(text(flow.diagram(), "ComCur"), "Текущий цикл: M=1, такт: T=1");
}

TEST_F(WindowFlowTest, DoubleClickOnACellOpensItsDemonstration) {
    flow.start();
    click(flow.mainWindow(), "BitBtn1");
    // Row 12 and column 5 give C5, the number expected in ComNum; no start button is pressed on
    // this way.
    clickCell(flow.chooser(), 12, 5, true);  // PUSH B
    EXPECT_EQ(visible(), "diagram ");
    settle(flow.diagram());
    click(flow.diagram(), "NextStep");
    EXPECT_EQ(text(flow.diagram(), "ComNum"), "№ C5. Всего тактов: 11");
}

TEST_F(WindowFlowTest, KeyboardMovesSelectLikeClicks) {
    flow.start();
    click(flow.mainWindow(), "BitBtn1");
    auto* grid = child<QTableView>(flow.chooser(), "ComGrid");
    grid->setFocus();
    // The walk starts at cell (0, 0): Right leads to opcode 01, Down to 11, which is LXI D,d16.
    QTest::keyClick(grid, Qt::Key_Right);
    EXPECT_EQ(text(flow.chooser(), "Label1"), "Выбранная позиция: 1 - 2;  Команда № 01");
    QTest::keyClick(grid, Qt::Key_Down);
    EXPECT_EQ(text(flow.chooser(), "Label1"), "Выбранная позиция: 2 - 2;  Команда № 11");
    click(flow.chooser(), "BitBtn1");
    settle(flow.diagram());
    click(flow.diagram(), "NextStep");
    EXPECT_EQ(text(flow.diagram(), "ComName"), "Выполняемая команда: LXI D,d16");
}

TEST_F(WindowFlowTest, DemonstrationRightAfterOpeningShowsNA) {
    flow.start();
    click(flow.mainWindow(), "BitBtn1");
    // No cell has been clicked, so the chooser's opening selection 00 goes to the diagram.
    click(flow.chooser(), "BitBtn1");
    settle(flow.diagram());
    click(flow.diagram(), "NextStep");
    EXPECT_EQ(text(flow.diagram(), "ComName"), "Выполняемая команда: N/A");
    EXPECT_EQ(text(flow.diagram(), "ComNum"), "№ 00 - Выполнение невозможно!");
    EXPECT_FALSE(child<QPushButton>(flow.diagram(), "NextStep")->isEnabled());
    // A new start must also undo the lock on the step button, not just clear the texts.
    click(flow.diagram(), "NewBut");
    EXPECT_TRUE(child<QPushButton>(flow.diagram(), "NextStep")->isEnabled());
    EXPECT_EQ(text(flow.diagram(), "ComName"), "");
}

TEST_F(WindowFlowTest, EmptyCellOpensADiagramThatDoesNothing) {
    // Opcode 03 has no script, but unlike 00 it gives no message and leaves the button enabled.
    // The second click shows that the first left no hidden change behind.
    openDemonstration(flow, 0x03);
    auto* next = child<QPushButton>(flow.diagram(), "NextStep");
    next->click();
    next->click();
    EXPECT_TRUE(next->isEnabled());
    EXPECT_EQ(next->text().toStdString(), "Начать выполнение");
    EXPECT_EQ(text(flow.diagram(), "ComName"), "");
    EXPECT_EQ(text(flow.diagram(), "LabRgK"), "K:0000 0000");
}

TEST_F(WindowFlowTest, ComingBackFromAnotherProgramKeepsTheDemonstration) {
    openDemonstration(flow, 0x41);
    click(flow.diagram(), "NextStep");
    click(flow.diagram(), "NextStep");
    // The activation events are sent by hand, so the result does not depend on a window manager.
    // sendEvent does not take ownership, so they may live on the stack and one may be sent twice.
    QEvent away(QEvent::WindowDeactivate);
    QEvent back(QEvent::WindowActivate);
    QApplication::sendEvent(&flow.diagram(), &away);
    QApplication::sendEvent(&flow.diagram(), &back);
    // The hidden chooser gets the event too: it must neither show itself nor reset anything.
    QApplication::sendEvent(&flow.chooser(), &back);
    EXPECT_EQ(text(flow.diagram(), "ComCur"), "Текущий цикл: M=1, такт: T=2");
    EXPECT_EQ(visible(), "diagram ");
}

TEST_F(WindowFlowTest, PauseChangesNothing) {
    openDemonstration(flow, 0x41);
    // One step first, so that there is a status text which the pause could change.
    click(flow.diagram(), "NextStep");
    const std::string before = text(flow.diagram(), "ComCur");
    click(flow.diagram(), "BitBtn2");
    EXPECT_EQ(text(flow.diagram(), "ComCur"), before);
    EXPECT_EQ(visible(), "diagram ");
}

TEST_F(WindowFlowTest, OnlyTheMainWindowsTitleBarEndsTheProgram) {
    QSignalSpy ended(&flow, &WindowFlow::ended);
    openDemonstration(flow, 0x41);
    // close() returns false when the window's closeEvent refuses it, so the window must still be
    // visible afterwards.
    EXPECT_FALSE(flow.diagram().close());
    EXPECT_EQ(visible(), "diagram ");
    click(flow.diagram(), "BitBtn3");
    EXPECT_FALSE(flow.chooser().close());
    EXPECT_EQ(visible(), "chooser ");
    click(flow.chooser(), "BitBtn2");
    EXPECT_TRUE(flow.mainWindow().close());
    EXPECT_EQ(ended.count(), 1);
}

// The chooser and the diagram stand in the middle of the work area by their frames, which the
// window manager adds only once each is shown.
TEST_F(WindowFlowTest, TheChooserAndTheDiagramStandInTheMiddleOfTheScreenByTheirFrames) {
    using platform::testing::centredByFrame;
    using platform::testing::frameOffCentre;
    flow.start();
    click(flow.mainWindow(), "BitBtn1");
    // The position is polled until it fits or the wait runs out; the message then gives the
    // remaining offset as x, y.
    EXPECT_TRUE(QTest::qWaitFor([&] { return centredByFrame(flow.chooser()); }))
        << frameOffCentre(flow.chooser()).x() << ", " << frameOffCentre(flow.chooser()).y();
    click(flow.chooser(), "BitBtn1");
    EXPECT_TRUE(QTest::qWaitFor([&] { return centredByFrame(flow.diagram()); }))
        << frameOffCentre(flow.diagram()).x() << ", " << frameOffCentre(flow.diagram()).y();
}

// What each window asks of the window manager: the main window an ordinary sizeable frame with
// the usual title-bar buttons; the chooser and the diagram a fixed frame without any.
TEST_F(WindowFlowTest, EachWindowHasTheTitleBarButtonsAndBorderOfItsKind) {
    const struct {
        const char* name;
        QWidget& window;
        bool buttons;
        bool sizeable;
    } windows[] = {{"main", flow.mainWindow(), true, true},
                   {"chooser", flow.chooser(), false, false},
                   {"diagram", flow.diagram(), false, false}};
    for (const auto& w : windows) {
        SCOPED_TRACE(w.name);
        const Qt::WindowFlags flags = w.window.windowFlags();
        for (const auto button : {Qt::WindowMinimizeButtonHint, Qt::WindowMaximizeButtonHint,
                                  Qt::WindowCloseButtonHint})
            EXPECT_EQ(flags.testFlag(button), w.buttons) << button;
        // The title bar itself is required of all three windows, also of the two without buttons.
        EXPECT_TRUE(flags.testFlag(Qt::WindowTitleHint));
        // A fixed window has equal minimum and maximum sizes, so a difference between them counts
        // as sizeable.
        EXPECT_EQ(w.window.minimumSize() != w.window.maximumSize(), w.sizeable);
    }
}

TEST_F(WindowFlowTest, NamedControlsCarryTheirNames) {
    // Looked up as plain QWidget, since the list mixes buttons, labels and shapes.
    for (const char* name :
         {"NextStep", "BitBtn2",  "BitBtn3", "NewBut",  "ComName", "ComNum", "ComCur", "LabALU",
          "ShShMP",   "ShShD",    "ShShA",   "ShBD",    "ShBA",    "ShMX",   "ShBuf1", "ShBuf2",
          "ShDshK",   "ShUUS",    "ShALU",   "ShA",     "ShF",     "ShRgK",  "ShPA",   "ShM",
          "Sh0",      "LabRESET", "LabWR",   "LabSYNC", "LabF2"})
        EXPECT_NE(flow.diagram().findChild<QWidget*>(name), nullptr) << name;
    // These names are string views, so the length is passed along; here the type must be QLabel,
    // as the window writes texts into them.
    for (std::string_view name : kLabelNames)
        EXPECT_NE(flow.diagram().findChild<QLabel*>(QString::fromLatin1(name.data(), name.size())),
                  nullptr)
            << name;
    // A timer is not a widget, so it needs a lookup of its own.
    EXPECT_NE(flow.diagram().findChild<QTimer*>("Timer1"), nullptr);
    for (const char* name : {"ComGrid", "Label1", "Label34", "Label2", "Label17", "Label18",
                             "Label33", "BitBtn1", "BitBtn2", "RB1", "RB2"})
        EXPECT_NE(flow.chooser().findChild<QWidget*>(name), nullptr) << name;
    // BitBtn1 and BitBtn2 occur in more than one window; a name is looked up among the children of
    // its own window only.
    for (const char* name : {"BitBtn1", "BitBtn2"})
        EXPECT_NE(flow.mainWindow().findChild<QWidget*>(name), nullptr) << name;
    EXPECT_EQ(flow.mainWindow().objectName(), "Form1");
    EXPECT_EQ(flow.chooser().objectName(), "Form3");
    EXPECT_EQ(flow.diagram().objectName(), "EmulForm");
}

}  // namespace
}  // namespace innerview
