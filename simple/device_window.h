#pragma once
// The device window of the sample plug-in, "SimplePort": a small white always-on-top tool window
// with a row of eight lamps over a row of eight push-in buttons. It only shows the DeviceState:
// a click on a button flips that button's bit in the state, and every look (pressed buttons, lit
// lamps) is taken from the state when the window is refreshed or painted.
//
//   SimplePort window(device, [] { refreshEveryWindow(); });
//   window.show();
//
// GUI thread only. The close box hides the window; its owner deletes it.

#include "device_state.h"

#include <QWidget>

#include <array>
#include <functional>

class QPushButton;

namespace simple {

class SimplePort : public QWidget {
public:
    // `switched` is called after each click has changed the state.
    SimplePort(DeviceState& device, std::function<void()> switched);

    // Buttons take their pressed look from the state; the lamps are repainted.
    void refresh();

    // Lamp `position`'s square in client pixels, 15 × 15, its circle drawn inside.
    static QRect lampRect(int position);
    static QRect buttonRect(int position);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    DeviceState& m_device;
    std::function<void()> m_switched;
    std::array<QPushButton*, kButtonCount> m_buttons{};
};

}  // namespace simple
