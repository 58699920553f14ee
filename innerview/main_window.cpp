#include "main_window.h"

#include "fonts.h"
#include "qt_text.h"
#include "model/ui_texts.h"
#include "window_flow.h"

#include <QCloseEvent>
#include <QPushButton>

namespace innerview {
namespace {

// The window's outer size is 187 x 234; Qt sizes the client area, so take off a sizeable
// frame's borders and title bar.
constexpr int kFrameWidth = 8;
constexpr int kFrameHeight = 27;

}  // namespace

TForm1::TForm1(WindowFlow& flow) : QWidget(nullptr), m_flow(flow) {
    setObjectName(QStringLiteral("Form1"));
    setWindowTitle(toQString(texts::kForm1Caption));
    setFont(windowFont());
    resize(187 - kFrameWidth, 234 - kFrameHeight);
    move(518, 368);

    BitBtn1 = new QPushButton(toQString(texts::kForm1Start), this);
    BitBtn1->setObjectName(QStringLiteral("BitBtn1"));
    BitBtn1->setGeometry(52, 64, 75, 25);
    BitBtn2 = new QPushButton(toQString(texts::kForm1Quit), this);
    BitBtn2->setObjectName(QStringLiteral("BitBtn2"));
    BitBtn2->setGeometry(52, 108, 75, 25);
    setTabOrder(BitBtn1, BitBtn2);

    connect(BitBtn1, &QPushButton::clicked, this, &TForm1::BitBtn1Click);
    connect(BitBtn2, &QPushButton::clicked, this, &TForm1::BitBtn2Click);
}

void TForm1::BitBtn1Click() { m_flow.showChooser(); }

void TForm1::BitBtn2Click() { m_flow.endProgram(); }

void TForm1::closeEvent(QCloseEvent* event) {
    // The main window's title bar ends the program, as its exit button does.
    event->accept();
    m_flow.endProgram();
}

}  // namespace innerview
