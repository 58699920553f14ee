// Programs typed into the grid and run from the tool bar: a free run to HLT, a step, machine
// cycles, breakpoints, Stop in each kind of run, the controls a run locks, a second Run refused
// and exit during a run.

#include "window_fixture.h"

#include "error_pane.h"

#include <QLineEdit>
#include <QPlainTextEdit>

#include <cstdio>
#include <fstream>
#include <iterator>
#include <optional>

namespace standsim::testing {
namespace {

class RunWindowTest : public WindowTest {
protected:
    void placeEndlessLoop() { typeBytes(0x0800, {"c3", "00", "08"}); }  // JMP 0800h
    QPlainTextEdit* editor() { return window().findChild<QPlainTextEdit*>("RchEdtMnemo"); }
    void expectUnlocked() {
        for (const char* on : {"SBttnRun", "Run2", "SBttnStep", "StepCom1", "SBttnMCycle", "MCycle",
                               "SBttnNew", "New1", "Close1", "SBttnExit", "Exit1", "Options1",
                               "Breakpoints1", "Deleteall1", "SBttnAsm", "UnAsm1"})
            EXPECT_TRUE(enabled(on)) << on;
        EXPECT_FALSE(enabled("SBttnStop"));
        EXPECT_FALSE(enabled("Stop1"));
        EXPECT_FALSE(editor()->isReadOnly());
    }
};

TEST_F(RunWindowTest, TypedProgramRunsFreelyUntilHlt) {
    typeBytes(0x0800, {"3e", "05",        // MVI A,05h
                       "3d",              // DCR A
                       "c2", "02", "08",  // JNZ 0802h
                       "76"});            // HLT
    click("SBttnRun");
    EXPECT_TRUE(window().runs().runActive());
    waitForRunEnd();
    EXPECT_EQ(state().RegA, 0x00);
    EXPECT_EQ(state().RegPC, 0x0807);
    EXPECT_EQ(cell(kColPC, gridRow(0x0807)), "PC>");
    EXPECT_EQ(grid()->currentIndex().row(), gridRow(0x0807));
    expectUnlocked();
}

TEST_F(RunWindowTest, EachKindOfRunLocksItsControls) {
    struct Case {
        const char* start;
        bool machineCycleUsable;
        bool editorReadOnly;
    };
    for (const Case& c : {Case{"SBttnRun", false, true}, Case{"SBttnStep", true, false},
                          Case{"SBttnMCycle", true, false}}) {
        SCOPED_TRACE(c.start);
        typeBytes(0x0800, {"c5"});  // PUSH B: two bus cycles
        state().RegPC = 0x0800;
        state().RegSP = 0x0BB0;
        click(c.start);
        EXPECT_TRUE(enabled("SBttnStop") && enabled("Stop1"));
        for (const char* off :
             {"SBttnRun",  "Run2",       "SBttnStep",    "StepCom1",   "SBttnNew",   "SBttnOpen",
              "SBttnSave", "SBttnClose", "SBttnExit",    "SBttnAsm",   "SBttnUnAsm", "Asm1",
              "UnAsm1",    "New1",       "Open1",        "Save1",      "SaveAsTxt1", "SaveAsCod1",
              "Close1",    "Exit1",      "Breakpoints1", "Deleteall1", "Options1"})
            EXPECT_FALSE(enabled(off)) << off;
        EXPECT_EQ(enabled("SBttnMCycle"), c.machineCycleUsable);
        EXPECT_EQ(enabled("MCycle"), c.machineCycleUsable);
        EXPECT_EQ(editor()->isReadOnly(), c.editorReadOnly);
        EXPECT_TRUE(enabled("SBttnAbout"));  // the processor reset stays available

        if (std::string(c.start) == "SBttnMCycle") inEachWait(2, [&] { click("SBttnMCycle"); });
        if (std::string(c.start) == "SBttnRun") click("SBttnStop");
        waitForRunEnd();
        expectUnlocked();
    }
}

TEST_F(RunWindowTest, StepRunsOneInstruction) {
    typeBytes(0x0800, {"3e", "05", "3d"});  // MVI A,05h; DCR A
    click("SBttnStep");
    waitForRunEnd();
    EXPECT_EQ(state().RegA, 0x05);
    EXPECT_EQ(state().RegPC, 0x0802);
    EXPECT_EQ(cell(kColPC, 3), "PC>");
    click("SBttnStep");
    waitForRunEnd();
    EXPECT_EQ(state().RegA, 0x04);
    EXPECT_EQ(state().RegPC, 0x0803);
    expectUnlocked();
}

TEST_F(RunWindowTest, MachineCyclePressesAdvanceBusCycleByBusCycle) {
    state().RegB = 0x12;
    state().RegC = 0x34;
    typeBytes(0x0800, {"c5"});  // PUSH B
    std::vector<std::uint16_t> spInWaits;
    inEachWait(2, [&] {
        spInWaits.push_back(state().RegSP);
        click("SBttnMCycle");
    });
    click("SBttnMCycle");
    waitForRunEnd();
    // The first wait shows the write to SP - 1 before it is made, the second the write to SP - 2.
    EXPECT_EQ(spInWaits, (std::vector<std::uint16_t>{0x0BB0, 0x0BAF}));
    EXPECT_EQ(state().RegSP, 0x0BAE);
    EXPECT_EQ(ramAt(0x0BAF), 0x12);
    EXPECT_EQ(ramAt(0x0BAE), 0x34);
    EXPECT_EQ(state().RegPC, 0x0801);
    EXPECT_EQ(cell(kColMnemonic, gridRow(0x0BAE)), "Стек");
    expectUnlocked();
}

TEST_F(RunWindowTest, StopDuringABusCycleWaitFinishesTheInstruction) {
    state().RegB = 0x12;
    state().RegC = 0x34;
    typeBytes(0x0800, {"c5"});
    bool lockedAfterFirstStop = false;
    inEachWait(1, [&] {
        click("SBttnStop");
        lockedAfterFirstStop = enabled("SBttnStop") && !enabled("SBttnRun");
    });
    click("SBttnMCycle");
    waitForRunEnd();
    EXPECT_TRUE(lockedAfterFirstStop);
    EXPECT_EQ(state().RegSP, 0x0BAE);  // both bytes pushed
    EXPECT_EQ(ramAt(0x0BAE), 0x34);
    expectUnlocked();
}

TEST_F(RunWindowTest, BreakpointStopsAFreeRunBeforeItsInstruction) {
    typeBytes(0x0800, {"3e", "05", "3d", "c2", "02", "08", "76"});
    const QRect r = grid()->visualRect(grid()->model()->index(gridRow(0x0806), kColBreakpoint));
    QTest::mouseClick(grid()->viewport(), Qt::LeftButton, {}, r.center());
    ASSERT_EQ(cell(kColBreakpoint, gridRow(0x0806)), "STOP");
    click("SBttnRun");
    waitForRunEnd();
    EXPECT_EQ(state().RegPC, 0x0806);  // the HLT is not executed
    EXPECT_EQ(state().RegA, 0x00);
    EXPECT_EQ(grid()->currentIndex().row(), gridRow(0x0806));
    click("SBttnRun");  // the next run starts with the marked instruction
    waitForRunEnd();
    EXPECT_EQ(state().RegPC, 0x0807);
}

TEST_F(RunWindowTest, StopEndsAFreeRunAndASecondRunIsRefused) {
    placeEndlessLoop();
    click("SBttnRun");
    QTest::qWait(50);
    ASSERT_TRUE(window().runs().runActive());
    // A run clears the error pane when it starts; a refused one clears nothing.
    window().ShowErrorLine(std::string("Ошибка в строке 1: \"Лишний операнд.\""));
    window().Run2Click();
    window().StepCom1Click();
    EXPECT_EQ(window().findChild<ErrorPane*>("RchEdtError")->lineCount(), 1);
    click("SBttnStop");
    waitForRunEnd();
    EXPECT_GE(state().RegPC, 0x0800);
    EXPECT_LE(state().RegPC, 0x0802);
    expectUnlocked();
}

TEST_F(RunWindowTest, AByteTypedDuringAFreeRunKeepsItsCellAndReachesTheProgram) {
    typeBytes(0x0800, {"3a", "00", "09",  // loop: LDA 0900h
                       "b7",              // ORA A
                       "ca", "00", "08",  // JZ loop
                       "76"});            // HLT
    click("SBttnRun");
    const int row = gridRow(0x0900);
    grid()->setFocus();
    grid()->setCurrentIndex(grid()->model()->index(row, kColCode));
    QTest::keyClick(grid(), '3');  // opens the cell editor with the first digit
    QTest::qWait(100);             // frames of the run go by with the editor open
    ASSERT_TRUE(window().runs().runActive());
    auto* editor = qobject_cast<QLineEdit*>(QApplication::focusWidget());
    ASSERT_NE(editor, nullptr);
    EXPECT_EQ(editor->objectName(), "SGrdEditor");
    EXPECT_TRUE(editor->isVisible());
    EXPECT_EQ(editor->text(), "3");
    EXPECT_EQ(grid()->currentIndex().row(), row);
    // The marker still follows the program, on one of its rows.
    EXPECT_EQ(cell(kColPC, gridRow(state().RegPC)), "PC>");
    EXPECT_LT(state().RegPC, 0x0807);

    QTest::keyClick(editor, 'e');
    QTest::keyClick(editor, Qt::Key_Return);
    waitForRunEnd();  // the program saw the byte
    EXPECT_EQ(ramAt(0x0900), 0x3E);
    EXPECT_EQ(cell(kColCode, row), "3E");
    EXPECT_EQ(state().RegA, 0x3E);
    EXPECT_EQ(state().RegPC, 0x0808);
    EXPECT_EQ(grid()->currentIndex().row(), gridRow(0x0808));  // the editor closed: PC row again
}

TEST_F(RunWindowTest, RunTimeErrorStopsAFreeRunAndShowsItsLine) {
    typeBytes(0x0800, {"7e"});  // MOV A,M with HL = 0000h: outside RAM
    click("SBttnRun");
    waitForRunEnd();
    auto* pane = window().findChild<ErrorPane*>("RchEdtError");
    EXPECT_TRUE(pane->isVisible());
    EXPECT_EQ(pane->lineText(0),
              "Ошибка при выполнении программы по адресу 0800: \"Обращение за область ОЗУ при "
              "выполнении команды.\"");
    expectUnlocked();
}

TEST_F(RunWindowTest, ExitDuringAFreeRunStopsItAndStillOffersToSave) {
    placeEndlessLoop();  // typed: the program has changed
    click("SBttnRun");
    QTest::qWait(30);
    messages.answerNext(platform::MessageAnswer::Yes);  // exit
    messages.answerNext(platform::MessageAnswer::No);   // do not save
    window().close();
    waitForRunEnd();
    EXPECT_FALSE(window().isVisible());
    const auto shown = messages.shown();
    ASSERT_EQ(shown.size(), 2u);
    EXPECT_EQ(shown[0].text, "Вы действительно хотите выйти из программы?");
    EXPECT_EQ(shown[1].text, " В программу внесены изменения.\r\nСохранить их?");
    EXPECT_FALSE(state().Running);
}

// Exit during a run asks whether to save the changed program while the run goes on; the run is
// stopped only once the window is sure to close.
TEST_F(RunWindowTest, ExitDuringARunAsksToSaveBeforeItStopsTheRun) {
    using platform::MessageAnswer;
    struct Case {
        const char* name;
        MessageAnswer save;                     // the answer to the save question
        std::optional<std::string> saveDialog;  // the save dialog's answer, after Yes
        bool closes;
    };
    const std::string target = testFolder() + "/exit-during-run.cod";
    const Case cases[] = {
        {"Отмена", MessageAnswer::Cancel, std::nullopt, false},
        {"Да, the save dialog cancelled", MessageAnswer::Yes, std::nullopt, false},
        {"Да, saved", MessageAnswer::Yes, target, true},
    };
    placeEndlessLoop();  // typed: the program has changed
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        std::remove(target.c_str());
        if (!window().runs().runActive()) click("SBttnRun");
        ASSERT_TRUE(window().runs().runActive());
        messages.answerNext(MessageAnswer::Yes);  // exit
        messages.answerNext(c.save);
        if (c.save == MessageAnswer::Yes) services.dialogs.answerNext(c.saveDialog);
        window().close();
        EXPECT_EQ(window().isVisible(), !c.closes);
        EXPECT_EQ(window().runs().runActive(), !c.closes);
        EXPECT_EQ(state().ProgSaved, c.closes);
        EXPECT_EQ(std::ifstream(target).good(), c.closes);
        const auto shown = messages.shown();
        ASSERT_EQ(shown.size(), 2u);
        EXPECT_EQ(shown[1].text, " В программу внесены изменения.\r\nСохранить их?");
        messages.clear();
    }
    waitForRunEnd();
    std::ifstream saved(target, std::ios::binary);
    const std::string bytes{std::istreambuf_iterator<char>(saved), {}};
    EXPECT_EQ(bytes, std::string("\xC3\x00\x08", 3));
}

TEST_F(RunWindowTest, ExitAnsweredNoKeepsTheRunGoing) {
    placeEndlessLoop();
    click("SBttnRun");
    messages.answerNext(platform::MessageAnswer::No);
    window().close();
    EXPECT_TRUE(window().isVisible());
    EXPECT_TRUE(window().runs().runActive());
    click("SBttnStop");
    waitForRunEnd();
}

TEST_F(RunWindowTest, ExitDuringABusCycleWaitClosesTheWindow) {
    state().Ram.write(0, 0xC5);  // PUSH B, placed without changing the program
    window().ShowMemCell(0);
    inEachWait(1, [&] {
        messages.answerNext(platform::MessageAnswer::Yes);
        window().close();
    });
    click("SBttnMCycle");
    waitForRunEnd();
    EXPECT_FALSE(window().isVisible());
    EXPECT_EQ(state().RegSP, 0x0BAE);  // the instruction ran to its end
    EXPECT_EQ(messages.shown().size(), 1u);
}

}  // namespace
}  // namespace standsim::testing
