// Dialogs and boxes opened during a free run, from events that the run's own message processing
// delivers (inside an instruction), as a user's clicks and keys arrive during a run: the RAM
// cell editor from the RAM and the stack window, the about box, the exit question, a box of a
// failed settings write. None stops the run while it is open, and a byte written with the
// editor's button reaches the running program at once.

#include "window_fixture.h"

#include "mem_cell.h"
#include "ram_cell_dialog.h"
#include "ram_grid_view.h"
#include "ram_window.h"
#include "stack_window.h"

#include <QDialog>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include <sys/stat.h>

#include <memory>
#include <vector>

namespace standsim::testing {
namespace {

// What a user does while a run goes on, step by step: each step waits until its condition holds
// (looked at every few milliseconds from whatever event loop runs, a dialog's own included), then
// acts. A step whose condition does not come within three seconds ends the steps: `giveUp` then
// closes what is open. Each step is polled by a timer of its own: Qt does not fire a timer again
// while its own timeout is still running, as it is when a step's act opens a modal dialog.
class UserSteps : public QObject {
public:
    struct Step {
        std::function<bool()> when;
        std::function<void()> act;
    };
    UserSteps(std::vector<Step> steps, std::function<void()> giveUp)
        : m_steps(std::move(steps)), m_giveUp(std::move(giveUp)) {
        pollNext();
    }
    bool finished() const { return m_next == m_steps.size() || m_gaveUp; }
    bool gaveUp() const { return m_gaveUp; }
    std::size_t stepsDone() const { return m_next; }

private:
    void pollNext() {
        if (finished()) return;
        auto* poll = new QTimer(this);
        connect(poll, &QTimer::timeout, this, [this, poll] { look(poll); });
        poll->start(2);
        m_deadline = QDeadlineTimer(3000);
    }
    void look(QTimer* poll) {
        if (m_deadline.hasExpired()) {
            m_gaveUp = true;
            poll->stop();
            m_giveUp();
            return;
        }
        Step& step = m_steps[m_next];
        if (!step.when()) return;
        poll->stop();
        ++m_next;
        pollNext();
        step.act();  // may open a dialog: the next step is polled from its own loop
    }

    std::vector<Step> m_steps;
    std::function<void()> m_giveUp;
    QDeadlineTimer m_deadline;
    std::size_t m_next = 0;
    bool m_gaveUp = false;
};

class DialogsDuringRunTest : public WindowTest {
protected:
    // LXI B,0; loop: INX B; LDA 0900h; ORA A; JZ loop; HLT: counts in BC until 0900h is not 0.
    void placeCountingLoop() {
        const std::uint8_t program[] = {0x01, 0x00, 0x00, 0x03, 0x3A, 0x00,
                                        0x09, 0xB7, 0xCA, 0x03, 0x08, 0x76};
        int offset = 0;
        for (std::uint8_t b : program) writeRam(state(), window(), offset++, b);
    }
    int counter() { return state().RegB << 8 | state().RegC; }

    TFrmDataEdit1* editor() { return window().findChild<TFrmDataEdit1*>("FrmDataEdit1"); }
    QDialog* about() { return window().findChild<QDialog*>("FAbout"); }
    RamGridView* ramGrid() { return window().findChild<RamGridView*>("Data1"); }
    RamGridView* stackGrid() { return window().findChild<RamGridView*>("Stack1"); }

    // A step's condition: a run's instruction is under way, so the step's event is one that
    // the run's message processing delivers.
    std::function<bool()> insideAnInstruction() {
        return [this] { return window().runs().instructionRunning(); };
    }
    // Steps that look at the counter while `isOpen()`, for a tenth of a second.
    std::vector<UserSteps::Step> watchTheRun(std::function<bool()> isOpen) {
        return {{isOpen, [this] {
                     m_seenAtOpen = counter();
                     m_watch.start();
                 }},
                {[this] { return m_watch.elapsed() >= 100; },
                 [this, isOpen] {
                     m_wentOn = isOpen() && counter() != m_seenAtOpen;
                 }}};
    }
    void runSteps(UserSteps& steps) {
        QDeadlineTimer deadline(10000);
        while (!steps.finished() && !deadline.hasExpired())
            QApplication::processEvents(QEventLoop::AllEvents, 10);
        ASSERT_TRUE(steps.finished());
        EXPECT_FALSE(steps.gaveUp()) << "steps done: " << steps.stepsDone();
    }
    void stopTheRun() {
        if (window().runs().runActive()) click("SBttnStop");
        waitForRunEnd();
    }

    int m_seenAtOpen = -1;
    bool m_wentOn = false;
    QElapsedTimer m_watch;
};

// A box of the message service that stays open until the steps close it, running its own event
// loop meanwhile, as a real box does.
struct OpenBox {
    explicit OpenBox(platform::ScriptedMessages& messages) {
        messages.whileShown([this] {
            QEventLoop loop;
            m_loop = &loop;
            m_open = true;
            loop.exec();
            m_open = false;
            m_loop = nullptr;
        });
    }
    bool open() const { return m_open; }
    void close() {
        if (m_loop) m_loop->quit();
    }
    bool m_open = false;
    QEventLoop* m_loop = nullptr;
};

TEST_F(DialogsDuringRunTest, TheProgramRunsOnWhileEachIsOpen) {
    struct Case {
        const char* name;
        std::function<void()> open;  // the user's event, inside an instruction
        std::function<bool()> isOpen;
        std::function<void()> close;
    };
    OpenBox box{messages};
    const auto editorOpen = [this] { return editor()->isVisible(); };
    const auto closeEditor = [this] { editor()->findChild<QPushButton*>("BBtnClose")->click(); };
    const Case cases[] = {
        {"the RAM cell editor, Enter in the RAM window",
         [this] { QTest::keyClick(ramGrid(), Qt::Key_Return); }, editorOpen, closeEditor},
        {"the RAM cell editor, a double click in the stack window",
         [this] {
             const QPoint at = stackGrid()->visualRect(stackGrid()->model()->index(3, 2)).center();
             // A double click is a click followed by the double-click event.
             QTest::mouseClick(stackGrid()->viewport(), Qt::LeftButton, {}, at);
             QTest::mouseDClick(stackGrid()->viewport(), Qt::LeftButton, {}, at);
         },
         editorOpen, closeEditor},
        {"the about box", [this] { action("About1")->trigger(); },
         [this] { return about()->isVisible(); }, [this] { about()->reject(); }},
        {"the exit question, answered No",
         [this] {
             messages.answerNext(platform::MessageAnswer::No);
             window().close();
         },
         [&box] { return box.open(); }, [&box] { box.close(); }},
        {"the box of a failed settings write",
         [this] {
             // The settings file cannot be written where a folder stands in its place.
             mkdir(services.settingsPath.c_str(), 0700);
             action("Decoder1")->trigger();
         },
         [&box] { return box.open(); }, [&box] { box.close(); }},
    };
    placeCountingLoop();
    action("All1")->trigger();
    ramGrid()->setCurrentCell(memCellPlaces(0x100).dataColumn, memCellPlaces(0x100).dataRow);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        messages.clear();
        m_wentOn = false;
        window().Reset1Click();
        click("SBttnRun");
        QTest::qWait(20);
        std::vector<UserSteps::Step> steps{{insideAnInstruction(), c.open}};
        for (auto& step : watchTheRun(c.isOpen)) steps.push_back(step);
        steps.push_back({[] { return true; }, c.close});
        UserSteps user{steps, [&] {
                           if (c.isOpen()) c.close();
                       }};
        runSteps(user);
        EXPECT_TRUE(m_wentOn) << "the run stood still while it was open";
        EXPECT_TRUE(window().isVisible());
        stopTheRun();
    }
    rmdir(services.settingsPath.c_str());
}

TEST_F(DialogsDuringRunTest, AByteWrittenWithTheCellEditorReachesTheRunningProgramAtOnce) {
    placeCountingLoop();
    action("Data1")->trigger();
    ramGrid()->setCurrentCell(memCellPlaces(0x100).dataColumn, memCellPlaces(0x100).dataRow);
    click("SBttnRun");
    QTest::qWait(20);
    bool endedWhileOpen = false;
    QString address;
    UserSteps user{{{insideAnInstruction(), [this] { QTest::keyClick(ramGrid(), Qt::Key_Return); }},
                    {[this] { return editor()->isVisible(); },
                     [&] {
                         address = editor()->findChild<QLabel*>("L2")->text();
                         auto* value = editor()->findChild<QLineEdit*>("DataEdit1");
                         value->selectAll();
                         QTest::keyClicks(value, "01");
                         editor()->findChild<QPushButton*>("BBtnSave")->click();
                     }},
                    {[this] { return !window().runs().runActive(); },
                     [&] {
                         endedWhileOpen = editor()->isVisible();
                         editor()->findChild<QPushButton*>("BBtnClose")->click();
                     }}},
                   [this] {
                       if (editor()->isVisible())
                           editor()->findChild<QPushButton*>("BBtnClose")->click();
                   }};
    runSteps(user);
    EXPECT_EQ(address, "0900");
    EXPECT_TRUE(endedWhileOpen) << "the program did not see the byte while the editor was open";
    waitForRunEnd();
    EXPECT_EQ(ramAt(0x0900), 0x01);
    EXPECT_EQ(state().RegPC, 0x080C);  // past its HLT
}

}  // namespace
}  // namespace standsim::testing
