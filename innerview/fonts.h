// The fonts the windows ask for. The named faces are rarely installed on Linux, so each is asked
// for by its family with a style hint, at its fixed pixel height. The sans-serif faces on Linux run
// wider than "MS Sans Serif", so the window font is a semi-condensed one: the longest captions
// then fit their controls.
#pragma once

#include <QFont>

namespace innerview {

QFont windowFont();                           // "MS Sans Serif", 11 pixels
QFont gridFont();                             // the same, narrow enough for 46-pixel cells
QFont courierFont(int pixelSize, bool bold);  // "Courier"

}  // namespace innerview
