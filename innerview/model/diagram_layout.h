// Geometry of the block diagram: where every arrow, arrowhead, value label and caption lies,
// derived from the layout tables the way the window's controls place them.
//
//   ArrowShape s = arrowShape(Arrow::ArrowMxToBus);   // line (640,146)-(640,126), head up
//   auto head = arrowHead(s.tip, s.dir);              // the three points of the open head
#pragma once

#include "diagram_types.h"

#include <array>
#include <optional>
#include <string_view>

namespace innerview {

// Half of v, an exact half going to the even neighbour (half(217) = 108, half(19) = 10).
constexpr int half(int v) {
    const int down = (v >= 0 ? v : v - 1) / 2;  // floor(v / 2)
    if (v % 2 == 0) return down;
    return down % 2 == 0 ? down : down + 1;
}

// The place of a named shape or signal-name label ("ShMX", "Sh0", "LabSYNC").
// Unknown names are a programming error: in a constant expression they fail the build.
Rect rectOf(std::string_view name);

enum class HeadDir : int { Up = 0, Right = 1, Down = 2, Left = 3 };

// One arrow: a line (two points) or a bent line (three), then its head with the tip at `tip`.
struct ArrowShape {
    std::array<Point, 3> points;
    int pointCount;
    Point tip;
    HeadDir dir;
};

ArrowShape arrowShape(Arrow arrow);

constexpr bool isBusArrow(Arrow a) { return static_cast<int>(a) < kBusArrowCount; }
constexpr int penWidth(Arrow a) { return isBusArrow(a) ? 4 : 1; }

// The open head drawn as one polyline of three points with arms of 6 pixels; nothing for a
// direction other than 0 to 3.
std::optional<std::array<Point, 3>> arrowHead(Point tip, int dir);

// The ALU figure in the frame of ShALU: a trapezoid narrowing to the right, notched on the left.
std::array<Point, 7> aluPolygon(Rect frame);

Rect valueLabelRect(Label label);
std::string_view zeroText(Label label);
Rect captionRect(const Block& block);

}  // namespace innerview
