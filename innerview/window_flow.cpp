/*
 * Creates the three windows once, then only shows and hides them; the diagram and the chooser are
 * handed the same selection object.
 */
#include "window_flow.h"

#include "chooser_window.h"
#include "diagram_window.h"
#include "main_window.h"

#include "qt_frame_watch.h"

namespace innerview {
namespace {

void present(QWidget& w) {
    w.show();
    w.raise();
    w.activateWindow();
}

}  // namespace

// m_selection is declared before the windows, so it exists when they receive it and is destroyed
// after them.
WindowFlow::WindowFlow()
    : m_main(std::make_unique<TForm1>(*this)),
      m_diagram(std::make_unique<TEmulForm>(*this, m_selection)),
      m_chooser(std::make_unique<TForm3>(*this, m_selection)) {
    // The chooser and the diagram stand in the middle of the screen.
    platform::centreByFrame(*m_diagram);
    platform::centreByFrame(*m_chooser);
}

// Defaulted here because unique_ptr needs the complete window types to delete them, and the header
// only forward-declares them.
WindowFlow::~WindowFlow() = default;

void WindowFlow::start() { present(*m_main); }

void WindowFlow::showMain() { present(*m_main); }

void WindowFlow::showChooser() {
    present(*m_chooser);
    m_chooser->FormActivate();
}

void WindowFlow::showDiagram() {
    present(*m_diagram);
    m_diagram->FormActivate();
}

void WindowFlow::hideMain() { m_main->hide(); }

void WindowFlow::hideChooser() { m_chooser->hide(); }

void WindowFlow::hideDiagram() { m_diagram->hide(); }

void WindowFlow::endProgram() {
    m_chooser->hide();
    m_diagram->hide();
    m_main->hide();
    // Emitted last, so directly connected slots run after all three hide calls.
    emit ended();
}

}  // namespace innerview
