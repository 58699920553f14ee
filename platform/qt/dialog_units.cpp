#include "dialog_units.h"

namespace platform {
namespace {

// Rounded to the nearest pixel, as the template's own conversion does.
int scale(int units, int base, int divisor) { return (units * base + divisor / 2) / divisor; }

}  // namespace

int dialogX(const DialogFont& font, int units) { return scale(units, font.baseWidth, 4); }

int dialogY(const DialogFont& font, int units) { return scale(units, font.baseHeight, 8); }

QRect dialogRect(const DialogFont& font, int x, int y, int width, int height) {
    return {dialogX(font, x), dialogY(font, y), dialogX(font, width), dialogY(font, height)};
}

QSize dialogSize(const DialogFont& font, int width, int height) {
    return {dialogX(font, width), dialogY(font, height)};
}

QFont dialogFont(const DialogFont& font) {
    QFont result(QStringLiteral("Sans Serif"));
    result.setStyleHint(QFont::SansSerif);
    result.setPixelSize(font.pixelSize);
    // The usual sans serif is wider than the templates' font; its semi-condensed face has about
    // the same average width and height, so the templates' texts fit their controls again.
    result.setStretch(QFont::SemiCondensed);
    return result;
}

}  // namespace platform
