// The main window after start-up, its menu and tool bar, typing into the grid, the grid's
// clicks and commands, the editor's templates and the error pane's following of a message.

#include "window_fixture.h"

#include "error_pane.h"
#include "program_editor.h"
#include "splash.h"

#include <QLabel>
#include <QListWidget>
#include <QMenu>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QScreen>
#include <QSignalSpy>
#include <QTextBlock>

#include <QContextMenuEvent>

namespace standsim::testing {
namespace {

using MainWindowTest = WindowTest;

TEST_F(MainWindowTest, StartsMaximizedWithAnEmptyProgram) {
    EXPECT_EQ(QApplication::applicationDisplayName(), "Trainset");
    EXPECT_EQ(window().objectName(), "LForm1");
    EXPECT_EQ(window().windowTitle(), "Модель лабораторного стенда УМПК-80");
    // Maximized with a single border: fixed to the screen's work area by its frame.
    EXPECT_TRUE(eventually(
        [&] { return window().frameGeometry() == window().screen()->availableGeometry(); }));

    // Row 0 holds the headings and rows 1 to 945 the RAM cells 0800h to 0BB0h, so a cell's row is
    // its address - 0800h + 1: 0BB0h gives 3B0h + 1 = 945.
    EXPECT_EQ(window().grid().RowCount(), 946);
    EXPECT_EQ(cell(kColPC, 1), "PC>");
    EXPECT_EQ(cell(kColAddress, 945), "  0BB0");
    EXPECT_EQ(cell(kColCode, 1), "00");
    EXPECT_EQ(cell(kColMnemonic, 1), "NOP");
    // RAM is zero here too, but the cell SP points at carries the stack label instead of a decoded
    // NOP.
    EXPECT_EQ(cell(kColMnemonic, 945), "Стек");
    EXPECT_EQ(grid()->currentIndex().row(), 1);
    EXPECT_TRUE(widget("RchEdtError")->isHidden());
    EXPECT_TRUE(widget("ScrllBox1")->isVisible());

    EXPECT_EQ(state().FileName, "No Name");
    EXPECT_TRUE(state().ProgSaved);
    EXPECT_EQ(state().RegPC, 0x0800);
    EXPECT_EQ(state().RegSP, 0x0BB0);
    // Bit 1 of the 8080 flag byte always reads as one, so cleared flags are 02h, not 00h.
    EXPECT_EQ(state().RegF, 0x02);

    EXPECT_EQ(window().statusPanel(0)->text(), " Нажмите  F1");
    EXPECT_EQ(window().statusPanel(1)->text(), "Имя файла :");
    EXPECT_EQ(window().statusPanel(2)->text(), " No Name");

    // The program commands are usable, the run's own are not.
    for (const char* on : {"Run2", "SBttnRun", "StepCom1", "SBttnStep", "MCycle", "SBttnMCycle",
                           "Save1", "Close1", "Asm1", "SBttnUnAsm", "Breakpoints1", "Decoder1",
                           "MesBox1", "Display1", "New1", "SBttnExit"})
        EXPECT_TRUE(enabled(on)) << on;
    for (const char* off : {"Stop1", "SBttnStop", "CloseAll1"}) EXPECT_FALSE(enabled(off)) << off;
    EXPECT_TRUE(action("Decoder1")->isChecked());
    EXPECT_FALSE(action("MesBox1")->isChecked());
    EXPECT_TRUE(action("Tools1")->isChecked());
}

// Does without the window fixture, because the callback has to be in place before start() creates
// the first window.
TEST(StartUpTest, SplashIsUpWhileTheWindowsAreCreatedAndGoneAfter) {
    TestServices services;
    StandApp stand{services.window()};
    bool upDuringCreation = false;
    QString splashText;
    stand.onWindowCreated([&](QWidget&) {
        for (QWidget* w : QApplication::topLevelWidgets())
            if (w->objectName() == "F1" && w->isVisible()) {
                // The splash must be disabled, so that it takes no input, and must stay above the
                // windows appearing behind it. The result is overwritten at each window created
                // while the splash is visible, so the last such window decides.
                upDuringCreation = !w->isEnabled() && (w->windowFlags() & Qt::WindowStaysOnTopHint);
                splashText = w->findChild<QLabel*>("Label1")->text();
                EXPECT_EQ(w->size(), QSize(361, 249));
            }
    });
    stand.start();
    EXPECT_TRUE(upDuringCreation);
    EXPECT_EQ(splashText, "Программная модель стенда УМПК-80");
    // topLevelWidgets() lists hidden widgets as well, so this passes only if the splash has been
    // destroyed; merely hiding it would fail.
    for (QWidget* w : QApplication::topLevelWidgets()) EXPECT_NE(w->objectName(), "F1");
    stand.mainWindow().hide();
}

// Builds the window directly, without StandApp's start-up, so no program has been opened yet. That
// is why Save1 and Run2 are disabled here but enabled in the start-up test above.
TEST(MenuTest, DesignStatesBeforeTheFirstProgram) {
    TestServices services;
    ModelState state;
    TLForm1 window{state, services.window()};

    struct Item {
        const char* name;
        const char* caption;
        const char* shortcut;
        bool enabled;
    };
    // A sample across the menus, with the captions' odd letters and blanks.
    for (const Item& i : {
             Item{"New1", "&Новый", "Alt+N", true},
             Item{"Save1", "&Сохранить", "Alt+S", false},
             Item{"SaveAsTxt1", "Сохранить как *.asm", "Ctrl+F2", false},
             Item{"Ports1", "&Порты ", "Ctrl+P", true},
             Item{"Display1", "Средства c&тенда", "Ctrl+I", false},
             Item{"Run2", "&Выполнить", "F9", false},
             Item{"StepCom1", "&Шаг комманды", "F7", false},
             Item{"Stop1", "&Останов программы", "Shift+Ctrl+C", false},
             Item{"CloseAll1", "&Закрыть все", "Ctrl+F4", false},
             Item{"CommandSystem1", "Система команд МП К580ВМ80", "Ctrl+F1", true},
             Item{"Reset1", "Сброс &процессора", "", true},
         }) {
        // Actions are looked up by object name, so renaming one breaks this test even if its
        // caption stays. The null check has to be an ASSERT because the lines after it dereference
        // the pointer.
        QAction* a = window.findChild<QAction*>(i.name);
        ASSERT_NE(a, nullptr) << i.name;
        EXPECT_EQ(a->text(), QString::fromUtf8(i.caption)) << i.name;
        // An empty string makes an empty key sequence, which equals the shortcut of an action that
        // has none; Reset1 is checked that way.
        EXPECT_EQ(a->shortcut(), QKeySequence(QString::fromLatin1(i.shortcut))) << i.name;
        EXPECT_EQ(a->isEnabled(), i.enabled) << i.name;
    }
    // The check mark and the enabled state are independent: decoding is already switched on while
    // its command can't be used yet.
    EXPECT_TRUE(window.findChild<QAction*>("Decoder1")->isChecked());
    EXPECT_FALSE(window.findChild<QAction*>("Decoder1")->isEnabled());

    // Separators stand where the stand has them: File has three, the top-level "Настройки" is
    // a command of its own.
    const QList<QAction*> file = window.findChild<QMenu*>("File1Menu")->actions();
    QStringList shape;
    // Writing each separator as "-" lets a single comparison check the commands, their order and
    // the places of the separators.
    for (QAction* a : file) shape << (a->isSeparator() ? "-" : a->objectName());
    EXPECT_EQ(shape, (QStringList{"New1", "Open1", "Reopen1", "-", "Save1", "SaveAsTxt1",
                                  "SaveAsCod1", "-", "Close1", "-", "Exit1"}));
    EXPECT_EQ(window.findChild<QAction*>("Options1")->menu(), nullptr);

    // The tool bar: fourteen buttons with their hints.
    EXPECT_EQ(window.findChildren<QToolButton*>(QRegularExpression("^SBttn")).size(), 14);
    EXPECT_EQ(window.findChild<QToolButton*>("SBttnView")->toolTip(), "Смотреть все (Ctrlt+L)");
    EXPECT_FALSE(window.findChild<QToolButton*>("SBttnRun")->isEnabled());
    EXPECT_FALSE(window.findChild<QToolButton*>("SBttnRun")->icon().isNull());
}

TEST_F(MainWindowTest, TypedBytesAreStoredWhenValid) {
    // Lower-case digits are accepted; the grid shows the stored byte in upper case.
    typeInto(1, "3e", Qt::Key_Down);  // leaving the row commits
    EXPECT_EQ(ramAt(0x0800), 0x3E);
    EXPECT_EQ(cell(kColCode, 1), "3E");
    EXPECT_FALSE(state().ProgSaved);
    // MVI takes two bytes, so its operand is read from 0801h, still 00, and row 2 is relabelled as
    // the second byte although nothing was typed there.
    EXPECT_EQ(cell(kColMnemonic, 1), "MVI  A, 00");  // decoded at once
    EXPECT_EQ(cell(kColMnemonic, 2), "2-ой байт команды");

    typeInto(2, "5");  // one digit: the old byte again
    EXPECT_EQ(cell(kColCode, 2), "00");
    typeInto(2, "g1");  // g is refused, 1 alone is no byte
    EXPECT_EQ(cell(kColCode, 2), "00");
    typeInto(2, "Fa");
    EXPECT_EQ(ramAt(0x0801), 0xFA);
    EXPECT_EQ(cell(kColCode, 2), "FA");
    EXPECT_EQ(cell(kColPC, 1), "PC>");

    // Only the byte column is edited by typing.
    grid()->setCurrentIndex(grid()->model()->index(3, kColMnemonic));
    QTest::keyClick(grid(), '1');
    EXPECT_EQ(cell(kColMnemonic, 3), "NOP");
}

TEST_F(MainWindowTest, GridViewHearsOfChangedCellsOncePerFrame) {
    // Without this wait, announcements still pending from start-up would reach the spy and spoil
    // the count of one below.
    QTest::qWait(50);  // the start-up's own changes are announced
    QSignalSpy changes(grid()->model(), &QAbstractItemModel::dataChanged);
    // Eleven rows change in one go without returning to the event loop, so the model has no chance
    // to announce any of them before the zero check.
    for (int row = 10; row <= 20; ++row) toggleBreakpoint(window().grid(), row);
    EXPECT_EQ(changes.count(), 0);  // not yet: once a frame
    ASSERT_TRUE(changes.wait(1000));
    EXPECT_EQ(changes.count(), 1);
    // The arguments of dataChanged are the top left and bottom right index of the changed area.
    const auto topLeft = changes.front().at(0).toModelIndex();
    const auto bottomRight = changes.front().at(1).toModelIndex();
    // The announced area may be larger than the change but has to cover rows 10 to 20, hence the
    // inequalities. The column must match exactly.
    EXPECT_LE(topLeft.row(), 10);
    EXPECT_GE(bottomRight.row(), 20);
    EXPECT_EQ(topLeft.column(), kColBreakpoint);
    EXPECT_EQ(grid()->model()->index(15, kColBreakpoint).data().toString(), "STOP");
}

TEST_F(MainWindowTest, GridClicksToggleBreakpointsAndSetThePc) {
    // visualRect() answers in viewport coordinates, so the click is sent to the viewport and not
    // to the grid widget itself.
    auto release = [&](int column, int row, Qt::MouseButton b = Qt::LeftButton) {
        const QRect r = grid()->visualRect(grid()->model()->index(row, column));
        QTest::mouseClick(grid()->viewport(), b, {}, r.center());
    };
    release(kColBreakpoint, 4);
    EXPECT_EQ(cell(kColBreakpoint, 4), "STOP");
    release(kColBreakpoint, 4, Qt::RightButton);  // only the left button toggles
    EXPECT_EQ(cell(kColBreakpoint, 4), "STOP");
    release(kColBreakpoint, 4);
    EXPECT_EQ(cell(kColBreakpoint, 4), "");

    // "&Точка останова" works on the row clicked last.
    release(kColMnemonic, 6);
    // The command takes its row from the current cell, whatever its column, and then moves the
    // current cell to the byte column.
    action("Breakpoints1")->trigger();
    EXPECT_EQ(cell(kColBreakpoint, 6), "STOP");
    EXPECT_EQ(grid()->currentIndex().column(), kColCode);

    // A first click on the address cell leaves PC alone; the second on the same cell sets it. Row
    // 6 stands for 0800h + 6 - 1 = 0805h, and the marker moves there from row 1.
    release(kColAddress, 6);
    EXPECT_EQ(state().RegPC, 0x0800);
    release(kColAddress, 6);
    EXPECT_EQ(state().RegPC, 0x0805);
    EXPECT_EQ(cell(kColPC, 6), "PC>");
    EXPECT_EQ(cell(kColPC, 1), "");

    release(kColMnemonic, 20);
    release(kColPC, 20);  // the marker column brings the PC row back
    EXPECT_EQ(grid()->currentIndex().row(), 6);

    action("Deleteall1")->trigger();
    EXPECT_EQ(cell(kColBreakpoint, 6), "");
}

TEST_F(MainWindowTest, GridPopupOffersInsertAndDeleteOnlyBelowSp) {
    state().RegSP = 0x0900;
    struct Case {
        std::uint16_t address;
        bool offered;
    };
    // The limit is exclusive: with SP at 0900h, 08FFh is the last address where a byte can be
    // inserted or deleted, and the cell at SP itself already counts as stack.
    for (const Case& c : {Case{0x0800, true}, Case{0x08FF, true}, Case{0x0900, false}}) {
        grid()->setCurrentIndex(grid()->model()->index(gridRow(c.address), kColCode));
        // Each flag starts as the opposite of what is expected, so the checks fail if no popup
        // appears instead of passing on untouched values.
        bool paste = !c.offered, del = !c.offered, clear = false, looked = false;
        // Scheduled before the event is sent, so the look at the popup happens whether opening the
        // menu blocks in its own event loop or returns at once. Closing the popup lets the test go
        // on.
        later(20, [&] {
            looked = true;
            if (QWidget* popup = QApplication::activePopupWidget()) {
                paste = action("SGPaste")->isEnabled();
                del = action("SGDel")->isEnabled();
                clear = action("DelAll")->isEnabled();
                popup->close();
            }
        });
        const QPoint at(10, 10);
        // The point is the same in every case; what the menu offers follows the current cell set
        // above, not the cell under the mouse.
        QContextMenuEvent menu(QContextMenuEvent::Mouse, at, grid()->viewport()->mapToGlobal(at));
        QApplication::sendEvent(grid()->viewport(), &menu);
        ASSERT_TRUE(eventually([&] { return looked; }));  // the menu stays open meanwhile
        EXPECT_EQ(paste, c.offered) << std::hex << c.address;
        EXPECT_EQ(del, c.offered) << std::hex << c.address;
        EXPECT_TRUE(clear);
    }
}

TEST_F(MainWindowTest, InsertAndDeleteByteCheckTheirRowAtEveryUse) {
    typeBytes(0x0800, {"11", "22"});
    grid()->setFocus();
    grid()->setCurrentIndex(grid()->model()->index(1, kColCode));
    // Insert puts 00 at the current cell and moves the bytes behind it up by one: 11 22 becomes 00
    // 11 22. The delete below pulls them back.
    QTest::keyClick(grid(), Qt::Key_Insert, Qt::ControlModifier);
    EXPECT_EQ(ramAt(0x0800), 0x00);
    EXPECT_EQ(ramAt(0x0801), 0x11);
    EXPECT_EQ(ramAt(0x0802), 0x22);
    QTest::keyClick(grid(), Qt::Key_Delete, Qt::ControlModifier);
    EXPECT_EQ(ramAt(0x0800), 0x11);

    // Set by hand because the edits above changed the program; only then does the last check show
    // that refused commands leave the flag alone.
    state().ProgSaved = true;
    state().RegSP = 0x0900;  // the row of 0900h now lies in the stack
    grid()->setCurrentIndex(grid()->model()->index(gridRow(0x0900), kColCode));
    // Written straight to RAM as a marker: an insert would replace 77h with 00 and a delete would
    // pull the next byte over it.
    state().Ram.write(ramIndex(0x0900), 0x77);
    // Triggered without opening the popup, so the commands have to check the row against SP
    // themselves and can't rely on greyed menu items.
    action("SGPaste")->trigger();
    action("SGDel")->trigger();
    EXPECT_EQ(ramAt(0x0900), 0x77);
    EXPECT_TRUE(state().ProgSaved);
}

TEST_F(MainWindowTest, ClearingRamMarksTheProgramChanged) {
    typeBytes(0x0800, {"76"});
    // Typing the byte changed the program, so the flag is set again to make the final check depend
    // on the clearing alone.
    state().ProgSaved = true;
    action("DelAll")->trigger();
    EXPECT_EQ(ramAt(0x0800), 0x00);
    EXPECT_EQ(cell(kColMnemonic, 1), "NOP");
    EXPECT_FALSE(state().ProgSaved);
}

TEST_F(MainWindowTest, DecodingSwitchEmptiesAndRefillsTheMnemonicColumn) {
    typeBytes(0x0800, {"76"});
    action("Decoder1")->trigger();
    EXPECT_FALSE(action("Decoder1")->isChecked());
    EXPECT_EQ(cell(kColMnemonic, 1), "");
    // The stack label belongs to the decoded text, so it goes and comes back with the mnemonics.
    EXPECT_EQ(cell(kColMnemonic, 945), "");
    action("Decoder1")->trigger();
    EXPECT_EQ(cell(kColMnemonic, 1), "HLT");
    EXPECT_EQ(cell(kColMnemonic, 945), "Стек");
}

TEST_F(MainWindowTest, EditorLineShowsInTheStatusBarAndTemplatesInsertALine) {
    auto* editor = window().findChild<QPlainTextEdit*>("RchEdtMnemo");
    editor->setFocus();
    state().ProgSaved = true;
    QTest::keyClicks(editor, "nop");
    QTest::keyClick(editor, Qt::Key_Return);
    QTest::keyClicks(editor, "hlt");
    // The status bar counts lines from 1, while the editor's block numbers start at 0.
    EXPECT_EQ(window().statusPanel(0)->text(), "  Строка: 2");
    EXPECT_FALSE(state().ProgSaved);

    auto* list = window().findChild<QListWidget*>("LstCom1");
    EXPECT_EQ(list->count(), 244);
    EXPECT_EQ(list->toolTip(), "Лист команд");
    state().ProgSaved = true;
    QTest::keyClick(editor, Qt::Key_J, Qt::ControlModifier);
    ASSERT_TRUE(list->isVisible());
    const auto found = list->findItems("mvi m, 00", Qt::MatchExactly);
    // One exact match is required because front() is used next; on an empty result it would be
    // undefined.
    ASSERT_EQ(found.size(), 1);
    list->setCurrentItem(found.front());
    QTest::keyClick(list, Qt::Key_Return);
    EXPECT_FALSE(list->isVisible());
    // The template becomes a line of its own before the caret's line, with a leading tab. The
    // caret stood at the end of "hlt", yet that line is neither split nor extended.
    EXPECT_EQ(editor->toPlainText(), "nop\n\tmvi m, 00\nhlt");
    EXPECT_FALSE(state().ProgSaved);

    QTest::keyClick(editor, Qt::Key_J, Qt::ControlModifier);
    QTest::keyClick(list, Qt::Key_Escape);  // Esc only hides the list
    EXPECT_FALSE(list->isVisible());
    EXPECT_EQ(editor->toPlainText(), "nop\n\tmvi m, 00\nhlt");

    // Ctrl+Y removes the caret's line.
    QTextCursor caret = editor->textCursor();
    // Position 1 lies inside "nop", so the deletion takes the whole line with its line break, not
    // just the text after the caret.
    caret.setPosition(1);
    editor->setTextCursor(caret);
    QTest::keyClick(editor, Qt::Key_Y, Qt::ControlModifier);
    EXPECT_EQ(editor->toPlainText(), "\tmvi m, 00\nhlt");
}

// Enter in the template list inserts the item shown as current: the first one when the list has
// just opened, the one the arrows moved to, the one current when the list opens again.
TEST_F(MainWindowTest, EnterInsertsTheTemplateShownAsCurrent) {
    auto* editor = window().findChild<QPlainTextEdit*>("RchEdtMnemo");
    auto* list = window().findChild<QListWidget*>("LstCom1");
    editor->setFocus();
    struct Case {
        const char* how;
        int downs;         // arrow keys pressed in the list
        int expectedRow;   // the row of the item inserted
    };
    // The cases share one window and depend on their order: the third presses no arrow and still
    // expects row 2, because the list keeps the item the second case moved to.
    const Case cases[] = {{"just opened", 0, 0}, {"two down", 2, 2}, {"opened again", 0, 2}};
    QString expected;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.how);
        QTest::keyClick(editor, Qt::Key_J, Qt::ControlModifier);
        ASSERT_TRUE(list->isVisible());
        for (int i = 0; i < c.downs; ++i) QTest::keyClick(list, Qt::Key_Down);
        ASSERT_NE(list->currentItem(), nullptr);
        EXPECT_EQ(list->currentRow(), c.expectedRow);
        // Read before Enter is pressed, so the expected text comes from what the list showed and
        // not from the editor.
        const QString shown = list->currentItem()->text();
        QTest::keyClick(list, Qt::Key_Return);
        EXPECT_FALSE(list->isVisible());
        // Each template lands in front of the earlier ones, so the expected text grows at its
        // start.
        expected = QLatin1Char('\t') + shown + QLatin1Char('\n') + expected;
        EXPECT_EQ(editor->toPlainText(), expected);
        QTextCursor start = editor->textCursor();
        start.movePosition(QTextCursor::Start);
        editor->setTextCursor(start);  // the next one goes before this line
    }
}

TEST_F(MainWindowTest, ErrorLinesAreFollowedToTheirLineOrAddress) {
    auto* editor = window().findChild<QPlainTextEdit*>("RchEdtMnemo");
    QString text;
    for (int i = 1; i <= 15; ++i) text += QStringLiteral("\tnop ; %1\n").arg(i);
    editor->setPlainText(text);
    auto* pane = window().findChild<ErrorPane*>("RchEdtError");
    window().ShowErrorLine(std::string("Ошибка в строке 12: \"Лишний операнд.\""));
    window().ShowErrorLine(
        std::string("Ошибка по адресу 0A3F: \"Команда с таким машинным кодом "
                    "отсутствует.\""));
    window().ShowErrorLine(
        std::string("Ошибка в строке 5  \"Команда ссылается на "
                    "несуществующую метку.\""));
    EXPECT_TRUE(pane->isVisible());
    EXPECT_TRUE(action("MesBox1")->isChecked());
    EXPECT_EQ(pane->lineCount(), 3);

    auto pressLine = [&](int line) {
        // Lines are numbered from 0 here, in the order the messages were added. cursorRect() gives
        // viewport coordinates, which is why the click goes to the viewport.
        const QTextBlock block = pane->document()->findBlockByNumber(line);
        QRect r = pane->cursorRect(QTextCursor(block));
        QTest::mouseClick(pane->viewport(), Qt::LeftButton, {}, r.center());
    };
    pressLine(0);
    EXPECT_EQ(editor->textCursor().blockNumber(), 11);
    EXPECT_EQ(editor->textCursor().positionInBlock(), 0);
    EXPECT_EQ(window().statusPanel(0)->text(), "  Строка: 12");
    EXPECT_TRUE(editor->hasFocus());

    pressLine(1);
    // The address is read as hexadecimal: 0A3Fh - 0800h = 575, which is row 576.
    EXPECT_EQ(grid()->currentIndex().row(), gridRow(0x0A3F));
    EXPECT_TRUE(grid()->hasFocus());

    // Error 6 has no colon: nothing moves.
    grid()->setCurrentIndex(grid()->model()->index(3, kColCode));
    // Row 3 was made current first, so a jump or a leftover of the previous one at row 576 would
    // show.
    pressLine(2);
    EXPECT_EQ(grid()->currentIndex().row(), 3);

    // "Закрыть" hides the pane and unticks the menu item.
    pane->findChild<QAction*>("ErrClose")->trigger();
    EXPECT_TRUE(pane->isHidden());
    EXPECT_FALSE(action("MesBox1")->isChecked());
}

TEST_F(MainWindowTest, HelpCommandsAskForTheHelpFile) {
    action("HowtoUseHelp1")->trigger();
    click("SBttnHelp");
    action("CommandSystem1")->trigger();
    action("StandDescription1")->trigger();  // has no command
    // Four commands are triggered but three requests arrive, since StandDescription1 asks for
    // nothing.
    EXPECT_EQ(help.requested().size(), 3u);
    EXPECT_EQ(help.requested().front(), "Trainset.hlp");
}

// An open ports window doesn't count for "close all"; the command becomes usable with the
// registers window and is disabled again once it has run.
TEST_F(MainWindowTest, PortsAloneDoNotEnableCloseAll) {
    action("Ports1")->trigger();
    EXPECT_FALSE(action("CloseAll1")->isEnabled());
    action("Registers1")->trigger();
    EXPECT_TRUE(action("CloseAll1")->isEnabled());
    action("CloseAll1")->trigger();
    EXPECT_FALSE(action("CloseAll1")->isEnabled());
}

}  // namespace
}  // namespace standsim::testing
