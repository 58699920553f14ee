/*
 * Remembers the corner a tool window was last given, so that a later frame change can put it back
 * only if it still stands there. Both placing methods record that corner, followsItsPlace compares
 * it with the current position, and frameChanged relays the frame watcher's signal. The free
 * functions measure windows for the layout.
 */
#include "tool_window.h"

#include "window_frame.h"

#include "qt_frame_watch.h"

#include <QCloseEvent>
#include <QFont>
#include <QScreen>

namespace standsim {

ToolWindow::ToolWindow(QWidget* main, const char* objectName, const QString& caption,
                       int helpContext)
    : QWidget(main, Qt::Tool | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                        Qt::WindowSystemMenuHint | Qt::WindowMinimizeButtonHint |
                        Qt::WindowCloseButtonHint) {
    setObjectName(QString::fromLatin1(objectName));
    setWindowTitle(caption);
    setProperty("helpContext", helpContext);
    setFont(standFont());
    hide();
    connect(new platform::FrameWatch(this), &platform::FrameWatch::changed, this,
            &ToolWindow::frameChanged);
}

void ToolWindow::placeFrame(const WindowRect& outer) {
    placeByFrame(*this, outer);
    // The corner asked for is kept, not one read back, so followsItsPlace compares against the
    // request.
    m_placedAt = QPoint(outer.left, outer.top);
}

void ToolWindow::placeFrameAt(int left, int top) {
    move(left, top);
    m_placedAt = QPoint(left, top);
}

bool ToolWindow::followsItsPlace() const {
    if (!m_placedAt) return false;
    // Just after the frame appears, the client area may still stand at the frame's place.
    const auto at = [](QPoint p) { return WindowPoint{p.x(), p.y()}; };
    const WindowPoint placed = at(*m_placedAt);
    const double scale = devicePixelRatioF();
    // Placed at (692, 69) with a 2-pixel frame added around it, the client area is still at (692,
    // 69) but the frame at (690, 67); only the second test matches then.
    const bool unmoved = standsWherePlaced(at(frameGeometry().topLeft()), placed, scale) ||
                         standsWherePlaced(at(geometry().topLeft()), placed, scale);
    return unmoved && (isHidden() || frameMargins(*this) != FrameMargins{});
}

void ToolWindow::closeEvent(QCloseEvent* event) {
    event->accept();
    // Hidden before closed() goes out, so directly connected slots already find isHidden() true.
    hide();
    Q_EMIT closed();
}

MainWindowFrame mainWindowFrame(const QWidget& main) {
    const bool shown = main.isVisible();
    QRect outer = main.frameGeometry();
    if (!shown)
        if (const QScreen* screen = main.screen()) outer = screen->availableGeometry();
    // Before the first show a bar has no height of its own yet: its size hint is what it takes.
    const auto heightOf = [shown](const QWidget* bar) {
        // isHidden() rather than !isVisible(): a bar inside a main window not yet shown is
        // invisible but not hidden, and its height must count.
        if (!bar || bar->isHidden()) return 0;
        return shown ? bar->height() : bar->sizeHint().height();
    };
    MainWindowFrame frame;
    frame.left = outer.left();
    frame.width = outer.width();
    frame.height = outer.height();
    frame.top = outer.top();
    frame.toolBarHeight = heightOf(main.findChild<QWidget*>(QStringLiteral("ToolBar")));
    frame.statusBarHeight = heightOf(main.findChild<QWidget*>(QStringLiteral("StatusBar1")));
    return frame;
}

WindowSize outerSizeOf(const QWidget& window) {
    const QRect outer = window.frameGeometry();
    return {outer.width(), outer.height()};
}

QFont standFont() {
    QFont font(QStringLiteral("MS Sans Serif"));
    font.setStyleHint(QFont::SansSerif);
    // A pixel size, unlike a point size, does not change with the screen's logical dpi.
    font.setPixelSize(11);
    return font;
}

}  // namespace standsim
