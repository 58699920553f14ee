#pragma once
// One of the device window's eight input switches: a push-in button that stays in when pressed
// and comes out at the next click. Its two positions differ at a glance, in colour and in shape:
//
//   out (bit 0)   raised: light edge top left, dark edge bottom right, grey face
//   in  (bit 1)   sunken: dark edge top left, light edge bottom right, green face, white mark
//
//   auto* button = new SwitchButton(window);   // checkable; its checked state is the bit
//
// Painted here rather than by the style, whose two looks of a checked button are nearly the same
// grey.

#include <QColor>
#include <QPushButton>

namespace simple {

class SwitchButton : public QPushButton {
public:
    explicit SwitchButton(QWidget* parent);

    // The colours of one position.
    struct Look {
        QColor face;
        QColor topLeftEdge;
        QColor bottomRightEdge;
        bool mark;  // a white square in the middle of the face
    };
    static Look look(bool in);

protected:
    void paintEvent(QPaintEvent* event) override;
};

}  // namespace simple
