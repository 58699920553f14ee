// Where TLForm1 and the windows beside it stand on the screen: the main window filling the
// screen's work area, the tool windows arranged at its right edge ("&Все"), the front panel in
// its lower left; and those places taken again once the window manager has framed the windows.

#include "main_window.h"

#include "front_panel_window.h"
#include "ports_window.h"
#include "ram_window.h"
#include "registers_window.h"
#include "stack_window.h"
#include "window_frame.h"

#include "qt_frame_watch.h"

#include <QScreen>

namespace standsim {

// A window with a single border is not resizable by its frame, and window managers do not
// maximize a window of fixed size: the window is fixed to the work area by its frame instead,
// which is what maximized means for it.
void TLForm1::showFillingTheScreen() {
    fillScreen();
    show();
}

void TLForm1::fillScreen() {
    const QScreen* shownOn = screen();
    if (!shownOn) return;
    const QRect area = shownOn->availableGeometry();
    const WindowSize client = clientSize({area.width(), area.height()}, frameMargins(*this));
    setFixedSize(client.width, client.height);
    move(area.topLeft());
}

void TLForm1::watchFrames() {
    connect(new platform::FrameWatch(this), &platform::FrameWatch::changed, this,
            &TLForm1::fillScreen);
    connect(&m_followFrames, &FrameTimer::timeout, this, &TLForm1::followFrames);
    if (const QScreen* shownOn = screen())
        connect(shownOn, &QScreen::availableGeometryChanged, this, &TLForm1::fillScreen);
}

void TLForm1::ArrangeForms() { arrangeToolWindows(Arranging::All); }

// A frame learnt after the arrangement changes the outer sizes it worked with: the windows that
// still stand where they were put follow, once the window manager has done with the frame (a
// frame later); a window the user has moved stays.
void TLForm1::followFrames() {
    arrangeToolWindows(Arranging::Unmoved);
    if (m_frontPanel && m_frontPanel->followsItsPlace()) m_frontPanel->placeFirst();
}

void TLForm1::arrangeToolWindows(Arranging which) {
    if (!m_registersWindow) return;
    const ToolLayout at = arrangeForms(mainWindowFrame(*this), outerSizeOf(*m_registersWindow));
    const auto due = [which](const ToolWindow* window) {
        return window && (which == Arranging::All || window->followsItsPlace());
    };
    if (due(m_registersWindow))
        m_registersWindow->placeFrameAt(at.registers.left, at.registers.top);
    for (auto [window, rect] : {std::pair<ToolWindow*, WindowRect>{m_stackWindow, at.stack},
                                {m_portsWindow, at.ports},
                                {m_ramWindow, at.ram}})
        if (due(window)) window->placeFrame(rect);
}

void TLForm1::setRegistersWindow(TLForm5* window) {
    m_registersWindow = window;
    connectToolWindow(window);
}

void TLForm1::setStackWindow(TLForm6* window) {
    m_stackWindow = window;
    connectToolWindow(window);
}

void TLForm1::setRamWindow(TLForm4* window) {
    m_ramWindow = window;
    connectToolWindow(window);
}

void TLForm1::setPortsWindow(TLPorts* window) {
    m_portsWindow = window;
    connect(window, &ToolWindow::frameChanged, &m_followFrames, &FrameTimer::request);
}

void TLForm1::setFrontPanel(TLForm2* panel) {
    m_frontPanel = panel;
    connectToolWindow(panel);
}

void TLForm1::connectToolWindow(ToolWindow* window) {
    connect(window, &ToolWindow::closed, this, &TLForm1::toolWindowClosed);
    connect(window, &ToolWindow::frameChanged, &m_followFrames, &FrameTimer::request);
}

}  // namespace standsim
