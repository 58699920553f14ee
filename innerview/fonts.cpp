#include "fonts.h"

namespace innerview {

QFont windowFont() {
    QFont f(QStringLiteral("MS Sans Serif"));
    f.setStyleHint(QFont::SansSerif);
    f.setPixelSize(11);
    f.setStretch(QFont::SemiCondensed);
    return f;
}

QFont gridFont() {
    QFont f = windowFont();
    f.setStretch(QFont::Condensed);  // "LXI SP,d16" and "PUSH PSW" on one line
    return f;
}

QFont courierFont(int pixelSize, bool bold) {
    QFont f(QStringLiteral("Courier"));
    f.setStyleHint(QFont::TypeWriter);
    f.setFixedPitch(true);
    f.setPixelSize(pixelSize);
    f.setBold(bold);
    f.setStretch(QFont::Unstretched);  // set, so that it is not taken from the window's font
    return f;
}

}  // namespace innerview
