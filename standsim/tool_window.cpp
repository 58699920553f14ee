#include "tool_window.h"

#include <QCloseEvent>
#include <QFont>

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
}

void ToolWindow::closeEvent(QCloseEvent* event) {
    event->accept();
    hide();
    Q_EMIT closed();
}

QFont standFont() {
    QFont font(QStringLiteral("MS Sans Serif"));
    font.setStyleHint(QFont::SansSerif);
    font.setPixelSize(11);
    return font;
}

}  // namespace standsim
