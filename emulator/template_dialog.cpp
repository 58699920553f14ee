#include "template_dialog.h"

#include <QKeyEvent>

namespace emulator {

TemplateDialog::TemplateDialog(QWidget* owner, int id, const char* caption, QSize size)
    : QDialog(owner, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                         Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint) {
    setObjectName(QString::number(id));
    setWindowTitle(QString::fromUtf8(caption));
    setWindowModality(Qt::WindowModal);
    setFont(platform::dialogFont(kTemplateFont));
    setFixedSize(platform::dialogSize(kTemplateFont, size.width(), size.height()));
    if (owner)
        move(owner->mapToGlobal(
            QPoint(platform::dialogX(kTemplateFont, 47), platform::dialogY(kTemplateFont, 54))));
}

void TemplateDialog::keyPressEvent(QKeyEvent* event) {
    // The templates have no Cancel command for Esc to give; the dialog stays as it is.
    if (event->key() == Qt::Key_Escape) return;
    QDialog::keyPressEvent(event);
}

}  // namespace emulator
