// How often the views paint during a free run with every view open: a program that rewrites the
// memory on view, pushes and pops and writes a port after every few instructions still has each
// widget of every window (the program grid, the RAM, stack and ports windows, the registers
// window, the front panel) painted at most once a frame.

#include "window_fixture.h"

#include "mem_cell.h"

#include <QElapsedTimer>

#include <map>
#include <string>

namespace standsim::testing {
namespace {

// Counts the paint events of every widget while it lives.
class PaintCounter : public QObject {
public:
    PaintCounter() { QApplication::instance()->installEventFilter(this); }
    ~PaintCounter() override { QApplication::instance()->removeEventFilter(this); }

    const std::map<QWidget*, int>& counts() const { return m_counts; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::Paint)
            if (auto* w = qobject_cast<QWidget*>(watched)) ++m_counts[w];
        return false;
    }

private:
    std::map<QWidget*, int> m_counts;
};

// A path of object names from the window down, for a failure message.
std::string nameOf(const QWidget* w) {
    std::string path;
    for (; w; w = w->parentWidget()) {
        const std::string name = w->objectName().isEmpty()
                                     ? std::string(w->metaObject()->className())
                                     : w->objectName().toStdString();
        path = path.empty() ? name : name + "/" + path;
    }
    return path;
}

using PaintsPerFrameTest = WindowTest;

TEST_F(PaintsPerFrameTest, EveryViewPaintsAtMostOnceAFrameWhateverTheProgramWrites) {
    // pass: INR A; LXI H,0840h; MVI C,00h
    // byte: MOV M,A; INX H; PUSH H; POP H; OUT 05h; DCR C; JNZ byte
    //       JMP pass
    const std::uint8_t program[] = {0x3C, 0x21, 0x40, 0x08, 0x0E, 0x00, 0x77, 0x23, 0xE5, 0xE1,
                                    0xD3, 0x05, 0x0D, 0xC2, 0x06, 0x08, 0xC3, 0x00, 0x08};
    int offset = 0;
    for (std::uint8_t b : program) writeRam(state(), window(), offset++, b);
    action("All1")->trigger();
    QTest::qWait(100);  // the windows shown and painted

    constexpr int kFrameMs = 16;
    PaintCounter paints;
    QElapsedTimer elapsed;
    elapsed.start();
    click("SBttnRun");
    QTest::qWait(800);
    ASSERT_TRUE(window().runs().runActive());
    click("SBttnStop");
    const qint64 frames = elapsed.elapsed() / kFrameMs + 1;
    waitForRunEnd();
    ASSERT_NE(ramAt(0x0840), 0x00);  // the program wrote the memory on view

    int views = 0;
    for (const auto& [widget, count] : paints.counts()) {
        if (!widget->window()->isVisible()) continue;
        ++views;
        // The run's end and Stop repaint the buttons and the views once more.
        EXPECT_LE(count, frames + 2) << nameOf(widget) << " over " << frames << " frames";
    }
    EXPECT_GT(views, 0);
}

}  // namespace
}  // namespace standsim::testing
