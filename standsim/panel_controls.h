#pragma once
// The painted controls of the front panel, each showing one plain value: a lamp (lit or dark),
// a toggle switch (on or off) and a seven-segment digit (a segments byte), and the pictures they
// copy: red and green lamps, the switch in both positions and the segment pictures of a digit.
//
//   auto* lamp = new PanelLamp(LampColour::Red, panel);   // 15 x 15
//   lamp->setLit(true);                                   // stored; Qt repaints it soon
//   digit->setSegments(0x3F);                             // a "0" (segments 0 to 5)
//
// Setting a value is cheap and repaints only when the value changes, so a free run that writes
// the display after every OUT is painted at screen rate.

#include "front_panel.h"

#include <QFrame>
#include <QImage>
#include <QWidget>

#include <cstdint>

namespace standsim {

// The panel's picture sources, made once on first use: 15 x 15 lamps, 17 x 23 switches and
// 23 x 31 segment pictures, which a digit stretches into its segments' places.
struct PanelPictures {
    QImage ImRdOff, ImRdOn;    // red lamp: address and control buses
    QImage ImGrOff, ImGrOn;    // green lamp: data bus, input and output lamps
    QImage ImTrgOff, ImTrgOn;  // toggle switch
    QImage ImDSeg0, ImDSeg1_2, ImDSeg3, ImDSeg4_5, ImDSeg6, ImDSeg7;
    QImage ImDSegOff;  // the blank digit

    const QImage& segment(SegmentPicture picture) const;
    static const PanelPictures& get();
};

// The 19 x 27 picture of one digit: the blank digit, then the picture of every set segment bit
// stretched into its place, copying pixels (no blending).
QImage composeDigit(std::uint8_t segments);

enum class LampColour { Red, Green };

class PanelLamp : public QWidget {
public:
    PanelLamp(LampColour colour, QWidget* parent);
    void setLit(bool lit);
    bool isLit() const { return m_lit; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    LampColour m_colour;
    bool m_lit = false;
};

// Double-clicking flips it; what that means is the window's business.
class PanelSwitch : public QWidget {
    Q_OBJECT
public:
    explicit PanelSwitch(QWidget* parent);
    void setOn(bool on);
    bool isOn() const { return m_on; }

Q_SIGNALS:
    void doubleClicked();

protected:
    void paintEvent(QPaintEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;

private:
    bool m_on = false;
};

// A digit image in its bevel: 19 x 27 pixels inside a one-pixel sunken frame.
class PanelDigit : public QFrame {
public:
    explicit PanelDigit(QWidget* parent);
    void setSegments(std::uint8_t segments);
    std::uint8_t segments() const { return m_segments; }
    // The picture shown, as painted (for a look in tests).
    QImage picture() const { return composeDigit(m_segments); }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    std::uint8_t m_segments = 0;
};

}  // namespace standsim
