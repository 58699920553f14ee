#include "diagram_canvas.h"

#include "model/diagram_layout.h"
#include "model/step_engine.h"

#include <QPainter>
#include <QPolygon>

namespace innerview {
namespace {

const QColor kIdle = Qt::black;
const QColor kActive = QColor(255, 0, 0);

// A polyline in the diagram's pen style: wide pens with round ends and joins, and a one-pixel
// pen that stops one pixel short of the line's last point.
void drawPolyline(QPainter& p, QPolygon points, int width) {
    if (width == 1 && points.size() >= 2) {
        QPoint& last = points.last();
        const QPoint before = points[points.size() - 2];
        const auto towards = [](int from, int to) { return to > from ? 1 : (to < from ? -1 : 0); };
        last += QPoint(towards(last.x(), before.x()), towards(last.y(), before.y()));
    }
    p.drawPolyline(points);
}

// An open head with its tip at (X, Y), drawn with the painter's pen.
void DrawArrowHead(QPainter& p, int X, int Y, int Dir) {
    const auto head = arrowHead({X, Y}, Dir);
    if (!head) return;
    QPolygon arms;
    for (const Point& pt : *head) arms << QPoint(pt.x, pt.y);
    drawPolyline(p, arms, p.pen().width());
}

void drawArrow(QPainter& p, Arrow arrow, const QColor& colour) {
    const int width = penWidth(arrow);
    p.setPen(QPen(colour, width, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    const ArrowShape shape = arrowShape(arrow);
    QPolygon line;
    for (int i = 0; i < shape.pointCount; ++i) line << QPoint(shape.points[i].x, shape.points[i].y);
    drawPolyline(p, line, width);
    DrawArrowHead(p, shape.tip.x, shape.tip.y, static_cast<int>(shape.dir));
}

void DrawAlu(QPainter& p) {
    p.setPen(QPen(kIdle, 1));
    p.setBrush(Qt::white);
    QPolygon figure;
    for (const Point& pt : aluPolygon(rectOf("ShALU"))) figure << QPoint(pt.x, pt.y);
    p.drawPolygon(figure);
    p.setBrush(Qt::NoBrush);
}

}  // namespace

DiagramCanvas::DiagramCanvas(const Picture& picture, QWidget* parent)
    : QWidget(parent), m_picture(picture) {
    setAttribute(Qt::WA_TransparentForMouseEvents);
}

void DiagramCanvas::paintEvent(QPaintEvent*) {
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing, false);
    // Every arrow black, the ALU over their ends, then the active arrows in red on top: the
    // picture that a step draws.
    for (int i = 0; i < kArrowCount; ++i) drawArrow(p, static_cast<Arrow>(i), kIdle);
    DrawAlu(p);
    for (int i = 0; i < kArrowCount; ++i)
        if (m_picture.redArrows[i]) drawArrow(p, static_cast<Arrow>(i), kActive);
}

}  // namespace innerview
