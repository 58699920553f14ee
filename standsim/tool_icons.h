#pragma once
// The tool bar's pictures, painted at start-up: plain shapes in a few clear colours, one per
// button, so the bar needs no image files. Disabled buttons get Qt's greyed-out version.
//
//   button->setIcon(toolIcon("SBttnRun"));   // a green "play" triangle
//
// An unknown name gives an empty icon.

#include <QIcon>
#include <QString>

namespace standsim {

QIcon toolIcon(const QString& buttonName);

}  // namespace standsim
