// The stand's windows as a window manager shows them: the titles, the title-bar buttons and
// borders, the main window filling the work area, the tool windows arranged by their frames on
// "&Все", and the front panel's first place. The offscreen platform frames a shown window with
// two device pixels on each side, and only once it has been shown, as a window manager does.
// The tests run again at the display scales of screens of 120, 144 and 192 dpi (test@144dpi).

#include "window_fixture.h"

#include "front_panel_window.h"
#include "tool_window.h"
#include "window_frame.h"

#include "frame_centring.h"

#include <QDialog>
#include <QMenuBar>
#include <QScreen>
#include <QToolBar>

#include <sstream>

namespace standsim::testing {
namespace {

struct Caption {
    const char* objectName;
    const char* caption;
};
constexpr Caption kCaptions[] = {
    {"LForm1", "Модель лабораторного стенда УМПК-80"},
    {"LForm5", "Регистры и флаги"},
    {"LForm6", "Стек"},
    {"LPorts", "Порты"},
    {"LForm4", "ОЗУ стенда"},
    {"LForm7", "Настройки"},
    {"FAbout", "О программе"},
    {"FrmDataEdit1", "Редактирование памяти"},
    {"LForm2", "Средства cтенда"},
};

// Qt appends the application's display name to every window's title once one has been set;
// while none is set, the display name follows the application's name.
bool titlesGetTheDisplayName() {
    const QString name = QCoreApplication::applicationName();
    QCoreApplication::setApplicationName(name + QStringLiteral("-probe"));
    const bool set =
        QGuiApplication::applicationDisplayName() != QCoreApplication::applicationName();
    QCoreApplication::setApplicationName(name);
    return set;
}

std::string describe(const QRect& r) {
    std::ostringstream out;
    out << r.left() << "," << r.top() << " " << r.width() << "x" << r.height();
    return out.str();
}

class WindowFramesTest : public WindowTest {
protected:
    QWidget* named(const char* name) {
        if (window().objectName() == QLatin1String(name)) return &window();
        return window().findChild<QWidget*>(QString::fromLatin1(name));
    }
    ToolWindow* tool(const char* name) { return window().findChild<ToolWindow*>(name); }
    static bool framed(const QWidget* w) { return w->frameGeometry() != w->geometry(); }
    QRect frameOf(const char* name) { return named(name)->frameGeometry(); }
    // The main window's bottom edge for the windows above its status bar.
    int bottomAboveStatusBar() {
        return window().frameGeometry().height() - widget("StatusBar1")->height() - 11;
    }
    // How the four arranged windows miss their places; empty when they stand as arranged.
    std::string arrangementMisses() {
        const QRect r = frameOf("LForm5"), s = frameOf("LForm6"), p = frameOf("LPorts"),
                    m = frameOf("LForm4");
        const int width = window().frameGeometry().width();
        std::ostringstream out;
        const auto expect = [&](bool holds, const char* what) {
            if (!holds) out << what << "; ";
        };
        expect(r.left() + r.width() == width - 8, "registers at the right edge");
        expect(s.left() + s.width() == r.left(), "stack against the registers");
        expect(s.width() == 126 && s.height() == 160, "stack 126 x 160");
        expect(s.top() == r.top(), "stack top with the registers");
        expect(p.left() == s.left() && p.width() == s.width(), "ports under the stack");
        expect(p.top() == s.top() + s.height(), "ports against the stack");
        expect(p.top() + p.height() == r.top() + r.height(), "ports down to the registers");
        expect(m.left() == s.left() && m.left() + m.width() == width - 8, "RAM under both");
        expect(m.top() == r.top() + r.height(), "RAM against the registers");
        expect(m.top() + m.height() == bottomAboveStatusBar(), "RAM down to the status bar");
        if (!out.str().empty())
            out << "registers " << describe(r) << ", stack " << describe(s) << ", ports "
                << describe(p) << ", RAM " << describe(m);
        return out.str();
    }
};

TEST_F(WindowFramesTest, EveryWindowIsTitledByItsCaptionAlone) {
    EXPECT_EQ(QCoreApplication::applicationName(), "Trainset");
    EXPECT_FALSE(titlesGetTheDisplayName());
    for (const Caption& c : kCaptions) {
        SCOPED_TRACE(c.objectName);
        QWidget* w = named(c.objectName);
        ASSERT_NE(w, nullptr);
        EXPECT_EQ(w->windowTitle(), QString::fromUtf8(c.caption));
    }
}

TEST_F(WindowFramesTest, TitleBarsOfferOnlyTheirButtonsAndSingleBordersDoNotResize) {
    struct Frame {
        const char* objectName;
        bool minimize;
        bool fixedBorder;
    };
    // The main window, the front panel and the tool windows: system menu (close) and minimize;
    // the dialogs: a close box. The main window and the dialogs have a single border.
    constexpr Frame kFrames[] = {
        {"LForm1", true, true},  {"LForm5", true, false},       {"LForm6", true, false},
        {"LPorts", true, false}, {"LForm4", true, false},       {"LForm2", true, false},
        {"LForm7", false, true}, {"FrmDataEdit1", false, true}, {"FAbout", false, true},
    };
    for (const Frame& f : kFrames) {
        SCOPED_TRACE(f.objectName);
        QWidget* w = named(f.objectName);
        ASSERT_NE(w, nullptr);
        const Qt::WindowFlags flags = w->windowFlags();
        EXPECT_TRUE(flags & Qt::CustomizeWindowHint);  // no buttons but those asked for
        EXPECT_TRUE(flags & Qt::WindowCloseButtonHint);
        EXPECT_EQ(bool(flags & Qt::WindowMinimizeButtonHint), f.minimize);
        if (f.minimize) {
            EXPECT_TRUE(flags & Qt::WindowSystemMenuHint);
        }
        EXPECT_FALSE(flags & Qt::WindowMaximizeButtonHint);
        EXPECT_EQ(w->minimumSize() == w->maximumSize(), f.fixedBorder);
    }
}

TEST_F(WindowFramesTest, TheMainWindowFillsTheWorkAreaByItsFrame) {
    const QRect area = window().screen()->availableGeometry();
    ASSERT_TRUE(eventually([&] { return framed(&window()) && window().frameGeometry() == area; }))
        << describe(window().frameGeometry()) << " in " << describe(area);
    EXPECT_EQ(window().minimumSize(), window().size());
    EXPECT_EQ(window().maximumSize(), window().size());
}

TEST_F(WindowFramesTest, AllArrangesTheToolWindowsByTheirFrames) {
    // The first "&Все" places them before their frames are known and again once they are.
    action("All1")->trigger();
    for (const char* name : {"LForm5", "LForm6", "LPorts", "LForm4"})
        ASSERT_TRUE(eventually([&] { return framed(named(name)); })) << name;
    EXPECT_TRUE(eventually([&] { return arrangementMisses().empty(); }));
    EXPECT_EQ(arrangementMisses(), "");
    // Their client areas are their frames less the frame.
    const FrameMargins frame = frameMargins(*named("LForm6"));
    EXPECT_EQ(named("LForm6")->size(),
              QSize(126 - frame.left - frame.right, 160 - frame.top - frame.bottom));

    // Moved by the user and arranged again.
    tool("LForm6")->move(40, 300);
    tool("LForm4")->resize(100, 100);
    action("All1")->trigger();
    EXPECT_TRUE(eventually([&] { return arrangementMisses().empty(); }));
    EXPECT_EQ(arrangementMisses(), "");
}

TEST_F(WindowFramesTest, AFrameLearntLaterMovesOnlyWindowsTheUserHasNotMoved) {
    action("Stack1")->trigger();
    ToolWindow* stack = tool("LForm6");
    ASSERT_TRUE(eventually([&] { return framed(stack); }));
    stack->move(40, 300);  // the user's place
    ASSERT_TRUE(eventually([&] { return stack->frameGeometry().topLeft() == QPoint(40, 300); }));

    // The registers window's frame makes it wider than the arrangement took it to be: it moves
    // left, and the RAM window, still hidden where it was put, follows it.
    action("Registers1")->trigger();
    ToolWindow* registers = tool("LForm5");
    ASSERT_TRUE(eventually([&] { return framed(registers); }));
    const int width = window().frameGeometry().width();
    EXPECT_TRUE(eventually([&] {
        return registers->frameGeometry().right() + 1 == width - 8 &&
               tool("LForm4")->frameGeometry().left() == registers->frameGeometry().left() - 126;
    })) << describe(registers->frameGeometry())
        << ", RAM " << describe(tool("LForm4")->frameGeometry());
    EXPECT_TRUE(tool("LForm4")->isHidden());
    EXPECT_EQ(stack->frameGeometry().topLeft(), QPoint(40, 300));
}

TEST_F(WindowFramesTest, TheDialogsStandInTheMiddleOfTheWorkAreaByTheirFrames) {
    using platform::testing::centredByFrame;
    using platform::testing::frameOffCentre;
    for (const auto& [name, command] : {std::pair{"LForm7", "Options1"}, {"FAbout", "About1"}}) {
        auto* dialog = window().findChild<QDialog*>(name);
        ASSERT_NE(dialog, nullptr) << name;
        // The first time before its frame is known, then with it.
        for (const char* time : {"first", "again"}) {
            SCOPED_TRACE(::testing::Message() << name << ", " << time);
            bool centred = false;
            QPoint off;
            QTimer::singleShot(0, dialog, [&] {
                centred = eventually([&] { return centredByFrame(*dialog); });
                off = frameOffCentre(*dialog);
                dialog->reject();
            });
            action(command)->trigger();
            EXPECT_TRUE(centred) << off.x() << ", " << off.y();
        }
    }
}

TEST_F(WindowFramesTest, TheFrontPanelOpensInTheLowerLeftAndKeepsThePlaceTheUserGivesIt) {
    auto* panel = window().findChild<TLForm2*>("LForm2");
    action("Display1")->trigger();
    ASSERT_TRUE(eventually([&] { return framed(panel); }));
    const QRect menus =
        QRect(window().menuBar()->mapToGlobal(QPoint(0, 0)), window().menuBar()->size())
            .united(QRect(widget("ToolBar")->mapToGlobal(QPoint(0, 0)), widget("ToolBar")->size()));
    EXPECT_TRUE(eventually([&] {
        const QRect at = panel->frameGeometry();
        return at.left() == 8 && at.bottom() + 1 == bottomAboveStatusBar();
    })) << describe(panel->frameGeometry())
        << " main " << describe(window().frameGeometry()) << " status "
        << widget("StatusBar1")->height() << " bottom " << bottomAboveStatusBar();
    EXPECT_FALSE(panel->frameGeometry().intersects(menus))
        << describe(panel->frameGeometry()) << " over " << describe(menus);
    EXPECT_TRUE(window().frameGeometry().contains(panel->frameGeometry()));

    panel->move(300, 150);
    ASSERT_TRUE(eventually([&] { return panel->frameGeometry().topLeft() == QPoint(300, 150); }));
    panel->close();
    action("Display1")->trigger();
    QApplication::processEvents();
    EXPECT_EQ(panel->frameGeometry().topLeft(), QPoint(300, 150));
}

}  // namespace
}  // namespace standsim::testing
