// The drawn part of the block diagram: the 37 arrows and the ALU figure, painted from the
// engine's picture in every paint event, so that they survive being covered or repainted.
// It lies over the shapes and under the labels, and lets every mouse event through.
#pragma once

#include <QWidget>

namespace innerview {

struct Picture;

class DiagramCanvas : public QWidget {
public:
    DiagramCanvas(const Picture& picture, QWidget* parent);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    const Picture& m_picture;
};

}  // namespace innerview
