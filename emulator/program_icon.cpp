#include "program_icon.h"

#include <QPainter>
#include <QPixmap>

namespace emulator {

// A 40-pin package seen from above, with "80" on it: drawn once, at the sizes a window manager
// asks for most.
QIcon programIcon() {
    QIcon icon;
    for (const int size : {16, 32, 48}) {
        QPixmap picture(size, size);
        picture.fill(Qt::transparent);
        QPainter painter(&picture);
        const qreal unit = size / 16.0;
        painter.scale(unit, unit);
        painter.setPen(Qt::NoPen);
        painter.setBrush(QColor(192, 192, 192));
        for (int pin = 0; pin < 6; ++pin) {
            painter.drawRect(QRectF(1.5 + 2.2 * pin, 0.5, 1.2, 2));
            painter.drawRect(QRectF(1.5 + 2.2 * pin, 13.5, 1.2, 2));
        }
        painter.setBrush(QColor(40, 40, 40));
        painter.drawRect(QRectF(0.5, 2.5, 15, 11));
        painter.setPen(QColor(255, 255, 255));
        QFont font;
        font.setPixelSize(7);
        font.setBold(true);
        painter.setFont(font);
        painter.drawText(QRectF(0.5, 2.5, 15, 11), Qt::AlignCenter, QStringLiteral("80"));
        icon.addPixmap(picture);
    }
    return icon;
}

QCursor linkCursor() { return QCursor(Qt::PointingHandCursor); }

}  // namespace emulator
