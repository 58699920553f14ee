#include "switch_button.h"

#include <QPainter>

namespace simple {
namespace {

const QColor kLight(255, 255, 255);
const QColor kShadow(64, 64, 64);
const QColor kReleasedFace(212, 208, 200);  // the desktop's classic button face
const QColor kPressedFace(0, 150, 0);

}  // namespace

SwitchButton::SwitchButton(QWidget* parent) : QPushButton(parent) { setCheckable(true); }

SwitchButton::Look SwitchButton::look(bool in) {
    if (in) return {kPressedFace, kShadow, kLight, true};
    return {kReleasedFace, kLight, kShadow, false};
}

void SwitchButton::paintEvent(QPaintEvent*) {
    // While the mouse holds it down, the button shows the position it is going to.
    const Look shown = look(isChecked() != isDown());
    QPainter painter(this);
    const QRect area = rect();
    // Two-pixel edges, the face inside them.
    painter.fillRect(area, shown.bottomRightEdge);
    painter.fillRect(QRect(area.topLeft(), QSize(area.width() - 1, 2)), shown.topLeftEdge);
    painter.fillRect(QRect(area.topLeft(), QSize(2, area.height() - 1)), shown.topLeftEdge);
    const QRect face = area.adjusted(2, 2, -2, -2);
    painter.fillRect(face, shown.face);
    if (shown.mark) painter.fillRect(face.adjusted(3, 3, -3, -3), kLight);
    if (hasFocus()) {
        painter.setPen(QPen(shown.mark ? kLight : kShadow, 1, Qt::DotLine));
        painter.drawRect(face.adjusted(0, 0, -1, -1));
    }
}

}  // namespace simple
