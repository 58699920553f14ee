#pragma once
// Dialog units of a dialog template, in pixels. A template gives positions and sizes in units of
// its font: a horizontal unit is a quarter of the font's average character width, a vertical
// unit an eighth of its height. The fonts are those our templates name, measured on the system
// they came from; on our machines the desktop's sans serif stands in for them, semi-condensed and
// at the same pixel size, which gives about the same metrics.
//
//   widget->setGeometry(platform::dialogRect(platform::kMsSansSerif8, 196, 104, 32, 14));
//   dialog->setFont(platform::dialogFont(platform::kMsSansSerif8));

#include <QFont>
#include <QRect>

namespace platform {

struct DialogFont {
    int baseWidth;   // average character width, pixels
    int baseHeight;  // character height, pixels
    int pixelSize;   // the font's size
};

inline constexpr DialogFont kMsSansSerif8{6, 13, 11};
inline constexpr DialogFont kMsSansSerif10{7, 16, 13};

int dialogX(const DialogFont& font, int units);
int dialogY(const DialogFont& font, int units);
QRect dialogRect(const DialogFont& font, int x, int y, int width, int height);
QSize dialogSize(const DialogFont& font, int width, int height);
QFont dialogFont(const DialogFont& font);

}  // namespace platform
