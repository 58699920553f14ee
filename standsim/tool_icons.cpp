/*
 * Turns a button's name into an icon by running a small drawing routine. The name is looked up in
 * a table of routines, and the one found is run twice, on a 16-pixel and a 32-pixel pixmap, which
 * together make up the icon. The routines share the palette and a few helper shapes, and all of
 * them draw in the same 16 x 16 coordinates whatever the real pixel size. Each run gets a new
 * painter, so pen, brush and font settings don't carry over from one picture to another.
 */
#include "tool_icons.h"

#include <QFont>
#include <QPainter>
#include <QPainterPath>
#include <QPixmap>
#include <QPolygonF>

#include <functional>
#include <map>

namespace standsim {

namespace {

constexpr int kSize = 16;  // drawn on a 16 x 16 grid, scaled for larger screens

const QColor kInk(40, 40, 40);
const QColor kPaper(250, 250, 250);
const QColor kFolder(232, 190, 60);
const QColor kBlue(40, 90, 200);
const QColor kGreen(30, 150, 40);
const QColor kRed(210, 40, 30);

// Coordinates end in .5 because a one-unit pen is centred on its line: at x = 3.5 it covers 3 to
// 4, exactly one pixel column. On whole numbers antialiasing would smear it over two columns.
void page(QPainter& p) {  // a sheet with a folded corner
    p.setPen(kInk);
    p.setBrush(kPaper);
    p.drawPolygon(QPolygonF({{3.5, 1.5}, {10.5, 1.5}, {13.5, 4.5}, {13.5, 14.5}, {3.5, 14.5}}));
    p.drawPolyline(QPolygonF({{10.5, 1.5}, {10.5, 4.5}, {13.5, 4.5}}));
}

// Draws one blue horizontal line for each y, standing for rows of text.
void lines(QPainter& p, double left, double right, std::initializer_list<double> ys) {
    p.setPen(QPen(kBlue, 1));
    for (double y : ys) p.drawLine(QPointF(left, y), QPointF(right, y));
}

// The pins are drawn first as full lines and the body then covers their middles. With top = 9 the
// pins run from y = 8 to 15 and the body from 9.5 to 14.5, so just the pin ends stick out.
void chip(QPainter& p, double top) {  // a processor: a dark body with pins
    p.setPen(kInk);
    for (double x : {5.5, 8.0, 10.5}) {
        p.drawLine(QPointF(x, top - 1), QPointF(x, top + 6));
    }
    p.setBrush(kInk);
    p.drawRect(QRectF(3.5, top + 0.5, 9, 5));
}

// The head is 5 wide and its tip lies half a unit past the shaft. For x = 12.5 and bottom = 7 its
// base runs from 10 to 15 at y = 4.5 and its tip is at y = 7.5.
void arrowDown(QPainter& p, QColor c, double x, double top, double bottom) {
    p.setPen(QPen(c, 1.5));
    p.drawLine(QPointF(x, top), QPointF(x, bottom));
    p.setBrush(c);
    p.drawPolygon(QPolygonF({{x - 2.5, bottom - 2.5}, {x + 2.5, bottom - 2.5}, {x, bottom + 0.5}}));
}

// Mirror of arrowDown: the head sits at the top end, so top = 1 puts its base at y = 3.5 and its
// tip at y = 0.5.
void arrowUp(QPainter& p, QColor c, double x, double top, double bottom) {
    p.setPen(QPen(c, 1.5));
    p.drawLine(QPointF(x, top), QPointF(x, bottom));
    p.setBrush(c);
    p.drawPolygon(QPolygonF({{x - 2.5, top + 2.5}, {x + 2.5, top + 2.5}, {x, top - 0.5}}));
}

using Painter = std::function<void(QPainter&)>;

// The table is built on the first call and kept, so the reference and iterators into it stay valid
// for later calls. Its keys must match the button names exactly, including case.
const std::map<QString, Painter>& painters() {
    static const std::map<QString, Painter> kPainters = {
        {"SBttnNew",
         [](QPainter& p) {
             page(p);
             p.setPen(QPen(kGreen, 2));
             p.drawLine(QPointF(8.5, 7), QPointF(8.5, 13));
             p.drawLine(QPointF(5.5, 10), QPointF(11.5, 10));
         }},
        {"SBttnOpen",
         [](QPainter& p) {
             p.setPen(kInk);
             p.setBrush(kFolder.darker(115));
             p.drawPolygon(QPolygonF(
                 {{1.5, 3.5}, {6.5, 3.5}, {7.5, 5.5}, {13.5, 5.5}, {13.5, 13.5}, {1.5, 13.5}}));
             p.setBrush(kFolder);
             p.drawPolygon(QPolygonF({{3.5, 7.5}, {15.5, 7.5}, {13.5, 13.5}, {1.5, 13.5}}));
         }},
        {"SBttnClose",
         [](QPainter& p) {
             page(p);
             p.setPen(QPen(kRed, 2));
             p.drawLine(QPointF(5.5, 7.5), QPointF(11.5, 13.5));
             p.drawLine(QPointF(11.5, 7.5), QPointF(5.5, 13.5));
         }},
        {"SBttnSave",
         [](QPainter& p) {  // a floppy disk
             p.setPen(kInk);
             p.setBrush(kBlue);
             p.drawRect(QRectF(1.5, 1.5, 13, 13));
             p.setBrush(kPaper);
             p.drawRect(QRectF(3.5, 1.5, 9, 5));
             p.setBrush(QColor(180, 180, 180));
             p.drawRect(QRectF(4.5, 9.5, 7, 5));
         }},
        {"SBttnView",
         [](QPainter& p) {  // the tool windows side by side
             p.setPen(kInk);
             // The two windows overlap between x = 7.5 and 8.5, and the second is drawn later, so
             // it lies on top.
             for (QRectF r : {QRectF(1.5, 2.5, 7, 6), QRectF(7.5, 6.5, 7, 7)}) {
                 p.setBrush(kPaper);
                 p.drawRect(r);
                 p.setBrush(kBlue);
                 p.drawRect(QRectF(r.left(), r.top(), r.width(), 2));
             }
         }},
        {"SBttnUnAsm",
         [](QPainter& p) {  // from the processor's bytes back to text
             chip(p, 9);
             arrowUp(p, kGreen, 12.5, 1, 7);
             lines(p, 2, 9, {2.5, 4.5, 6.5});
         }},
        {"SBttnAsm",
         [](QPainter& p) {  // from text into the processor's bytes
             lines(p, 2, 9, {2.5, 4.5, 6.5});
             arrowDown(p, kGreen, 12.5, 1, 7);
             chip(p, 9);
         }},
        {"SBttnAbout",
         [](QPainter& p) {  // the processor reset: a turning arrow
             p.setPen(QPen(kBlue, 2));
             p.setBrush(Qt::NoBrush);
             // Qt counts arc angles in sixteenths of a degree, anticlockwise from three o'clock.
             // The arc starts at 60 degrees and sweeps 280 to end at 340, which leaves an
             // 80-degree gap on the right; the arrowhead below sits at the 60-degree end.
             p.drawArc(QRectF(3, 3, 10, 10), 60 * 16, 280 * 16);
             p.setPen(Qt::NoPen);
             p.setBrush(kBlue);
             p.drawPolygon(QPolygonF({{9.5, 0.5}, {13.5, 3.5}, {9.0, 6.0}}));
         }},
        {"SBttnStop",
         [](QPainter& p) {
             p.setPen(kRed.darker(130));
             p.setBrush(kRed);
             p.drawRect(QRectF(3.5, 3.5, 9, 9));
         }},
        {"SBttnRun",
         [](QPainter& p) {
             p.setPen(kGreen.darker(130));
             p.setBrush(kGreen);
             p.drawPolygon(QPolygonF({{4.5, 2.5}, {13.5, 8}, {4.5, 13.5}}));
         }},
        {"SBttnMCycle",
         [](QPainter& p) {  // one bus cycle: a clock pulse
             p.setPen(QPen(kBlue, 2));
             p.setBrush(Qt::NoBrush);
             // y grows downwards, so 12 is the low level and 4 the high one.
             p.drawPolyline(QPolygonF({{1, 12}, {4, 12}, {4, 4}, {9, 4}, {9, 12}, {15, 12}}));
         }},
        {"SBttnStep",
         [](QPainter& p) {  // one instruction: play up to a bar
             p.setPen(kGreen.darker(130));
             p.setBrush(kGreen);
             p.drawPolygon(QPolygonF({{2.5, 3.5}, {9.5, 8}, {2.5, 12.5}}));
             p.setBrush(kInk);
             p.setPen(Qt::NoPen);
             p.drawRect(QRectF(11, 3, 2.5, 10));
         }},
        {"SBttnHelp",
         [](QPainter& p) {
             p.setPen(kBlue.darker(130));
             p.setBrush(kBlue);
             p.drawEllipse(QRectF(1.5, 1.5, 13, 13));
             QFont f = p.font();
             // A pixel size is measured in the painter's 16-unit coordinates, so the question mark
             // doubles with the rest of the picture at scale 2.
             f.setPixelSize(11);
             f.setBold(true);
             p.setFont(f);
             p.setPen(Qt::white);
             p.drawText(QRectF(1.5, 1.5, 13, 13), Qt::AlignCenter, QStringLiteral("?"));
         }},
        {"SBttnExit",
         [](QPainter& p) {  // a door and the way out
             p.setPen(kInk);
             p.setBrush(QColor(150, 100, 60));
             p.drawRect(QRectF(2.5, 1.5, 7, 13));
             p.setPen(QPen(kRed, 2));
             p.drawLine(QPointF(7, 8), QPointF(14, 8));
             p.setPen(Qt::NoPen);
             p.setBrush(kRed);
             p.drawPolygon(QPolygonF({{11, 4.5}, {15.5, 8}, {11, 11.5}}));
         }},
    };
    return kPainters;
}

// At scale 2 the pixmap has 32 x 32 real pixels, but its device pixel ratio of 2 lets the painter
// still work in 16 x 16 units. The ratio must be set before the painter is opened, or the picture
// would fill just the top left quarter.
QPixmap paint(const Painter& painter, int scale) {
    QPixmap pixmap(kSize * scale, kSize * scale);
    pixmap.setDevicePixelRatio(scale);
    // A new pixmap's contents are undefined, so it is cleared before the shapes are drawn.
    pixmap.fill(Qt::transparent);
    QPainter p(&pixmap);
    p.setRenderHint(QPainter::Antialiasing);
    painter(p);
    return pixmap;
}

}  // namespace

QIcon toolIcon(const QString& buttonName) {
    const auto it = painters().find(buttonName);
    if (it == painters().end()) return {};
    QIcon icon;
    // With both sizes present Qt can take the sharper pixmap on a high-density screen instead of
    // enlarging the small one.
    for (int scale : {1, 2}) icon.addPixmap(paint(it->second, scale));
    return icon;
}

}  // namespace standsim
