// The registers, stack and RAM windows and the RAM cell editor in the running stand, driven by
// their object names: the view menu, typed and spun values with their limits, the markers, and
// the editor's writes as every grid shows them.

#include "window_fixture.h"

#include "mem_cell.h"
#include "ram_cell_dialog.h"
#include "ram_grid_view.h"
#include "ram_window.h"
#include "registers_window.h"
#include "stack_window.h"
#include "text_helpers.h"

#include "hex_edit.h"

#include <QFontMetrics>
#include <QHeaderView>
#include <QHelpEvent>
#include <QScrollBar>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

namespace standsim::testing {
namespace {

// Mnemonic column text for the rows from SP up to 0BB0h.
constexpr const char* kStack = "Стек";
// Shown in column 1 of the stack grid, on the row of the SP address.
constexpr const char* kSPMarker = "SP >";
// FLEdit2 and MemEdit are left out: their texts are derived, from the flags and from the cell at
// H.L.
constexpr const char* kRegisterEdits[] = {"FLEdit1", "PCEdit", "SPEdit", "RAEdit", "RBEdit",
                                          "RCEdit",  "RDEdit", "REEdit", "RHEdit", "RLEdit"};

// Finds the tool windows and their controls by object name below the main window. googletest
// builds a new fixture for each test, so each starts with its own stand. A name that matches
// nothing gives a null pointer, which the helpers use unchecked.
class ToolWindowsTest : public WindowTest {
protected:
    TLForm5* registers() { return window().findChild<TLForm5*>("LForm5"); }
    TLForm6* stackWindow() { return window().findChild<TLForm6*>("LForm6"); }
    TLForm4* ramWindow() { return window().findChild<TLForm4*>("LForm4"); }
    TFrmDataEdit1* editor() { return window().findChild<TFrmDataEdit1*>("FrmDataEdit1"); }
    QLineEdit* edit(const char* name) { return registers()->findChild<QLineEdit*>(name); }
    SpinButton* spin(const char* name) { return registers()->findChild<SpinButton*>(name); }
    RamGridView* stackGrid() { return stackWindow()->findChild<RamGridView*>("Stack1"); }
    // The menu action that shows this window is also named "Data1"; the type given to findChild
    // keeps the two apart.
    RamGridView* ramGrid() { return ramWindow()->findChild<RamGridView*>("Data1"); }

    void showRegisters() {
        action("Registers1")->trigger();
        // A tool window counts as active with its main window; the focus moves into it only
        // when it is the application's active window itself.
        QApplication::setActiveWindow(registers());
    }
    // Replaces the edit's text by typing, as a user who selected it all.
    void type(const char* name, const char* text) {
        // Keys arrive one at a time, so the edit's handlers also see the unfinished text: typing
        // "0900" passes through "0", "09" and "090". The first key replaces the selection.
        QLineEdit* e = edit(name);
        e->setFocus();
        e->selectAll();
        QTest::keyClicks(e, text);
    }
    // sendEvent returns only after the event has been handled, so a hint computed during the
    // handling is already in toolTip() when it is read.
    QString hint(QWidget* w) {
        QHelpEvent event(QEvent::ToolTip, QPoint(1, 1), w->mapToGlobal(QPoint(1, 1)));
        QApplication::sendEvent(w, &event);
        return w->toolTip();
    }
    // Takes the column first, as the grids' setCurrentCell does, while the Qt model's index()
    // wants the row first.
    std::string gridText(RamGridView* view, int column, int row) {
        return view->model()->index(row, column).data().toString().toStdString();
    }
    void clickCell(RamGridView* view, int column, int row, bool twice = false) {
        const QModelIndex at = view->model()->index(row, column);
        // Without scrolling, a cell further down would have its rectangle outside the viewport and
        // the click would miss it.
        view->scrollTo(at);
        const QPoint p = view->visualRect(at).center();
        // A double click is a click followed by the double-click event (QTest sends only that).
        QTest::mouseClick(view->viewport(), Qt::LeftButton, {}, p);
        if (twice) QTest::mouseDClick(view->viewport(), Qt::LeftButton, {}, p);
    }
    // Runs `act` on the RAM cell editor once it is open; `open()` opens it (modal), and the
    // call returns when the editor has closed. Returns whether it opened at all.
    bool withEditor(const std::function<void()>& open, const std::function<void()>& act) {
        bool opened = false;
        // Queued before open(), because a modal editor keeps open() from returning; the timer then
        // fires inside the editor's own event loop.
        later(0, [&] {
            if (!editor()->isVisible()) return;
            opened = true;
            act();
            // If act() left the editor open, it is closed here, otherwise open() would not return
            // and the test would hang.
            if (editor()->isVisible()) editor()->findChild<QPushButton*>("BBtnClose")->click();
        });
        open();
        // When no editor opened, the timer is still pending. It has to fire now, while the local
        // variables its lambda refers to still exist.
        QApplication::processEvents();
        return opened;
    }
    QString editorLabel(const char* name) { return editor()->findChild<QLabel*>(name)->text(); }
    void editorType(const char* text) {
        QLineEdit* e = editor()->findChild<QLineEdit*>("DataEdit1");
        e->selectAll();
        QTest::keyClicks(e, text);
    }
    void editorPress(const char* button) { editor()->findChild<QPushButton*>(button)->click(); }
    void openEditorOnRam(int column, int row) {
        if (!ramWindow()->isVisible()) action("Data1")->trigger();
        // Row 1 starts at 0800h and each row holds 16 bytes from column 1 on, so column 3 of row 2
        // is 0800h + 10h + 2 = 0812h.
        ramGrid()->setCurrentCell(column, row);
        QTest::keyClick(ramGrid(), Qt::Key_Return);
    }
};

TEST_F(ToolWindowsTest, TheViewMenuShowsEachWindowAndCloseAllFollows) {
    for (QWidget* w : {static_cast<QWidget*>(registers()), static_cast<QWidget*>(stackWindow()),
                       static_cast<QWidget*>(ramWindow())})
        EXPECT_FALSE(w->isVisible()) << w->objectName().toStdString();
    action("Registers1")->trigger();
    EXPECT_TRUE(registers()->isVisible());
    EXPECT_TRUE(enabled("CloseAll1"));
    action("Stack1")->trigger();
    action("Data1")->trigger();
    EXPECT_TRUE(stackWindow()->isVisible());
    EXPECT_TRUE(ramWindow()->isVisible());

    // Closing one of them leaves "close all" for the others; closing the last disables it.
    registers()->close();
    stackWindow()->close();
    EXPECT_TRUE(enabled("CloseAll1"));
    ramWindow()->close();
    EXPECT_FALSE(enabled("CloseAll1"));

    // All three windows are closed at this point, so each one has to be brought back.
    action("All1")->trigger();
    for (QWidget* w : {static_cast<QWidget*>(registers()), static_cast<QWidget*>(stackWindow()),
                       static_cast<QWidget*>(ramWindow())})
        EXPECT_TRUE(w->isVisible()) << w->objectName().toStdString();
    EXPECT_LT(stackWindow()->x(), registers()->x());  // the stack window left of the registers
    EXPECT_EQ(stackWindow()->y(), registers()->y());
    action("CloseAll1")->trigger();
    EXPECT_FALSE(registers()->isVisible());
    EXPECT_FALSE(stackWindow()->isVisible());
    EXPECT_FALSE(ramWindow()->isVisible());
    EXPECT_FALSE(enabled("CloseAll1"));
}

TEST_F(ToolWindowsTest, TheRegistersWindowShowsTheModelWhenShown) {
    // The model is filled before the window is shown, so the texts checked below must be read from
    // it on showing.
    state().RegA = 0x3E;
    state().RegL = 0xA0;
    state().RegF = 0xD7;
    state().RegPC = 0x0805;
    state().RegSP = 0x0B00;
    showRegisters();
    EXPECT_EQ(edit("RAEdit")->text(), "3E");
    EXPECT_EQ(edit("RLEdit")->text(), "A0");
    EXPECT_EQ(edit("FLEdit1")->text(), "D7");
    // D7h is 1101 0111, shown one bit at a time from the highest down.
    EXPECT_EQ(edit("FLEdit2")->text(), "1  1  0   1   0  1  1  1");
    EXPECT_EQ(edit("PCEdit")->text(), "0805");
    EXPECT_EQ(edit("SPEdit")->text(), "0B00");
    // The same 198 x 311 that the layout tests pass to arrangeForms as the size of the registers
    // window.
    EXPECT_LE(registers()->width(), 198);
    EXPECT_LE(registers()->height(), 311);
}

TEST_F(ToolWindowsTest, TypedFlagsAreTakenOrSnapBack) {
    showRegisters();
    type("FLEdit1", "d7");
    EXPECT_EQ(state().RegF, 0xD7);
    EXPECT_EQ(edit("FLEdit2")->text(), "1  1  0   1   0  1  1  1");
    // In the 8080 flag byte bits 5 and 3 are always 0 and bit 1 is always 1. FFh breaks the first
    // rule and 00h the second, while D7h, with every real flag set, keeps both.
    for (const char* refused : {"FF", "00"}) {
        type("FLEdit1", refused);
        EXPECT_EQ(edit("FLEdit1")->text(), "D7") << refused;
        EXPECT_EQ(state().RegF, 0xD7);
    }
}

TEST_F(ToolWindowsTest, TypedPointersStayWithinTheMemoryModel) {
    showRegisters();
    type("PCEdit", "0BB0");  // SP is 0BB0h: no room
    EXPECT_EQ(edit("PCEdit")->text(), "0800");
    EXPECT_EQ(state().RegPC, 0x0800);
    // The highest PC that fits, one below SP.
    type("PCEdit", "0BAF");
    EXPECT_EQ(state().RegPC, 0x0BAF);
    EXPECT_EQ(cell(kColPC, gridRow(0x0BAF)), "PC>");
    // Row 1 is 0800h, where the marker stood before; it must be cleared there, not just drawn on
    // the new row.
    EXPECT_EQ(cell(kColPC, 1), "");

    type("PCEdit", "0900");
    // SP must stay above PC and not pass 0BB0h: 0900h equals PC, and 0BB1h is one beyond the top.
    for (const char* refused : {"0900", "0BB1"}) {
        type("SPEdit", refused);
        EXPECT_EQ(edit("SPEdit")->text(), "0BB0") << refused;
    }
    type("SPEdit", "0901");
    EXPECT_EQ(state().RegSP, 0x0901);
    // Stack rows run downwards from 0BB0h in row 0, so the row is the distance from the top: 0BB0h
    // - 0901h = 687.
    EXPECT_EQ(stackWindow()->cells().markerRow(), 0x0BB0 - 0x0901);
    EXPECT_EQ(cell(kColMnemonic, gridRow(0x0901)), kStack);
}

TEST_F(ToolWindowsTest, RefusedKeysInsertNothingInAnyEdit) {
    showRegisters();
    for (const char* name : kRegisterEdits) {
        SCOPED_TRACE(name);
        QLineEdit* e = edit(name);
        const QString before = e->text();
        e->setFocus();
        // Moves the cursor to the end and drops any selection, so that no selected text is there
        // for a key to replace.
        e->end(false);
        for (auto key : {Qt::Key_G, Qt::Key_Return, Qt::Key_Z}) QTest::keyClick(e, key);
        QTest::keyClick(e, Qt::Key_V, Qt::ControlModifier);
        EXPECT_EQ(e->text(), before);
    }
}

TEST_F(ToolWindowsTest, SpinButtonsStepAndStopAtTheLimits) {
    showRegisters();
    state().RegF = 0xD7;
    state().RegA = 0xFF;
    // The registers were set directly in the model; this brings the edits into line with it before
    // the first step.
    registers()->ReWriteForm();
    // D7h is the highest valid flag byte and 02h the lowest, so stepping up wraps to 02h and
    // stepping down from there returns to D7h.
    spin("FlSBttn")->upButton()->click();
    EXPECT_EQ(state().RegF, 0x02);
    EXPECT_EQ(edit("FLEdit1")->text(), "02");
    spin("FlSBttn")->downButton()->click();
    EXPECT_EQ(state().RegF, 0xD7);
    // A byte register wraps from FFh to 00h, unlike PC and SP, which stop at their limits.
    spin("RASBttn")->upButton()->click();
    EXPECT_EQ(state().RegA, 0x00);
    EXPECT_EQ(edit("RAEdit")->text(), "00");

    spin("PCSBttn")->downButton()->click();  // PC 0800h: the bottom
    spin("SPSBttn")->upButton()->click();    // SP 0BB0h: the top
    EXPECT_EQ(state().RegPC, 0x0800);
    EXPECT_EQ(state().RegSP, 0x0BB0);
    spin("PCSBttn")->upButton()->click();
    EXPECT_EQ(edit("PCEdit")->text(), "0801");
    EXPECT_EQ(cell(kColPC, gridRow(0x0801)), "PC>");
    spin("SPSBttn")->downButton()->click();
    EXPECT_EQ(edit("SPEdit")->text(), "0BAF");
    EXPECT_EQ(stackWindow()->cells().markerRow(), 1);
    EXPECT_EQ(cell(kColMnemonic, gridRow(0x0BAF)), kStack);
}

TEST_F(ToolWindowsTest, TheMemBoxFollowsHAndL) {
    showRegisters();
    // The last cell is 0BB0h, the address that H and L are set to next.
    writeRam(state(), window(), kLastOffset, 0x5A);
    type("RHEdit", "0B");
    type("RLEdit", "B0");
    EXPECT_EQ(edit("MemEdit")->text(), "5A");
    EXPECT_EQ(hint(edit("MemEdit")), "90 = 01011010");
    // 0BB1h is one past the last cell, and 07FFh further down is one before the first; both leave
    // the box empty.
    type("RLEdit", "B1");
    EXPECT_EQ(edit("MemEdit")->text(), "");
    EXPECT_EQ(hint(edit("MemEdit")), "Нет данных");
    type("RHEdit", "07");
    type("RLEdit", "FF");
    EXPECT_EQ(edit("MemEdit")->text(), "");
}

// The middles of the words drawn in `band` of `picture`, left to right: runs of columns with
// ink (`isInk`) that stand more than two pixels apart.
std::vector<int> wordMiddles(const QImage& picture, const QRect& band,
                             const std::function<bool(QRgb)>& isInk) {
    std::vector<int> middles;
    int first = -1, last = -1;
    for (int x = band.left(); x <= band.right(); ++x) {
        bool ink = false;
        for (int y = band.top(); y <= band.bottom() && !ink; ++y) ink = isInk(picture.pixel(x, y));
        if (!ink) continue;
        if (first >= 0 && x - last > 3) {
            middles.push_back((first + last) / 2);
            first = -1;
        }
        if (first < 0) first = x;
        last = x;
    }
    if (first >= 0) middles.push_back((first + last) / 2);
    return middles;
}

// The flag letters over the bit string and the bit numbers under it, as the window draws them:
// each word's middle over the middle of its bit's digit.
TEST_F(ToolWindowsTest, EachFlagLetterAndBitNumberStandsOverItsBit) {
    state().RegF = 0xD7;  // the bit string "1  1  0   1   0  1  1  1"
    showRegisters();
    QApplication::processEvents();
    QWidget* group = registers()->findChild<QWidget*>("GroupRgFl");
    const QImage picture = group->grab().toImage();
    const QRect bits = edit("FLEdit2")->geometry();
    const QRect flag = edit("FLEdit1")->geometry();
    const auto dark = [](QRgb p) { return qGray(p) < 128; };
    const auto blue = [](QRgb p) { return qBlue(p) - qMax(qRed(p), qGreen(p)) > 60; };
    const std::vector<int> digits =
        wordMiddles(picture, bits.adjusted(3, 3, -3, -3), dark);
    ASSERT_EQ(digits.size(), 8u);
    const QRect above(bits.left(), flag.bottom() + 1, bits.width(), bits.top() - flag.bottom() - 1);
    const QRect below(bits.left(), bits.bottom() + 1, bits.width(),
                      group->height() - bits.bottom() - 1);
    for (const auto& [name, band] : {std::pair{"letters", above}, std::pair{"numbers", below}}) {
        SCOPED_TRACE(name);
        const std::vector<int> words = wordMiddles(picture, band, blue);
        ASSERT_EQ(words.size(), 8u);
        for (std::size_t bit = 0; bit < 8; ++bit)
            EXPECT_NEAR(words[bit], digits[bit], 2) << "bit " << 7 - bit;
    }
}

TEST_F(ToolWindowsTest, HintsAreComputedFromTheModel) {
    showRegisters();
    // The edit is not refreshed after this, so a hint of 62 can only come from the model, not from
    // the text on show.
    state().RegA = 0x3E;
    EXPECT_EQ(hint(edit("RAEdit")), "62 = 00111110");
    EXPECT_EQ(hint(edit("PCEdit")), "2048 = 00001000.00000000");
    EXPECT_EQ(hint(edit("FLEdit1")), "2 = 00000010");
}

// The controls whose hint is not computed keep their own, however often it is asked for.
TEST_F(ToolWindowsTest, ControlsWithAFixedHintKeepIt) {
    showRegisters();
    struct Fixed {
        QWidget* control;
        const char* hint;
    };
    std::vector<Fixed> fixed = {{edit("FLEdit2"), "Регистр флагов"}};
    for (SpinButton* s : registers()->findChildren<SpinButton*>()) fixed.push_back({s, "+1 / -1"});
    ASSERT_EQ(fixed.size(), 11u);
    for (const Fixed& f : fixed) {
        SCOPED_TRACE(f.control->objectName().toStdString());
        EXPECT_EQ(hint(f.control), f.hint);
        EXPECT_EQ(hint(f.control), f.hint);
    }
}

TEST_F(ToolWindowsTest, LeavingAnEditDropsIncompleteInput) {
    showRegisters();
    state().RegA = 0x3E;
    registers()->ReWriteForm();
    // One digit is not a full byte: the text stays while the edit has the focus, but the register
    // keeps 3Eh.
    type("RAEdit", "7");
    EXPECT_EQ(edit("RAEdit")->text(), "7");
    EXPECT_EQ(state().RegA, 0x3E);
    // Losing the focus is what puts the model's value back into the edit.
    edit("RBEdit")->setFocus();
    EXPECT_EQ(edit("RAEdit")->text(), "3E");
}

TEST_F(ToolWindowsTest, ATypedPCReannotatesTheMnemonicsFromPCToSP) {
    showRegisters();
    // MVI A,05h at 0803h; the rows above keep what they show.
    writeRam(state(), window(), ramIndex(0x0800), 0x76);
    writeRam(state(), window(), ramIndex(0x0803), 0x3E);
    writeRam(state(), window(), ramIndex(0x0804), 0x05);
    // With SP already at 0810h, the rows from 0803h to 080Fh are left for the PC's entry to
    // annotate.
    type("SPEdit", "0810");
    type("PCEdit", "0803");
    EXPECT_EQ(cell(kColPC, gridRow(0x0803)), "PC>");
    EXPECT_EQ(cell(kColMnemonic, gridRow(0x0800)), "NOP");  // above the PC: untouched
    EXPECT_EQ(cell(kColMnemonic, gridRow(0x0803)).rfind("MVI", 0), 0u)
        << cell(kColMnemonic, gridRow(0x0803));
    // MVI takes two bytes, so 05h is labelled as its second byte and not decoded as an
    // instruction.
    EXPECT_EQ(cell(kColMnemonic, gridRow(0x0804)), "2-ой байт команды");
    EXPECT_EQ(cell(kColMnemonic, gridRow(0x080F)), "NOP");
    // ASSERT stops at the first wrong row; with EXPECT one mistake could be reported for all 929
    // addresses.
    for (std::uint16_t a = 0x0810; a <= 0x0BB0; ++a)
        ASSERT_EQ(cell(kColMnemonic, gridRow(a)), kStack) << a;
    // The bus lamps show the fetch of the new PC's byte.
    EXPECT_TRUE(state().CtrlBus.MemR);
}

TEST_F(ToolWindowsTest, AStepMovesTheStackMarkerAndTheRegisters) {
    showRegisters();
    writeRam(state(), window(), 0, 0xC5);  // PUSH B
    state().RegB = 0x12;
    state().RegC = 0x34;
    click("SBttnStep");
    waitForRunEnd();
    // PUSH stores the high register first: B goes to 0BAFh and C to 0BAEh, where SP ends. In the
    // stack grid these are rows 1 and 2.
    EXPECT_EQ(state().RegSP, 0x0BAE);
    EXPECT_EQ(edit("SPEdit")->text(), "0BAE");
    EXPECT_EQ(edit("PCEdit")->text(), "0801");
    EXPECT_EQ(stackWindow()->cells().markerRow(), 2);
    EXPECT_EQ(gridText(stackGrid(), 1, 2), kSPMarker);
    EXPECT_EQ(gridText(stackGrid(), 2, 1), "12");
    EXPECT_EQ(gridText(stackGrid(), 2, 2), "34");
    EXPECT_EQ(stackGrid()->currentRow(), 2);
    // Offset 3AFh is row 3Ah + 1 = 59 and column Fh + 1 = 16.
    EXPECT_EQ(gridText(ramGrid(), 16, 59), "12");  // 0BAFh
    for (std::uint16_t a : {0x0BAE, 0x0BAF, 0x0BB0})
        EXPECT_EQ(cell(kColMnemonic, gridRow(a)), kStack);
}

TEST_F(ToolWindowsTest, AFreeRunLeavesTheWindowShowingTheModel) {
    showRegisters();
    // MVI A,05h; PUSH PSW; INR A; HLT
    int offset = 0;
    for (std::uint8_t b : {0x3E, 0x05, 0xF5, 0x3C, 0x76}) writeRam(state(), window(), offset++, b);
    click("SBttnRun");
    waitForRunEnd();
    // The texts of a free run reach the edits with the next frame.
    EXPECT_TRUE(QTest::qWaitFor([&] { return edit("RAEdit")->text() == "06"; }, 2000));
    EXPECT_EQ(edit("PCEdit")->text().toStdString(), wordToHex(state().RegPC));
    EXPECT_EQ(edit("SPEdit")->text(), "0BAE");
    EXPECT_EQ(edit("FLEdit1")->text().toStdString(), ByteToHex(state().RegF));
    EXPECT_EQ(stackWindow()->cells().markerRow(), 2);
    // PUSH PSW saved A before INR raised it, so the stack holds 05h while the register shows 06h.
    EXPECT_EQ(gridText(stackGrid(), 2, 1), "05");
}

TEST_F(ToolWindowsTest, TheStackMarkerCannotBeMovedByHand) {
    action("Stack1")->trigger();
    EXPECT_EQ(gridText(stackGrid(), 1, 0), kSPMarker);
    EXPECT_EQ(cell(kColMnemonic, 945), kStack);
    // A click in the value column may select any row; only the marker column sends the selection
    // back.
    clickCell(stackGrid(), 2, 5);
    EXPECT_EQ(stackGrid()->currentRow(), 5);
    clickCell(stackGrid(), 1, 4);  // a marker-column cell: back to the SP row's value cell
    EXPECT_EQ(stackGrid()->currentRow(), 0);
    EXPECT_EQ(stackGrid()->currentColumn(), 2);
    // The editor must stay closed, so the action is empty and the result is expected to be false.
    EXPECT_FALSE(withEditor([&] { clickCell(stackGrid(), 1, 3, true); }, [] {}));
    EXPECT_EQ(stackGrid()->currentRow(), 0);
}

TEST_F(ToolWindowsTest, TheStackWindowOpensTheEditorOnItsRow) {
    action("Stack1")->trigger();
    QString address;
    EXPECT_TRUE(withEditor([&] { clickCell(stackGrid(), 2, 3, true); },
                           [&] { address = editorLabel("L2"); }));
    // Row 3 lies three below the top: 0BB0h - 3 = 0BADh.
    EXPECT_EQ(address, "0BAD");
    // Set from code instead of by a click, a marker-column cell keeps its row, and Return opens
    // the editor on 0BB0h - 6 = 0BAAh.
    stackGrid()->setCurrentCell(0 + 1, 6);
    EXPECT_TRUE(withEditor([&] { QTest::keyClick(stackGrid(), Qt::Key_Return); },
                           [&] { address = editorLabel("L2"); }));
    EXPECT_EQ(address, "0BAA");
}

// An item view moves its current cell to the next cell whose text begins with a typed
// character; a typed character moves nothing in the stand's grids, and Enter then opens the
// editor on the cell the user chose.
TEST_F(ToolWindowsTest, TypedCharactersMoveNothingInTheStackAndRamGrids) {
    state().Ram.write(ramIndex(0x0840), 0x7F);  // a cell whose text begins with 7
    window().ShowMemCell(ramIndex(0x0840));
    struct Case {
        const char* name;
        std::function<RamGridView*()> grid;
        int column, row;
        const char* address;  // where Enter opens the editor
    };
    const Case cases[] = {
        {"Stack1", [&] { return stackGrid(); }, 2, 0, "0BB0"},
        {"Data1", [&] { return ramGrid(); }, 1, 1, "0800"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        action(c.name)->trigger();  // the window's menu item has the grid's name
        RamGridView* grid = c.grid();
        clickCell(grid, c.column, c.row);
        QApplication::processEvents();
        QTest::keyClick(grid, '7');
        QTest::keyClick(grid, 'f');
        QApplication::processEvents();
        EXPECT_EQ(grid->currentRow(), c.row);
        EXPECT_EQ(grid->currentColumn(), c.column);
        QString address;
        EXPECT_TRUE(withEditor([&] { QTest::keyClick(grid, Qt::Key_Return); },
                               [&] { address = editorLabel("L2"); }));
        EXPECT_EQ(address, c.address);
    }
}

TEST_F(ToolWindowsTest, TheRamWindowsEmptyCellsOpenNothing) {
    action("Data1")->trigger();
    // Row 60 begins at 0BB0h, the last cell, so only its column 1 holds a byte; the selection
    // falls back there from column 5.
    EXPECT_FALSE(withEditor([&] { openEditorOnRam(5, 60); }, [] {}));
    EXPECT_EQ(ramGrid()->currentRow(), 60);
    EXPECT_EQ(ramGrid()->currentColumn(), 1);
    QString address;
    EXPECT_TRUE(withEditor([&] { openEditorOnRam(3, 2); }, [&] { address = editorLabel("L2"); }));
    EXPECT_EQ(address, "0812");
}

TEST_F(ToolWindowsTest, TheRamWindowShowsSixteenWholeCellsARowAtItsArrangedSize) {
    // Every byte value in the grid, so that the widest of them is among the cells.
    for (int offset = 0; offset < 256; ++offset) {
        state().Ram.write(offset, static_cast<std::uint8_t>(offset));
        window().ShowMemCell(offset);
    }
    action("All1")->trigger();
    RamGridView* grid = ramGrid();
    // Framed and arranged: as wide as the registers and the stack window together.
    ASSERT_TRUE(eventually([&] {
        const QRect ram = ramWindow()->frameGeometry();
        return ram != ramWindow()->geometry() &&
               ram.width() == registers()->frameGeometry().width() + 126;
    }));
    QApplication::processEvents();
    const QFontMetrics metrics = grid->fontMetrics();
    EXPECT_LE(grid->columnViewportPosition(16) + grid->columnWidth(16), grid->viewport()->width());
    EXPECT_EQ(grid->horizontalScrollBar()->maximum(), 0);
    EXPECT_GE(grid->columnWidth(0), grid->horizontalHeader()->sectionSizeHint(0));  // "Адрес"
    // Cells draw their text 2 pixels in and end in a grid line.
    for (int row = 1; row <= 16; ++row)
        for (int column = 0; column <= 16; ++column) {
            const QString text = QString::fromStdString(gridText(grid, column, row));
            EXPECT_GE(grid->columnWidth(column), metrics.horizontalAdvance(text) + 3)
                << text.toStdString() << " in column " << column;
        }
}

TEST_F(ToolWindowsTest, TheEditorWritesACellIntoEveryGrid) {
    action("Data1")->trigger();
    action("Stack1")->trigger();
    // Set beforehand so that the later check proves the write itself cleared it.
    state().ProgSaved = true;
    QString address, value;
    EXPECT_TRUE(withEditor([&] { openEditorOnRam(1, 60); },
                           [&] {
                               editorType("5a");
                               QTest::keyClick(editor()->findChild<QLineEdit*>("DataEdit1"),
                                               Qt::Key_Return);
                               address = editorLabel("L2");
                               value = editorLabel("L4");
                           }));
    EXPECT_EQ(ramAt(0x0BB0), 0x5A);
    EXPECT_EQ(address, "0BB0");  // the last cell: it stays there
    EXPECT_EQ(value, "5A");
    EXPECT_FALSE(state().ProgSaved);
    // One cell, three places: row 60 of the RAM grid, row 0 of the stack grid and row 945 of the
    // program grid, which is 3B0h + 1.
    EXPECT_EQ(gridText(ramGrid(), 1, 60), "5A");
    EXPECT_EQ(gridText(stackGrid(), 2, 0), "5A");
    EXPECT_EQ(cell(kColCode, 945), "5A");
}

TEST_F(ToolWindowsTest, TheEditorWalksAndKeepsTheLastValidValue) {
    writeRam(state(), window(), ramIndex(0x0800), 0x44);
    QString address;
    EXPECT_TRUE(withEditor([&] { openEditorOnRam(1, 1); },
                           [&] {
                               editorPress("BBtnBack");  // 0800h: the first cell
                               EXPECT_EQ(editorLabel("L2"), "0800");
                               // A single digit is no valid byte, so Return writes the last valid
                               // value, 44h, and moves on to 0801h.
                               editorType("7");
                               QTest::keyClick(editor()->findChild<QLineEdit*>("DataEdit1"),
                                               Qt::Key_Return);
                               address = editorLabel("L2");
                               editorPress("BBtnBack");
                               auto* spin = editor()->findChild<SpinButton*>("SpinButton1");
                               // Back on 0800h, the button raises 44h to 45h and the arrow key
                               // raises that to 46h; BBtnSave then stores it.
                               spin->upButton()->click();
                               QTest::keyClick(spin, Qt::Key_Up);  // with the focus: arrow keys
                               editorPress("BBtnSave");
                           }));
    EXPECT_EQ(address, "0801");
    EXPECT_EQ(ramAt(0x0800), 0x46);  // "7" wrote 44h again, the spin made it 46h
}

TEST_F(ToolWindowsTest, WithoutAProgramTheEditorOnlyWalks) {
    state().ProgSaved = true;
    action("Close1")->trigger();
    // An empty file name is the state without a program that the rest of the test depends on.
    ASSERT_TRUE(state().FileName.empty());
    QString address;
    // Starts as true, so the false expected below has to come from the editor's button.
    bool saveEnabled = true;
    EXPECT_TRUE(withEditor(
        [&] { openEditorOnRam(1, 1); },
        [&] {
            saveEnabled = editor()->findChild<QPushButton*>("BBtnSave")->isEnabled();
            editorType("99");
            QTest::keyClick(editor()->findChild<QLineEdit*>("DataEdit1"), Qt::Key_Return);
            // The address ends at 0801h after Return and one step forward, so Return neither wrote
            // 99h nor moved on.
            editorPress("BBtnForward");
            address = editorLabel("L2");
        }));
    EXPECT_FALSE(saveEnabled);
    EXPECT_EQ(ramAt(0x0800), 0x00);
    EXPECT_EQ(address, "0801");
}

TEST_F(ToolWindowsTest, WritingAndClosingReannotatesFromThePC) {
    showRegisters();
    // H and L point at 0800h, the cell about to be edited, so the memory box has to follow the
    // write.
    type("RHEdit", "08");
    type("RLEdit", "00");
    EXPECT_EQ(cell(kColMnemonic, 1), "NOP");
    QString memBox;
    EXPECT_TRUE(withEditor([&] { openEditorOnRam(1, 1); },
                           [&] {
                               editorType("3E");
                               editorPress("BBtnSave");
                               // Read while the editor is still open: the box must change with the
                               // write, without waiting for the editor to close.
                               memBox = edit("MemEdit")->text();
                           }));
    EXPECT_EQ(memBox, "3E");  // the cell at H.L
    EXPECT_EQ(cell(kColPC, 1), "PC>");
    EXPECT_EQ(cell(kColMnemonic, 1).rfind("MVI", 0), 0u) << cell(kColMnemonic, 1);
    // The zero byte at 0801h read as NOP on its own, but after 3Eh it becomes the operand of MVI.
    EXPECT_EQ(cell(kColMnemonic, 2), "2-ой байт команды");
    EXPECT_EQ(grid()->currentRow(), 1);
}

}  // namespace
}  // namespace standsim::testing
