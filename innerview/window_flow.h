// The hand-over between innerview's three windows. Only one of them is visible at a time: a
// window shown by this code runs its activation handler, which hides the window before it.
// The handlers are driven from here, not by the window system's activation events, so that
// switching to another program and back leaves a demonstration where it was.
//
//   WindowFlow flow;                       // creates TForm1, TEmulForm, TForm3, all hidden
//   connect(&flow, &WindowFlow::ended, &app, &QApplication::quit);
//   flow.start();                          // the main window
#pragma once

#include "model/chooser_model.h"

#include <QObject>

#include <memory>

namespace innerview {

class TEmulForm;
class TForm1;
class TForm3;

class WindowFlow : public QObject {
    Q_OBJECT
public:
    WindowFlow();
    ~WindowFlow() override;

    void start();
    void showMain();
    void showChooser();
    void showDiagram();
    void hideMain();
    void hideChooser();
    void hideDiagram();
    // Hides every window and reports the end; the program's event loop ends on it.
    void endProgram();

    TForm1& mainWindow() { return *m_main; }
    TForm3& chooser() { return *m_chooser; }
    TEmulForm& diagram() { return *m_diagram; }
    const Selection& selection() const { return m_selection; }

signals:
    void ended();

private:
    Selection m_selection;
    std::unique_ptr<TForm1> m_main;
    std::unique_ptr<TEmulForm> m_diagram;
    std::unique_ptr<TForm3> m_chooser;
};

}  // namespace innerview
