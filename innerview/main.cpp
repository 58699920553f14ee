// innerview: steps through the clock states of one chosen 8080 instruction on a block diagram
// of the processor.
#include "qt_translation.h"
#include "window_flow.h"

#include <QApplication>

int main(int argc, char* argv[]) {
    QApplication app(argc, argv);
    platform::loadQtTranslation(app);  // Qt's own controls speak Russian too
    // Windows are hidden, never closed, on the way between them; the main window ends the run.
    app.setQuitOnLastWindowClosed(false);
    innerview::WindowFlow flow;
    QObject::connect(&flow, &innerview::WindowFlow::ended, &app, &QApplication::quit,
                     Qt::QueuedConnection);
    flow.start();
    return app.exec();
}
