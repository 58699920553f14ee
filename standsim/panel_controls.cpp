/*
 * Paints the lamps, switches and digits of a front panel from a small set of pictures drawn in
 * code. The pictures are made together on the first call of PanelPictures::get() and shared by all
 * controls. A setter stores its value and asks for a repaint only if it changed; the paint event
 * then picks the finished picture or, for a digit, has composeDigit assemble one from the blank
 * digit and the picture of each set bit. Segment pictures are drawn larger than their places, so
 * the geometry here converts between cell pixels and picture pixels.
 */
#include "panel_controls.h"

#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>
#include <QRadialGradient>

#include <cmath>

namespace standsim {

namespace {

constexpr int kLampSize = 15;
constexpr int kSwitchWidth = 17;
constexpr int kSwitchHeight = 23;
constexpr int kSegmentWidth = 23;  // every segment picture, stretched into its place
constexpr int kSegmentHeight = 31;

const QColor kDigitBackground(24, 16, 16);
const QColor kSegmentLit(255, 48, 32);
const QColor kSegmentDark(72, 24, 20);

// An unlit lamp is the same colour with its brightness divided by 3.3, so a channel of 255 drops
// to about 77. The gradient's centre lies up and to the left of the middle, which gives the lamp
// its highlight.
QImage lampPicture(QColor colour, bool lit) {
    QImage image(kLampSize, kLampSize, QImage::Format_ARGB32_Premultiplied);
    // A new QImage holds undefined pixels. Clearing them to transparent also lets the panel show
    // through at the corners around the disc.
    image.fill(Qt::transparent);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    const QColor body = lit ? colour : colour.darker(330);
    QRadialGradient light(QPointF(5.5, 5.0), 8.0);
    light.setColorAt(0.0, lit ? colour.lighter(170) : body.lighter(150));
    light.setColorAt(1.0, body);
    p.setPen(QPen(QColor(48, 48, 48), 1.0));
    p.setBrush(light);
    p.drawEllipse(QRectF(1.0, 1.0, 13.0, 13.0));
    return image;
}

// A toggle switch seen from the front: a plate with a lever up (on) or down (off).
QImage switchPicture(bool on) {
    QImage image(kSwitchWidth, kSwitchHeight, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QPen(QColor(64, 64, 64), 1.0));
    p.setBrush(QColor(176, 176, 176));
    p.drawRoundedRect(QRectF(1.5, 6.5, 14.0, 10.0), 2.0, 2.0);
    p.setBrush(QColor(40, 40, 40));
    p.drawRect(QRectF(6.5, 8.5, 4.0, 6.0));
    const QPointF pivot(8.5, 11.5);
    // y grows downwards, so 3.5 puts the knob 8 pixels above the pivot and 19.5 puts it 8 below.
    const QPointF knob(8.5, on ? 3.5 : 19.5);
    p.setPen(QPen(QColor(96, 96, 96), 3.0, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(pivot, knob);
    p.setPen(QPen(QColor(32, 32, 32), 1.0));
    p.setBrush(QColor(224, 224, 224));
    p.drawEllipse(knob, 3.0, 3.0);
    return image;
}

// Where a segment lights inside its place in the 19 x 27 cell (pixels, right and bottom
// exclusive). The lit part of every segment keeps left of x = 16, the decimal point's strip.
struct LitPart {
    SegmentPicture picture;
    int left, top, right, bottom;
};
// Coordinates are those of the whole cell. For a picture shared by several segments they hold at
// the first place that uses it, the one placeOf returns; blankDigitPicture shifts them for the
// others.
constexpr LitPart kLitParts[] = {
    {SegmentPicture::Top, 5, 2, 12, 5},      {SegmentPicture::Right, 13, 6, 15, 12},
    {SegmentPicture::Bottom, 5, 22, 12, 25}, {SegmentPicture::Left, 2, 15, 4, 21},
    {SegmentPicture::Middle, 5, 12, 12, 15}, {SegmentPicture::Point, 16, 22, 19, 25},
};

// Returns the first match, which makes that place the reference for shared pictures. A picture
// found in no place gets the first entry.
const SegmentPlace& placeOf(SegmentPicture picture) {
    for (const SegmentPlace& place : segmentPlaces())
        if (place.picture == picture) return place;
    return segmentPlaces()[0];
}

// The part of a picture that, stretched into `place`, lands on `lit`.
QRect pictureRect(const SegmentPlace& place, QRect lit) {
    // Undoes the stretching that composeDigit applies later. In a place 10 wide the factor is 23 /
    // 10 = 2.3, so a lit part from 3 to 7 pixels inside it covers picture columns 7 (6.9) up to 16
    // (16.1).
    const double sx = double(kSegmentWidth) / (place.right - place.left);
    const double sy = double(kSegmentHeight) / (place.bottom - place.top);
    const int left = int(std::lround((lit.left() - place.left) * sx));
    const int top = int(std::lround((lit.top() - place.top) * sy));
    // QRect's right and bottom are inclusive, so + 1 gives the outer edge. Rounding the edges and
    // subtracting keeps each edge within half a picture pixel of its exact place.
    const int right = int(std::lround((lit.right() + 1 - place.left) * sx));
    const int bottom = int(std::lround((lit.bottom() + 1 - place.top) * sy));
    return QRect(left, top, right - left, bottom - top);
}

QImage segmentPicture(SegmentPicture picture) {
    QImage image(kSegmentWidth, kSegmentHeight, QImage::Format_RGB32);
    // The background is opaque, so a lit segment later replaces its whole place in the digit, dark
    // segment included.
    image.fill(kDigitBackground);
    QPainter p(&image);
    for (const LitPart& part : kLitParts)
        if (part.picture == picture)
            p.fillRect(
                pictureRect(placeOf(picture), QRect(QPoint(part.left, part.top),
                                                    QPoint(part.right - 1, part.bottom - 1))),
                kSegmentLit);
    return image;
}

// The blank digit: every segment dark, drawn at its place scaled to the picture's size.
QImage blankDigitPicture() {
    QImage image(kSegmentWidth, kSegmentHeight, QImage::Format_RGB32);
    image.fill(kDigitBackground);
    QPainter p(&image);
    // The blank digit is kept at 23 x 31 like the segments and shrunk to 19 x 27 in composeDigit,
    // so the factors here are about 1.21 and 1.15.
    const double sx = double(kSegmentWidth) / kDigitWidth;
    const double sy = double(kSegmentHeight) / kDigitHeight;
    for (const SegmentPlace& place : segmentPlaces())
        for (const LitPart& part : kLitParts)
            if (part.picture == place.picture) {
                // The lit part of a shared picture sits at the same spot of each place.
                const int dx = place.left - placeOf(place.picture).left;
                // Both offsets are 0 at a picture's first place. At a further place they move the
                // lit part by the distance between the two places, so one table entry serves each
                // of them.
                const int dy = place.top - placeOf(place.picture).top;
                const QRectF lit(QPointF((part.left + dx) * sx, (part.top + dy) * sy),
                                 QPointF((part.right + dx) * sx, (part.bottom + dy) * sy));
                p.fillRect(lit.toRect(), kSegmentDark);
            }
    return image;
}

}  // namespace

const QImage& PanelPictures::segment(SegmentPicture picture) const {
    switch (picture) {
        case SegmentPicture::Top: return ImDSeg0;
        case SegmentPicture::Right: return ImDSeg1_2;
        case SegmentPicture::Bottom: return ImDSeg3;
        case SegmentPicture::Left: return ImDSeg4_5;
        case SegmentPicture::Middle: return ImDSeg6;
        case SegmentPicture::Point: return ImDSeg7;
    }
    // Reached only by a value outside the enumerators.
    return ImDSegOff;
}

const PanelPictures& PanelPictures::get() {
    // A static local is initialised once, even if several threads arrive together. The lambda lets
    // the struct be filled field by field and still end up const.
    static const PanelPictures pictures = [] {
        PanelPictures p;
        const QColor red(255, 40, 32);
        const QColor green(48, 232, 48);
        p.ImRdOff = lampPicture(red, false);
        p.ImRdOn = lampPicture(red, true);
        p.ImGrOff = lampPicture(green, false);
        p.ImGrOn = lampPicture(green, true);
        p.ImTrgOff = switchPicture(false);
        p.ImTrgOn = switchPicture(true);
        p.ImDSeg0 = segmentPicture(SegmentPicture::Top);
        p.ImDSeg1_2 = segmentPicture(SegmentPicture::Right);
        p.ImDSeg3 = segmentPicture(SegmentPicture::Bottom);
        p.ImDSeg4_5 = segmentPicture(SegmentPicture::Left);
        p.ImDSeg6 = segmentPicture(SegmentPicture::Middle);
        p.ImDSeg7 = segmentPicture(SegmentPicture::Point);
        p.ImDSegOff = blankDigitPicture();
        return p;
    }();
    return pictures;
}

QImage composeDigit(std::uint8_t segments) {
    const PanelPictures& pictures = PanelPictures::get();
    QImage digit(kDigitWidth, kDigitHeight, QImage::Format_RGB32);
    QPainter p(&digit);
    p.setCompositionMode(QPainter::CompositionMode_Source);
    // Must come first: it covers every pixel of the uninitialised image and supplies the dark
    // segments for the bits that are clear.
    p.drawImage(QRect(0, 0, kDigitWidth, kDigitHeight), pictures.ImDSegOff);
    for (int bit = 0; bit < 8; ++bit) {
        // Bit n belongs to entry n of segmentPlaces(). For 0x3F, bits 0 to 5 draw six pictures and
        // bits 6 and 7 are skipped, so those two segments stay dark. Where places overlap, the
        // higher bit is drawn on top.
        if (!(segments & (1u << bit))) continue;
        const SegmentPlace& place = segmentPlaces()[bit];
        p.drawImage(
            QRect(place.left, place.top, place.right - place.left, place.bottom - place.top),
            pictures.segment(place.picture));
    }
    return digit;
}

// --- controls ------------------------------------------------------------------------------------

PanelLamp::PanelLamp(LampColour colour, QWidget* parent) : QWidget(parent), m_colour(colour) {
    // The widget has exactly the picture's size, so paintEvent can draw at (0, 0) without scaling.
    setFixedSize(kLampSize, kLampSize);
}

void PanelLamp::setLit(bool lit) {
    if (lit == m_lit) return;
    m_lit = lit;
    // update() only queues a paint event, and several changes before it are merged into one paint
    // of the latest state.
    update();
}

void PanelLamp::paintEvent(QPaintEvent*) {
    const PanelPictures& pictures = PanelPictures::get();
    const QImage& image = m_colour == LampColour::Red
                              ? (m_lit ? pictures.ImRdOn : pictures.ImRdOff)
                              : (m_lit ? pictures.ImGrOn : pictures.ImGrOff);
    QPainter(this).drawImage(0, 0, image);
}

PanelSwitch::PanelSwitch(QWidget* parent) : QWidget(parent) {
    setFixedSize(kSwitchWidth, kSwitchHeight);
}

void PanelSwitch::setOn(bool on) {
    if (on == m_on) return;
    m_on = on;
    update();
}

void PanelSwitch::paintEvent(QPaintEvent*) {
    const PanelPictures& pictures = PanelPictures::get();
    QPainter(this).drawImage(0, 0, m_on ? pictures.ImTrgOn : pictures.ImTrgOff);
}

void PanelSwitch::mouseDoubleClickEvent(QMouseEvent* event) {
    // The switch does not flip itself: m_on stays as it is until the receiver of the signal calls
    // setOn. Other mouse buttons are ignored.
    if (event->button() == Qt::LeftButton) Q_EMIT doubleClicked();
}

PanelDigit::PanelDigit(QWidget* parent) : QFrame(parent) {
    setFrameStyle(QFrame::Panel | QFrame::Sunken);
    setLineWidth(1);
    // The 2 extra pixels are the one-pixel frame on each side, so the contents rectangle is
    // exactly one digit in size.
    setFixedSize(kDigitWidth + 2, kDigitHeight + 2);
}

void PanelDigit::setSegments(std::uint8_t segments) {
    if (segments == m_segments) return;
    m_segments = segments;
    update();
}

void PanelDigit::paintEvent(QPaintEvent* event) {
    // The base class draws the bevel first, then the digit fills the area inside it. The digit is
    // composed anew on each paint, so setSegments has only a byte to store and no picture to keep
    // in step.
    QFrame::paintEvent(event);
    QPainter(this).drawImage(contentsRect().topLeft(), composeDigit(m_segments));
}

}  // namespace standsim
