// The real simple.so loaded as a host loads it, over a record and port table of the test's own:
// the two table entries InitPort installs and ShutPort clears, the buttons read through input
// port 50h, the lamps written through output port 51h as seen on a picture of the window, the
// close box, a second connection, and unloading right after ShutPort.

#include "cpu_state.h"
#include "library.h"
#include "string_resources.h"
#include "texts.h"

#include <QApplication>
#include <QPushButton>
#include <QTest>

#include <gtest/gtest.h>

#include <dlfcn.h>

#include <chrono>
#include <cstdlib>
#include <functional>
#include <thread>
#include <vector>

namespace {

int argc = 1;
char arg0[] = "simple_plugin_tests";
char* argv[] = {arg0, nullptr};

QApplication& app() {
    static QApplication* instance = new QApplication(argc, argv);
    return *instance;
}

std::string simplePath() {
    const char* bin = std::getenv("TRAINSET_BIN");
    return std::string(bin ? bin : "../bin") + "/simple.so";
}

constexpr int kButtonsIn = 0x50;
constexpr int kLampsOut = 256 + 0x51;

// Counts the paint events a window gets.
struct PaintCounter : QObject {
    int paints = 0;
    bool eventFilter(QObject*, QEvent* event) override {
        if (event->type() == QEvent::Paint) ++paints;
        return false;
    }
};

bool waitUntil(const std::function<bool()>& done) {
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
    while (!done()) {
        if (std::chrono::steady_clock::now() > deadline) return false;
        QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
    }
    return true;
}

struct Plugin : ::testing::Test {
    alignas(64) unsigned char storage[64]{};
    CpuState& state = *new (storage + 2) CpuState{};
    PortHandler ports[kPortTableSize]{};
    void* library = nullptr;
    InitPortProc initPort = nullptr;
    ShutPortProc shutPort = nullptr;

    void SetUp() override {
        app();
        state.ports = ports;
        library = platform::loadLibrary(simplePath());
        ASSERT_NE(library, nullptr) << simplePath();
        initPort = reinterpret_cast<InitPortProc>(platform::findEntry(library, "InitPort"));
        shutPort = reinterpret_cast<ShutPortProc>(platform::findEntry(library, "ShutPort"));
        ASSERT_NE(initPort, nullptr);
        ASSERT_NE(shutPort, nullptr);
    }
    void TearDown() override {
        while (window()) shutPort(&state);
        if (library) platform::unloadLibrary(library);
    }

    // The device windows now open, newest last.
    static std::vector<QWidget*> windows() {
        std::vector<QWidget*> found;
        for (QWidget* w : QApplication::topLevelWidgets())
            if (w->objectName() == simple::texts::kWindowClass) found.push_back(w);
        return found;
    }
    static QWidget* window() {
        const auto all = windows();
        return all.empty() ? nullptr : all.back();
    }
    void connect() {
        ASSERT_EQ(initPort(&state, nullptr), 0);
        ASSERT_NE(window(), nullptr);
    }
    std::uint8_t in(std::uint8_t a = 0x00) {
        PortHandler handler = cpustate::loadHandler(ports, kButtonsIn);
        return handler ? static_cast<std::uint8_t>(handler(a)) : a;
    }
    void out(std::uint8_t a) {
        if (PortHandler handler = cpustate::loadHandler(ports, kLampsOut)) handler(a);
    }
    void click(int position) {
        auto* button = window()->findChild<QPushButton*>(QString::number(0x80 >> position));
        ASSERT_NE(button, nullptr) << position;
        QTest::mouseClick(button, Qt::LeftButton);
    }
    // Lamp colours from a picture of the window, 'R' red, 'K' black, '?' anything else, from the
    // left; each read at the lamp's centre.
    static std::string lamps(QWidget* w) {
        const QImage picture = w->grab().toImage();
        std::string shown;
        for (int i = 0; i < 8; ++i) {
            const QColor c = picture.pixelColor(8 + 23 * i + 7, 5 + 7);
            shown += c == QColor(255, 0, 0) ? 'R' : c == QColor(0, 0, 0) ? 'K' : '?';
        }
        return shown;
    }
    // Switch looks from a picture of the window, from the left: 'I' pushed in (a green face,
    // sunken: its top-left edge darker than its bottom-right one), 'O' out (a light grey face,
    // raised: the top-left edge the lighter), '?' anything else.
    static std::string switches(QWidget* w) {
        const QImage picture = w->grab().toImage();
        std::string shown;
        for (int i = 0; i < 8; ++i) {
            const int left = 8 + 23 * i, top = 30;
            const QColor face = picture.pixelColor(left + 3, top + 3);
            const int topLeftEdge = picture.pixelColor(left, top + 7).lightness();
            const int bottomRightEdge = picture.pixelColor(left + 14, top + 7).lightness();
            const bool green = face.green() > face.red() + 100 && face.green() > face.blue() + 100;
            const bool lightGrey = face.lightness() > 180 && face.hslSaturation() < 40;
            if (green && topLeftEdge + 100 < bottomRightEdge)
                shown += 'I';
            else if (lightGrey && topLeftEdge > bottomRightEdge + 100)
                shown += 'O';
            else
                shown += '?';
        }
        return shown;
    }
};

TEST_F(Plugin, InitPortInstallsExactlyItsTwoEntriesAndOpensTheWindow) {
    connect();
    for (int index = 0; index < kPortTableSize; ++index)
        EXPECT_EQ(ports[index] != nullptr, index == kButtonsIn || index == kLampsOut) << index;
    EXPECT_EQ(ports[kButtonsIn], platform::findEntry(library, "InPort50"));
    EXPECT_EQ(ports[kLampsOut], platform::findEntry(library, "OutPort51"));

    QWidget* w = window();
    EXPECT_TRUE(w->isVisible());
    EXPECT_EQ(w->windowTitle(), QString::fromUtf8(simple::texts::kWindowTitle));
    EXPECT_TRUE(w->windowFlags() & Qt::WindowStaysOnTopHint);
    EXPECT_EQ(w->windowType(), Qt::Tool);
    // A caption with the close box alone, a frame that does not resize.
    EXPECT_TRUE(w->windowFlags().testFlag(Qt::WindowCloseButtonHint));
    EXPECT_FALSE(w->windowFlags().testFlag(Qt::WindowMinimizeButtonHint));
    EXPECT_FALSE(w->windowFlags().testFlag(Qt::WindowMaximizeButtonHint));
    EXPECT_EQ(w->minimumSize(), w->maximumSize());
    EXPECT_EQ(w->pos(), QPoint(100, 100));
    EXPECT_EQ(w->palette().color(QPalette::Window), QColor(Qt::white));
    EXPECT_EQ(in(), 0x00);
    EXPECT_EQ(lamps(w), "KKKKKKKK");
    for (int i = 0; i < 8; ++i) {
        auto* button = w->findChild<QPushButton*>(QString::number(0x80 >> i));
        ASSERT_NE(button, nullptr) << i;
        EXPECT_EQ(button->geometry(), QRect(8 + 23 * i, 30, 15, 15));
        EXPECT_TRUE(button->text().isEmpty());
        EXPECT_FALSE(button->isChecked());
    }
}

TEST_F(Plugin, InPort50GivesTheButtonsByte) {
    connect();
    struct Step {
        int click;
        std::uint8_t byte;
    };
    const Step steps[] = {{0, 0x80}, {7, 0x81}, {0, 0x01}, {7, 0x00}};
    for (const Step& step : steps) {
        SCOPED_TRACE(step.click);
        click(step.click);
        EXPECT_EQ(in(0x00), step.byte);
        EXPECT_EQ(in(0xFF), step.byte);  // the accumulator passed in plays no part
        auto* button = window()->findChild<QPushButton*>(QString::number(0x80 >> step.click));
        EXPECT_EQ(button->isChecked(), (step.byte & (0x80 >> step.click)) != 0);
    }
}

// A student sees which input bits are set: each switch that is in looks so, and the byte read
// follows the switches.
TEST_F(Plugin, SwitchesThatAreInAndOutDifferInColourAndShape) {
    connect();
    EXPECT_EQ(switches(window()), "OOOOOOOO");
    struct Step {
        int click;
        const char* looks;
        std::uint8_t byte;
    };
    const Step steps[] = {{0, "IOOOOOOO", 0x80}, {5, "IOOOOIOO", 0x84}, {7, "IOOOOIOI", 0x85},
                          {0, "OOOOOIOI", 0x05}, {5, "OOOOOOOI", 0x01}};
    for (const Step& step : steps) {
        SCOPED_TRACE(step.looks);
        click(step.click);
        EXPECT_EQ(switches(window()), step.looks);
        EXPECT_EQ(in(), step.byte);
    }
}

TEST_F(Plugin, OutPort51LightsTheLampsOfItsBits) {
    connect();
    struct Case {
        std::uint8_t byte;
        const char* lamps;
    };
    const Case cases[] = {{0x81, "RKKKKKKR"}, {0x5A, "KRKRRKRK"}, {0x00, "KKKKKKKK"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.byte);
        EXPECT_EQ(cpustate::loadHandler(ports, kLampsOut)(c.byte), 0u);
        EXPECT_EQ(lamps(window()), c.lamps);
    }
}

// As in a run: the executing thread writes the port, the window repaints on its own thread.
TEST_F(Plugin, AWriteFromAnotherThreadRepaintsTheWindow) {
    connect();
    PaintCounter counter;
    window()->installEventFilter(&counter);
    ASSERT_TRUE(waitUntil([&] { return counter.paints > 0; }));  // the first show
    const int before = counter.paints;
    std::thread([&] { out(0xFF); }).join();
    ASSERT_TRUE(waitUntil([&] { return counter.paints > before; }));
    EXPECT_EQ(lamps(window()), "RRRRRRRR");
    window()->removeEventFilter(&counter);
}

TEST_F(Plugin, ShutPortClearsTheEntriesAndTheLibraryCanGoAtOnce) {
    connect();
    click(2);
    out(0x0F);  // a repaint request still queued when the library goes
    EXPECT_EQ(shutPort(&state), 0);
    EXPECT_EQ(window(), nullptr);
    for (PortHandler handler : ports) EXPECT_EQ(handler, nullptr);
    state.a = 0x3C;
    EXPECT_EQ(in(state.a), 0x3C);  // IN leaves A as it was

    ASSERT_TRUE(platform::unloadLibrary(library));
    library = nullptr;
    EXPECT_EQ(dlopen(simplePath().c_str(), RTLD_NOW | RTLD_NOLOAD), nullptr) << "still loaded";
    QCoreApplication::processEvents();  // nothing of the library is left to run
    QCoreApplication::processEvents();
}

TEST_F(Plugin, TheCloseBoxLeavesTheHandlersWorkingUntilShutPort) {
    connect();
    click(0);
    window()->close();
    EXPECT_FALSE(window()->isVisible());
    EXPECT_EQ(in(), 0x80);
    out(0x42);  // stored, with nothing shown
    QCoreApplication::processEvents();
    EXPECT_EQ(lamps(window()), "KRKKKKRK");
    EXPECT_EQ(shutPort(&state), 0);
    EXPECT_EQ(window(), nullptr);
}

TEST_F(Plugin, ASecondConnectionOpensASecondWindowAndEachShutPortClosesOne) {
    connect();
    click(0);
    connect();  // clears both bytes for both windows
    ASSERT_EQ(windows().size(), 2u);
    EXPECT_EQ(in(), 0x00);
    EXPECT_FALSE(windows().front()->findChild<QPushButton*>("128")->isChecked());
    out(0x80);
    for (QWidget* w : windows()) EXPECT_EQ(lamps(w), "RKKKKKKK");

    shutPort(&state);
    EXPECT_EQ(windows().size(), 1u);
    EXPECT_EQ(ports[kButtonsIn], nullptr);  // the first shut-down already clears both entries
    EXPECT_EQ(ports[kLampsOut], nullptr);
    shutPort(&state);
    EXPECT_TRUE(windows().empty());
}

TEST_F(Plugin, InitPortAwayFromTheGuiThreadRefusesButLeavesItsHandlers) {
    std::int32_t result = 0;
    std::thread([&] { result = initPort(&state, nullptr); }).join();
    EXPECT_EQ(result, 1);
    EXPECT_EQ(window(), nullptr);
    EXPECT_NE(ports[kButtonsIn], nullptr);
    EXPECT_EQ(shutPort(&state), 0);
    EXPECT_EQ(ports[kButtonsIn], nullptr);
}

TEST(SimpleLibrary, NamesItsDeviceInString5801) {
    EXPECT_EQ(platform::readStringResource(simplePath(), 5801, 255), simple::texts::kDeviceName);
    void* library = dlopen(simplePath().c_str(), RTLD_NOW | RTLD_LOCAL);
    ASSERT_NE(library, nullptr);
    for (const char* name : {"InitPort", "ShutPort", "InPort50", "OutPort51"})
        EXPECT_NE(dlsym(library, name), nullptr) << name;
    EXPECT_EQ(dlsym(library, "_ZN6simple10SimplePort7refreshEv"), nullptr);  // nothing else
    dlclose(library);
}

}  // namespace
