#include "device_window.h"

#include "switch_button.h"
#include "texts.h"

#include <QPainter>

namespace simple {
namespace {

// The window is 200 × 80 pixels with its frame, at 100, 100 on the screen. Its client area is
// that less a fixed frame of 3 pixels a side and a tool window's small caption of 16 pixels; the
// window manager draws its own frame around the client.
constexpr QPoint kPosition(100, 100);
constexpr QSize kClientSize(200 - 2 * 3, 80 - 2 * 3 - 16);

// Lamps and buttons, position i from the left:
//   lamp    x 8 + 23 i, y 5,  15 × 15
//   button  x 8 + 23 i, y 30, 15 × 15
constexpr int kLeft = 8;
constexpr int kPitch = 23;
constexpr int kSide = 15;
constexpr int kLampTop = 5;
constexpr int kButtonTop = 30;

}  // namespace

SimplePort::SimplePort(DeviceState& device, std::function<void()> switched)
    : QWidget(nullptr, Qt::Tool | Qt::WindowStaysOnTopHint | Qt::CustomizeWindowHint |
                           Qt::WindowTitleHint | Qt::WindowCloseButtonHint),
      m_device(device),
      m_switched(std::move(switched)) {
    setObjectName(QString::fromUtf8(texts::kWindowClass));
    setWindowTitle(QString::fromUtf8(texts::kWindowTitle));
    setAttribute(Qt::WA_QuitOnClose, false);  // neither keeps the host alive nor ends it
    QPalette white = palette();
    white.setColor(QPalette::Window, Qt::white);
    setPalette(white);
    setAutoFillBackground(true);
    setFixedSize(kClientSize);
    move(kPosition);

    for (int i = 0; i < kButtonCount; ++i) {
        auto* button = new SwitchButton(this);
        button->setObjectName(QString::number(bitOf(i)));  // the control id: 80h >> i
        button->setGeometry(buttonRect(i));
        connect(button, &QPushButton::clicked, this, [this, i] {
            m_device.toggleSwitch(i);
            m_switched();
        });
        m_buttons[i] = button;
    }
    refresh();
}

QRect SimplePort::lampRect(int position) {
    return {kLeft + kPitch * position, kLampTop, kSide, kSide};
}

QRect SimplePort::buttonRect(int position) {
    return {kLeft + kPitch * position, kButtonTop, kSide, kSide};
}

void SimplePort::refresh() {
    for (int i = 0; i < kButtonCount; ++i) m_buttons[i]->setChecked(m_device.switchOn(i));
    update();
}

void SimplePort::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.setPen(QPen(Qt::black, 1));
    for (int i = 0; i < kButtonCount; ++i) {
        painter.setBrush(m_device.lampLit(i) ? QColor(255, 0, 0) : QColor(0, 0, 0));
        // A 1-pixel outline covers one pixel more than the rectangle it is given.
        painter.drawEllipse(lampRect(i).adjusted(0, 0, -1, -1));
    }
}

}  // namespace simple
