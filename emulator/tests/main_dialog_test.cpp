// Dialog 100 offscreen over the real orbel.so: its controls and menu, the commands from buttons
// and menu items, a free run with the registers live, orbel's box during a run, the memory
// view's scrolling, the dump commands with dialog 700, help, the about box and the exit.

#include "dialog_fixture.h"
#include "odd_files.h"
#include "texts.h"

#include <QAction>
#include <QApplication>
#include <QDialog>
#include <QElapsedTimer>
#include <QGroupBox>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QPushButton>
#include <QScreen>
#include <QScrollBar>
#include <QSignalSpy>
#include <QTableWidget>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

#include <cerrno>
#include <chrono>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>

namespace emulator {
namespace {

using testing::Dialog;
using testing::text;
using testing::waitUntil;
using testing::whenShown;

TEST_F(Dialog, ControlsCarryTheirNumbersAndTexts) {
    EXPECT_EQ(dialog->objectName(), "100");
    EXPECT_EQ(dialog->windowTitle(), text(texts::kMainCaption));
    const std::pair<int, const char*> buttons[] = {{ids::kRun, texts::kButtonRun},
                                                   {ids::kStep, texts::kButtonStep},
                                                   {ids::kStop, texts::kButtonStop},
                                                   {ids::kReset, texts::kButtonReset}};
    for (const auto& [id, caption] : buttons) {
        // A missing button ends the test here, before the next line would dereference null; the id
        // names it in the output.
        ASSERT_NE(button(id), nullptr) << id;
        EXPECT_EQ(button(id)->text(), text(caption));
    }
    // The display before any instruction has run. The flags are not all zero: bit 1 of the 8080
    // flag byte is fixed at 1, hence 00000010.
    const std::pair<int, const char*> values[] = {
        {ids::kA, "00"},          {ids::kB, "00"},         {ids::kL, "00"},
        {ids::kPc, "0000"},       {ids::kSp, "0000"},      {ids::kFlags, "00000010"},
        {ids::kMemoryAtPc, "00"}, {ids::kMemoryAtSp, "00"}};
    for (const auto& [id, shown] : values) EXPECT_EQ(value(id), shown) << id;
    ASSERT_NE(dialog->findChild<QGroupBox*>(), nullptr);
    EXPECT_EQ(dialog->findChild<QGroupBox*>()->title(), text(texts::kGroupRegisters));

    QTableWidget* view = memoryView();
    ASSERT_NE(view, nullptr);
    EXPECT_EQ(view->rowCount(), 7);
    // One column for the offset and 16 for the bytes, so byte n of a row stands in column n + 1
    // and row 6 starts at 6 * 16 = 0060h.
    ASSERT_EQ(view->columnCount(), 17);
    EXPECT_EQ(view->horizontalHeaderItem(0)->text(), "Off");
    EXPECT_EQ(view->horizontalHeaderItem(16)->text(), "0F");
    EXPECT_EQ(view->columnWidth(0), 50);
    EXPECT_EQ(view->columnWidth(1), 30);
    EXPECT_FALSE(view->horizontalHeader()->sectionsClickable());
    EXPECT_EQ(view->item(6, 0)->text(), "0060");
    EXPECT_EQ(memoryScroll()->minimum(), 0);
    // 64 KB make 4096 rows of 16 bytes, and with 7 visible the last possible top row is 4089. The
    // thumb ends earlier, at 4089 - 7 + 1 = 4083; the rows beyond it are reached by line steps.
    EXPECT_EQ(memoryScroll()->maximum(), 4083);
    EXPECT_EQ(memoryScroll()->pageStep(), 7);
}

// The window manager puts the frame at the top left only when the size Qt had when it was moved
// there is still its size once shown; the title bar has minimize and close, and no maximize.
TEST_F(Dialog, OpensAtTheTopLeftWithItsFinalSizeAndNoMaximize) {
    MainDialog fresh(emulator, DialogServices{messages, files, fileStore, help, links},
                     testing::programPath());
    const QSize placed = fresh.size();
    fresh.show();
    EXPECT_EQ(fresh.size(), placed);
    // The offscreen platform frames a window with a margin of its own, as a window manager does.
    EXPECT_EQ(fresh.frameGeometry().topLeft(), fresh.screen()->availableGeometry().topLeft());
    EXPECT_NE(fresh.frameGeometry().topLeft(), fresh.geometry().topLeft());
    EXPECT_EQ(fresh.minimumSize(), fresh.maximumSize());
    const Qt::WindowFlags flags = fresh.windowFlags();
    EXPECT_TRUE(flags.testFlag(Qt::WindowMinimizeButtonHint));
    EXPECT_TRUE(flags.testFlag(Qt::WindowCloseButtonHint));
    EXPECT_FALSE(flags.testFlag(Qt::WindowMaximizeButtonHint));
}

TEST_F(Dialog, TheMenuHasTheItemsInOrder) {
    auto* bar = dialog->findChild<QMenuBar*>("200");
    ASSERT_NE(bar, nullptr);
    struct Item {
        const char* menu;
        std::vector<std::pair<const char*, int>> items;  // id 0: a separator
    };
    // Expected menus from left to right, compared by position, so a reordered item fails just as a
    // missing one does.
    const Item menus[] = {
        {texts::kMenuProgram, {{texts::kItemExit, ids::kExit}}},
        {texts::kMenuDump,
         {{texts::kItemLoad, ids::kLoadDump}, {texts::kItemSave, ids::kSaveDump}}},
        {texts::kMenuPorts,
         {{texts::kItemConnect, ids::kConnectPort},
          {texts::kItemDisconnect, ids::kDisconnectPort}}},
        {texts::kMenuCpu,
         {{texts::kItemStep, ids::kStep},
          {texts::kItemRun, ids::kRun},
          {texts::kItemStop, ids::kStop},
          {texts::kItemReset, ids::kReset}}},
        {texts::kMenuHelp,
         {{texts::kItemHelp, ids::kHelp}, {"", 0}, {texts::kItemAbout, ids::kAbout}}},
    };
    const QList<QAction*> titles = bar->actions();
    ASSERT_EQ(titles.size(), 5);
    for (int m = 0; m < 5; ++m) {
        SCOPED_TRACE(m);
        EXPECT_EQ(titles[m]->text(), text(menus[m].menu));
        const QList<QAction*> items = titles[m]->menu()->actions();
        // The sizes must agree before the loop, which uses the same index for both lists.
        ASSERT_EQ(items.size(), static_cast<int>(menus[m].items.size()));
        for (int i = 0; i < items.size(); ++i) {
            const auto& [caption, id] = menus[m].items[i];
            if (id == 0) {
                EXPECT_TRUE(items[i]->isSeparator());
                continue;
            }
            EXPECT_EQ(items[i]->text(), text(caption));
            EXPECT_EQ(items[i]->objectName(), QString::number(id));
        }
    }
}

TEST_F(Dialog, StepButtonExecutesThroughOrbelAndShowsTheRegisters) {
    load(0, {0x31, 0x00, 0x01,  // LXI SP,0100h
             0xF1,              // POP PSW: A and flags from FFh FFh
             0x3C,              // INR A
             0x76});            // HLT
    // The two bytes that POP PSW takes from the stack: the flags from 0100h, then A from 0101h.
    load(0x0100, {0xFF, 0xFF});
    click(ids::kStep);
    EXPECT_EQ(value(ids::kSp), "0100");
    EXPECT_EQ(value(ids::kMemoryAtSp), "FF");
    click(ids::kStep);
    EXPECT_EQ(value(ids::kA), "FF");
    // The popped FFh shows as D7h, because bits 5 and 3 of the flag byte are fixed at 0.
    EXPECT_EQ(value(ids::kFlags), "11010111");
    EXPECT_EQ(value(ids::kPc), "0004");
    EXPECT_EQ(value(ids::kMemoryAtPc), "3C");
    action(ids::kStep)->trigger();  // the menu item does the same
    EXPECT_EQ(value(ids::kA), "00");
    EXPECT_EQ(value(ids::kFlags), "01010111");  // INR of FFh: Z, AC, P; CY kept
    click(ids::kReset);
    EXPECT_EQ(value(ids::kPc), "0000");
    EXPECT_EQ(value(ids::kFlags), "00000010");
    // POP PSW moved it on by two, from 0100h to 0102h.
    EXPECT_EQ(value(ids::kSp), "0102");  // a reset keeps the stack pointer
    // Memory survives the reset as well: column 1 of the first row is address 0000, still the LXI
    // opcode.
    EXPECT_EQ(memoryView()->item(0, 1)->text(), "31");
}

TEST_F(Dialog, RunGraysItsControlsUntilHltAndShowsTheEnd) {
    // INR A runs once for each of the 40h turns, so A ends at 40h if it starts from 0, and B at
    // 00. HLT lies at 0007 and leaves pc behind itself, at 0008.
    load(0, {0x06, 0x40,        // MVI B,40h
             0x3C,              // loop: INR A
             0x05,              //       DCR B
             0xC2, 0x02, 0x00,  //       JNZ loop
             0x76});            // HLT
    QSignalSpy ended(dialog.get(), &MainDialog::ended);
    click(ids::kRun);
    EXPECT_TRUE(dialog->shell().isRunning());
    EXPECT_FALSE(button(ids::kRun)->isEnabled());
    EXPECT_FALSE(button(ids::kStep)->isEnabled());
    EXPECT_FALSE(action(ids::kRun)->isEnabled());
    EXPECT_FALSE(action(ids::kStep)->isEnabled());
    EXPECT_FALSE(action(ids::kLoadDump)->isEnabled());
    // The commands that must stay available during a run; saving a dump is among them, while
    // loading one is not.
    for (int id : {ids::kStop, ids::kReset, ids::kSaveDump, ids::kConnectPort, ids::kDisconnectPort,
                   ids::kHelp, ids::kAbout, ids::kExit})
        EXPECT_TRUE(action(id)->isEnabled()) << id;
    EXPECT_TRUE(button(ids::kStop)->isEnabled());
    EXPECT_TRUE(button(ids::kReset)->isEnabled());
    ASSERT_TRUE(waitForStop());
    EXPECT_TRUE(runControlsEnabled());
    EXPECT_EQ(value(ids::kA), "40");
    EXPECT_EQ(value(ids::kB), "00");
    EXPECT_EQ(value(ids::kPc), "0008");
    // The signal stands for the end of the dialog, so the end of a run must not emit it.
    EXPECT_EQ(ended.count(), 0);
}

TEST_F(Dialog, StopAndResetEndAnEndlessRun) {
    load(0, {0x3C, 0xC3, 0x00, 0x00});  // loop: INR A; JMP loop
    // Neither instruction of the loop touches the stack, so this value must still be shown after
    // the stop and after the reset.
    state().sp = 0x1234;
    // Both commands act on the same dialog in turn: the second run goes on from where Stop left
    // the first. Reset comes last, which is why pc and flags are checked only after the loop.
    for (const int command : {ids::kStop, ids::kReset}) {
        SCOPED_TRACE(command);
        action(ids::kRun)->trigger();
        ASSERT_TRUE(dialog->shell().isRunning());
        // The registers are live: A counts while the run goes on.
        const QString first = value(ids::kA);
        ASSERT_TRUE(waitUntil([&] { return value(ids::kA) != first; }));
        click(command);
        ASSERT_TRUE(waitForStop());
        EXPECT_TRUE(runControlsEnabled());
        EXPECT_EQ(value(ids::kSp), "1234");
        // Compared once the run is over, when A no longer changes: the display must have caught up
        // with the last instruction executed.
        EXPECT_EQ(value(ids::kA), QString::asprintf("%02X", state().a));
    }
    EXPECT_EQ(value(ids::kPc), "0000");
    EXPECT_EQ(value(ids::kFlags), "00000010");
}

// orbel's box of an undefined opcode is shown without owner: the dialog stays usable, and Stop
// given while the box is open ends the run once it is closed.
TEST_F(Dialog, StopAndResetStayUsableWhileOrbelsBoxIsOpen) {
    platform::QtMessageService realBoxes;
    platform::installProgramMessageService(&realBoxes);
    load(0x0010, {0x08});  // an undefined opcode
    state().pc = 0x0010;
    click(ids::kStop);  // shows pc 0010
    QString boxText;
    bool modal = true, resetEnabled = false, runningAfterReset = true, stillRunning = false;
    QString pcWhileOpen;
    // The box runs its own event loop: what the user does meanwhile happens inside it.
    whenShown<QMessageBox>("", [&](QMessageBox* box) {
        boxText = box->text();
        modal = QApplication::activeModalWidget() != nullptr;
        resetEnabled = button(ids::kReset)->isEnabled();
        click(ids::kReset);
        runningAfterReset = cpustate::loadRunning(state()) != 0;
        pcWhileOpen = value(ids::kPc);  // the instruction is still under way
        stillRunning = dialog->shell().isRunning();
        box->button(QMessageBox::Ok)->click();
    });
    click(ids::kRun);
    ASSERT_TRUE(waitForStop());
    EXPECT_EQ(boxText, text("Неверный код команды"));
    EXPECT_FALSE(modal);
    EXPECT_TRUE(resetEnabled);
    EXPECT_FALSE(runningAfterReset);
    EXPECT_EQ(pcWhileOpen, "0010");
    EXPECT_TRUE(stillRunning);
    EXPECT_EQ(value(ids::kPc), "0000");
    EXPECT_TRUE(runControlsEnabled());
    // The run ended with that box: no second one came.
    QCoreApplication::processEvents();
    for (QWidget* w : QApplication::topLevelWidgets()) {
        if (auto* b = qobject_cast<QMessageBox*>(w)) {
            EXPECT_FALSE(b->isVisible());
        }
    }
}

// A Step's instruction goes on while orbel's box is open: Run and Step, which could not act
// then, are shown disabled until it has ended, even after a Stop given meanwhile.
TEST_F(Dialog, RunAndStepAreDisabledWhileAStepsOrbelBoxIsOpen) {
    platform::QtMessageService realBoxes;
    platform::installProgramMessageService(&realBoxes);
    load(0x0000, {0x08});  // an undefined opcode
    bool shown = false, enabledWhileOpen = true, enabledAfterStop = true, stopEnabled = false;
    whenShown<QMessageBox>("", [&](QMessageBox* box) {
        shown = true;
        enabledWhileOpen = button(ids::kRun)->isEnabled() || button(ids::kStep)->isEnabled() ||
                           action(ids::kRun)->isEnabled() || action(ids::kStep)->isEnabled() ||
                           action(ids::kLoadDump)->isEnabled();
        stopEnabled = button(ids::kStop)->isEnabled() && button(ids::kReset)->isEnabled();
        click(ids::kStop);
        enabledAfterStop = button(ids::kRun)->isEnabled() || button(ids::kStep)->isEnabled();
        box->button(QMessageBox::Ok)->click();
    });
    click(ids::kStep);
    ASSERT_TRUE(shown);
    EXPECT_FALSE(enabledWhileOpen);
    EXPECT_TRUE(stopEnabled);
    EXPECT_FALSE(enabledAfterStop);
    EXPECT_TRUE(runControlsEnabled());
}

// The dialogs and boxes opened during a run leave it running while they are open: A counts on.
TEST_F(Dialog, ARunGoesOnWhileItsDialogsAndBoxesAreOpen) {
    struct Case {
        const char* name;
        int command;
        const char* dialog;  // the dialog to close, or none for a box
    };
    const Case cases[] = {
        {"the about box", ids::kAbout, "300"},
        {"dialog 700", ids::kSaveDump, "700"},
        {"the port dialog", ids::kConnectPort, "600"},
        {"the boxes of a failed save", ids::kSaveDump, nullptr},
    };
    load(0, {0x3C, 0xC3, 0x00, 0x00});  // loop: INR A; JMP loop
    std::filesystem::create_directory(folder.file("folder.bin"));
    // Looks at A's static for a while from inside the open dialog or box, as its own event
    // loop runs: first until it shows the values of the instructions before the opening (it
    // takes them once a frame), then several times, since A wraps round quickly.
    bool wentOn = false;
    const auto watch = [&] {
        QElapsedTimer open;
        open.start();
        const auto eventsFor = [&](int ms) {
            while (open.elapsed() < ms) QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
        };
        eventsFor(50);
        const QString first = value(ids::kA);
        for (int ms = 70; ms <= 250 && !wentOn; ms += 20) {
            eventsFor(ms);
            wentOn = value(ids::kA) != first;
        }
    };
    messages.whileShown(watch);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        wentOn = false;
        action(ids::kRun)->trigger();
        ASSERT_TRUE(dialog->shell().isRunning());
        if (c.dialog) {
            whenShown<QDialog>(c.dialog, [&](QDialog* d) {
                watch();
                d->reject();
            });
        } else {
            files.answerNext(folder.file("folder.bin"));  // cannot be written
            whenShown<QDialog>("700", [](QDialog* save) {
                QTest::mouseClick(save->findChild<QPushButton*>("1001"), Qt::LeftButton);
            });
        }
        dialog->command(c.command);
        ASSERT_TRUE(waitUntil([&] { return wentOn; })) << "the run stood still";
        click(ids::kStop);
        ASSERT_TRUE(waitForStop());
    }
    messages.whileShown(nullptr);
}

TEST_F(Dialog, TheScrollBarMovesTheRowsAndStopsAtTheLastRow) {
    // Marks the last byte of memory, which should turn up in the bottom right cell at the end of
    // the scroll.
    state().memory[0xFFFF] = 0xEE;
    QScrollBar* bar = memoryScroll();
    // One page is 7 rows, so the top offset moves by 7 * 16 = 70h.
    bar->triggerAction(QAbstractSlider::SliderPageStepAdd);
    EXPECT_EQ(memoryView()->item(0, 0)->text(), "0070");
    bar->setSliderPosition(4083);  // the thumb dragged to the end
    EXPECT_EQ(dialog->shell().memoryRow(), 4083);
    // Ten line steps from row 4083 would lead to 4093. The view stops after six, at 4089, while
    // the thumb stays at its maximum of 4083. Row 4089 starts at FF90, and the bottom row, 4095,
    // at FFF0.
    for (int i = 0; i < 10; ++i) bar->triggerAction(QAbstractSlider::SliderSingleStepAdd);
    EXPECT_EQ(dialog->shell().memoryRow(), 4089);
    EXPECT_EQ(bar->value(), 4083);
    EXPECT_EQ(memoryView()->item(0, 0)->text(), "FF90");
    EXPECT_EQ(memoryView()->item(6, 0)->text(), "FFF0");
    EXPECT_EQ(memoryView()->item(6, 16)->text(), "EE");
    bar->setSliderPosition(3);
    // A page up from row 3 would give -4; the view has to stop at 0.
    bar->triggerAction(QAbstractSlider::SliderPageStepSub);
    EXPECT_EQ(dialog->shell().memoryRow(), 0);
    EXPECT_EQ(memoryView()->item(0, 0)->text(), "0000");
}

TEST_F(Dialog, LoadFromTheMenuFillsMemoryAndTheView) {
    const std::string path = folder.file("prog.bin");
    // The stream is a temporary, so the file is flushed and closed at the end of this statement,
    // before the dialog reads it.
    std::ofstream(path, std::ios::binary) << std::string("\x3E\x5A\x76", 3);
    files.answerNext(path);
    action(ids::kLoadDump)->trigger();
    EXPECT_EQ(memoryView()->item(0, 1)->text(), "3E");
    EXPECT_EQ(memoryView()->item(0, 2)->text(), "5A");
    EXPECT_EQ(value(ids::kMemoryAtPc), "3E");
    files.answerNext(folder.file("missing.bin"));
    action(ids::kLoadDump)->trigger();
    const auto shown = messages.shown();
    // Both messages belong to the failed load: the first is already the open failure, so the good
    // load before it showed none.
    ASSERT_EQ(shown.size(), 2u);
    EXPECT_EQ(shown[0].text, texts::kOpenFailed);
    EXPECT_EQ(shown[0].owner, dialog.get());
}

TEST_F(Dialog, SaveAsksForTheRangeInDialog700AndWritesIt) {
    // Each byte tells its own address, 80h + i. Saving 10h bytes from 8 must therefore give 88h to
    // 97h, which the first and last byte of the file confirm.
    for (int i = 0; i < 0x20; ++i) state().memory[i] = static_cast<std::uint8_t>(0x80 + i);
    const std::string path = folder.file("saved.bin");
    files.answerNext(path);
    QString caption, hint;
    // Set up before the trigger, because the modal dialog holds the trigger call until it is
    // closed; everything in the callback happens inside that call.
    whenShown<QDialog>("700", [&](QDialog* save) {
        caption = save->windowTitle();
        EXPECT_TRUE(save->isModal());
        auto* start = save->findChild<QLineEdit*>("900");
        auto* length = save->findChild<QLineEdit*>("901");
        EXPECT_EQ(start->text(), "0");
        EXPECT_EQ(length->text(), "FFFF");
        // Takes the focus by a click only, so Tab does not reach the field.
        EXPECT_EQ(start->focusPolicy(), Qt::ClickFocus);
        start->clear();  // refused first: the dialog stays open after the box
        QTest::mouseClick(save->findChild<QPushButton*>("1001"), Qt::LeftButton);
        EXPECT_TRUE(save->isVisible());
        // The suffix is accepted here too, and both fields are hexadecimal: 10 means 16 bytes.
        start->setText("8h");
        length->setText("10");
        QTest::mouseClick(save->findChild<QPushButton*>("1001"), Qt::LeftButton);
    });
    action(ids::kSaveDump)->trigger();
    EXPECT_EQ(caption, text(texts::kSaveCaption));
    const auto shown = messages.shown();
    // Only the refusal was reported; the save that followed is silent.
    ASSERT_EQ(shown.size(), 1u);
    EXPECT_EQ(shown[0].text, texts::kNoStart);
    EXPECT_EQ(shown[0].caption, texts::kCaptionError);
    EXPECT_EQ(shown[0].icon, platform::MessageIcon::None);
    EXPECT_NE(shown[0].owner, dialog.get());  // owned by dialog 700
    std::ifstream in(path, std::ios::binary);
    const std::string saved{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    ASSERT_EQ(saved.size(), 0x10u);
    EXPECT_EQ(static_cast<std::uint8_t>(saved[0]), 0x88);
    EXPECT_EQ(static_cast<std::uint8_t>(saved[15]), 0x97);
}

// A named pipe chosen in either chooser is refused at once with the open-error boxes; the dialog
// goes on working.
TEST_F(Dialog, APipeIsNoDumpAndTheDialogStaysUsable) {
    const std::string pipe = folder.file("pipe.bin");
    ASSERT_TRUE(platform::testing::makePipe(pipe));
    const platform::testing::PipeRescue rescue(pipe);
    files.answerNext(pipe);
    action(ids::kLoadDump)->trigger();
    files.answerNext(pipe);
    whenShown<QDialog>("700", [](QDialog* save) {
        QTest::mouseClick(save->findChild<QPushButton*>("1001"), Qt::LeftButton);
    });
    action(ids::kSaveDump)->trigger();
    EXPECT_FALSE(rescue.rescued()) << "a command waited for the pipe's other end";
    std::vector<std::string> texts;
    for (const auto& box : messages.shown()) texts.push_back(box.text);
    const std::string refused = std::strerror(ENOTSUP);
    EXPECT_EQ(texts,
              (std::vector<std::string>{texts::kOpenFailed, refused, texts::kOpenFailed, refused}));
    load(0, {0x3E, 0x42});  // MVI A,42h
    click(ids::kStep);
    EXPECT_EQ(value(ids::kA), "42");
}

TEST_F(Dialog, CancelInDialog700SavesNothing) {
    whenShown<QDialog>("700", [](QDialog* save) {
        QTest::mouseClick(save->findChild<QPushButton*>("1002"), Qt::LeftButton);
    });
    action(ids::kSaveDump)->trigger();
    // The range is asked for before the file, so a cancel must end the command without the file
    // dialog being requested.
    EXPECT_TRUE(files.requests().empty());
}

TEST_F(Dialog, HelpAsksForOrbelsHelpFile) {
    action(ids::kHelp)->trigger();
    // The request is only recorded by the test's help object, which allows an exact comparison:
    // one request, with this name.
    EXPECT_EQ(help.requested(), std::vector<std::string>{texts::kHelpFile});
}

TEST_F(Dialog, TheAboutBoxLinksOpenTheProjectsReadme) {
    QString caption;
    QColor linkColour;
    whenShown<QDialog>("300", [&](QDialog* about) {
        caption = about->windowTitle();
        auto* link = about->findChild<QLabel*>("1004");
        ASSERT_NE(link, nullptr);
        linkColour = link->palette().color(QPalette::WindowText);
        EXPECT_EQ(link->cursor().shape(), Qt::PointingHandCursor);
        // The two labels are clicked one after the other, and each has to open a link, hence the
        // count of two below.
        QTest::mouseClick(link, Qt::LeftButton);
        QTest::mouseClick(about->findChild<QLabel*>("1003"), Qt::LeftButton);
        QTest::mouseClick(about->findChild<QPushButton*>("1001"), Qt::LeftButton);
    });
    action(ids::kAbout)->trigger();
    EXPECT_EQ(caption, text(texts::kAboutCaption));
    EXPECT_EQ(linkColour, QColor(0, 0, 255));
    const auto opened = links.opened();
    ASSERT_EQ(opened.size(), 2u);
    EXPECT_TRUE(opened[0].ends_with("/README.md")) << opened[0];
    // The link is a path on the local disk, so its target can be checked directly.
    EXPECT_TRUE(std::filesystem::exists(opened[0]));
}

// The small dialogs alike: Esc, wherever the focus is, leaves each open; its title bar has the
// close box alone, its frame does not resize, and the close box ends it without doing anything.
TEST_F(Dialog, EscLeavesEverySmallDialogOpenAndTheCloseBoxEndsIt) {
    const struct {
        int command;
        const char* dialog;
    } dialogs[] = {{ids::kAbout, "300"}, {ids::kConnectPort, "600"}, {ids::kSaveDump, "700"}};
    for (const auto& d : dialogs) {
        SCOPED_TRACE(d.dialog);
        bool shown = false, openAfterEsc = false, fixedSize = false;
        Qt::WindowFlags flags;
        whenShown<QDialog>(d.dialog, [&](QDialog* dialog) {
            shown = true;
            QTest::keyClick(dialog, Qt::Key_Escape);
            if (QWidget* focus = dialog->focusWidget()) QTest::keyClick(focus, Qt::Key_Escape);
            openAfterEsc = dialog->isVisible();
            flags = dialog->windowFlags();
            fixedSize = dialog->minimumSize() == dialog->maximumSize();
            dialog->close();
        });
        action(d.command)->trigger();
        ASSERT_TRUE(shown);
        EXPECT_TRUE(openAfterEsc);
        EXPECT_TRUE(fixedSize);
        EXPECT_TRUE(flags.testFlag(Qt::WindowCloseButtonHint));
        EXPECT_FALSE(flags.testFlag(Qt::WindowMinimizeButtonHint));
        EXPECT_FALSE(flags.testFlag(Qt::WindowMaximizeButtonHint));
        EXPECT_FALSE(flags.testFlag(Qt::WindowContextHelpButtonHint));
    }
    EXPECT_TRUE(files.requests().empty());  // 700 closed without asking for a file
    EXPECT_EQ(cpustate::loadHandler(state().ports, 0x50), nullptr);  // 600 connected nothing
    EXPECT_TRUE(messages.shown().empty());
}

TEST_F(Dialog, ExitAndTheCloseBoxEndTheDialogOnceTheRunIsOver) {
    QSignalSpy ended(dialog.get(), &MainDialog::ended);
    QTest::keyClick(dialog.get(), Qt::Key_Escape);  // Esc does not end this dialog
    EXPECT_TRUE(dialog->isVisible());
    load(0, {0xC3, 0x00, 0x00});  // JMP 0000
    click(ids::kRun);
    dialog->close();
    EXPECT_FALSE(dialog->isVisible());
    ASSERT_TRUE(waitUntil([&] { return ended.count() == 1; }));
    EXPECT_FALSE(dialog->shell().isRunning());
    EXPECT_EQ(cpustate::loadRunning(state()), 0u);
}

}  // namespace
}  // namespace emulator
