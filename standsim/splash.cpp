#include "splash.h"

#include <QApplication>
#include <QLabel>
#include <QLinearGradient>
#include <QPainter>
#include <QScreen>

namespace standsim {

namespace {

constexpr int kWidth = 361;
constexpr int kHeight = 249;
constexpr const char* kTitle = "Программная модель стенда УМПК-80";

// Image1: the stand drawn in a few strokes: the board, the six-digit display, the keypad, the
// LEDs and switches, the processor.
void paintStand(QPainter& p) {
    QLinearGradient sky(0, 0, 0, kHeight);
    sky.setColorAt(0, QColor(20, 40, 110));
    sky.setColorAt(1, QColor(5, 10, 40));
    p.fillRect(0, 0, kWidth, kHeight, sky);

    const QRectF board(22, 16, 317, 166);
    p.setPen(QPen(QColor(10, 60, 20), 2));
    p.setBrush(QColor(30, 120, 60));
    p.drawRoundedRect(board, 6, 6);

    // The display: six digits showing "580 80".
    p.setPen(Qt::NoPen);
    p.setBrush(Qt::black);
    p.drawRect(QRectF(40, 30, 168, 44));
    QFont digits(QStringLiteral("Monospace"));
    digits.setStyleHint(QFont::Monospace);
    digits.setPixelSize(34);
    digits.setBold(true);
    p.setFont(digits);
    p.setPen(QColor(255, 60, 40));
    p.drawText(QRectF(40, 30, 168, 44), Qt::AlignCenter, QStringLiteral("580 80"));

    // The keypad: four rows of six keys.
    for (int row = 0; row < 4; ++row)
        for (int col = 0; col < 6; ++col) {
            const QRectF key(226 + col * 17, 30 + row * 17, 14, 14);
            p.setPen(QColor(40, 40, 40));
            p.setBrush(row == 0 && col >= 4 ? QColor(200, 60, 50) : QColor(225, 225, 215));
            p.drawRect(key);
        }

    // The processor with its pins.
    p.setPen(QColor(160, 160, 160));
    for (int i = 0; i < 14; ++i) {
        p.drawLine(QPointF(48 + i * 9, 96), QPointF(48 + i * 9, 92));
        p.drawLine(QPointF(48 + i * 9, 120), QPointF(48 + i * 9, 124));
    }
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(25, 25, 25));
    p.drawRect(QRectF(42, 96, 130, 24));
    QFont chip = p.font();
    chip.setPixelSize(11);
    chip.setBold(false);
    p.setFont(chip);
    p.setPen(QColor(220, 220, 220));
    p.drawText(QRectF(42, 96, 130, 24), Qt::AlignCenter, QStringLiteral("КР580ВМ80А"));

    // Eight LEDs and eight switches.
    for (int i = 0; i < 8; ++i) {
        p.setPen(Qt::NoPen);
        p.setBrush(i % 3 == 0 ? QColor(255, 70, 50) : QColor(90, 20, 20));
        p.drawEllipse(QPointF(200 + i * 16, 104), 5, 5);
        p.setBrush(QColor(200, 200, 200));
        p.drawRect(QRectF(196 + i * 16, 134, 8, 22));
        p.setBrush(QColor(60, 60, 60));
        p.drawRect(QRectF(197 + i * 16, i % 2 ? 135 : 145, 6, 10));
    }
}

}  // namespace

TF1::TF1(QWidget* parent) : QWidget(parent) {
    setObjectName(QStringLiteral("F1"));
    setWindowFlags(Qt::SplashScreen | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint);
    setAttribute(Qt::WA_ShowWithoutActivating);
    setFixedSize(kWidth, kHeight);
    setEnabled(false);  // takes no input

    auto* label = new QLabel(QString::fromUtf8(kTitle), this);
    label->setObjectName(QStringLiteral("Label1"));
    QFont f = label->font();
    f.setPixelSize(16);
    f.setBold(true);
    f.setItalic(true);
    label->setFont(f);
    label->setAutoFillBackground(true);
    // A disabled widget greys its text; the splash keeps its colours.
    label->setStyleSheet(QStringLiteral("QLabel { color: yellow; background: navy; }"));
    // Narrower letters where the font's own would run past the picture's edge.
    for (int stretch : {QFont::SemiCondensed, QFont::Condensed}) {
        if (label->fontMetrics().horizontalAdvance(label->text()) <= kWidth - 14) break;
        f.setStretch(stretch);
        label->setFont(f);
    }
    label->adjustSize();
    label->move(10, 196);
}

void TF1::showNow() {
    if (const QScreen* screen = QGuiApplication::primaryScreen())
        move(screen->geometry().center() - rect().center());
    show();
    repaint();
    QApplication::processEvents();
}

void TF1::paintEvent(QPaintEvent*) {
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    paintStand(p);
}

}  // namespace standsim
