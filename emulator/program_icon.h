#pragma once
// The emulator's pictures: the dialog's big icon (a chip) and the pointer over links (a pointing
// hand with its hot spot at the fingertip).

#include <QCursor>
#include <QIcon>

namespace emulator {

QIcon programIcon();
QCursor linkCursor();

}  // namespace emulator
