/*
 * Computes the diagram's geometry from the layout tables, so that arrows and labels follow a box
 * when its table entry changes. arrowShape looks its boxes up by name through rectOf, then builds
 * a straight or bent line whose tip and direction go on to arrowHead. valueLabelRect and zeroText
 * search the same tables by label instead, and captionRect works from a block's style. Nothing
 * here keeps state, and a name or label that the tables lack ends in std::invalid_argument.
 */
#include "diagram_layout.h"

#include "diagram_tables.h"

#include <stdexcept>

namespace innerview {
namespace {

// Boxes of different widths can share a centre line: ShA gives 20 + half(109) = 74 and ShBuf1
// gives 28 + half(93) = 74, so the arrow between them stays vertical and meets both in the middle.
constexpr int cx(Rect r) { return r.left + half(r.width); }

// A straight vertical arrow; the head sits on the first or the second point.
ArrowShape line(int x, int y1, int y2, bool headAtFirst, HeadDir dir) {
    // Only two points count; the third is filler that pointCount = 2 tells the drawing code to
    // ignore.
    const Point a{x, y1}, b{x, y2};
    return {{a, b, {}}, 2, headAtFirst ? a : b, dir};
}

// The corner b never carries the head, so the tip is one of the two ends.
ArrowShape bent(Point a, Point b, Point c, bool headAtFirst, HeadDir dir) {
    return {{a, b, c}, 3, headAtFirst ? a : c, dir};
}

// A signal arrow between a name label below the row and the row's bottom edge.
ArrowShape signal(std::string_view nameLabel, bool input) {
    // Sh0 can stand for the whole row because the signal boxes share one top and height, which
    // puts rowEdge at 400 + 21 + 1 = 422. LabSYNC, an output, gives x = 408 + 18 = 426 and a line
    // from 466 to 422 with its head at 466, next to the name. An input has the same kind of line
    // with the head at 422.
    const Rect lab = rectOf(nameLabel);
    const int rowEdge = rectOf("Sh0").bottom() + 1;
    return input ? line(cx(lab), lab.top - 2, rowEdge, false, HeadDir::Up)
                 : line(cx(lab), lab.top - 2, rowEdge, true, HeadDir::Down);
}

}  // namespace

// Returns the first match, searching blocks, then value boxes, then signals. Names must therefore
// be unique across the three tables, and an empty name would find the first unnamed block instead
// of throwing.
Rect rectOf(std::string_view name) {
    for (const Block& b : kBlocks)
        if (b.name == name) return b.rect;
    for (const ValueBox& v : kValueBoxes)
        if (v.shapeName == name) return v.rect;
    for (const SignalBox& s : kSignals) {
        if (s.shapeName == name) return s.rect;
        // A signal's name label has a place of its own below the row, so it returns nameRect and
        // not the box.
        if (s.nameLabel == name) return s.nameRect;
    }
    throw std::invalid_argument("no control of that name in the diagram");
}

// Each arrow is a line between two boxes, and arrows that run opposite ways between the same boxes
// share their points and differ only in the head's end and direction.
ArrowShape arrowShape(Arrow arrow) {
    using enum Arrow;
    // These lookups run before the switch, so renaming one of these shapes in the tables makes
    // every arrow throw, not only those that touch it.
    const Rect bus = rectOf("ShShMP"), mx = rectOf("ShMX"), a = rectOf("ShA"),
               buf1 = rectOf("ShBuf1"), buf2 = rectOf("ShBuf2"), f = rectOf("ShF"),
               k = rectOf("ShRgK"), bd = rectOf("ShBD"), extData = rectOf("ShShD"),
               decoder = rectOf("ShDshK"), cu = rectOf("ShUUS"), ba = rectOf("ShBA"),
               pa = rectOf("ShPA"), extAddr = rectOf("ShShA"), alu = rectOf("ShALU"),
               m = rectOf("ShM");
    // bottom() is already one below the last row, so + 1 leaves one free row under a box, as top -
    // 2 does above one. Here that is 104 + 21 + 1 = 126.
    const int belowBus = bus.bottom() + 1;
    switch (arrow) {
        case ArrowMxToBus: return line(cx(mx), mx.top - 2, belowBus, false, HeadDir::Up);
        case ArrowBusToMx: return line(cx(mx), mx.top - 2, belowBus, true, HeadDir::Down);
        case ArrowAToBus: return line(cx(a), a.top - 2, belowBus, false, HeadDir::Up);
        case ArrowBusToA: return line(cx(a), a.top - 2, belowBus, true, HeadDir::Down);
        case ArrowBuf2ToBus: return line(cx(buf2), buf2.top - 2, belowBus, false, HeadDir::Up);
        case ArrowBusToBuf2: return line(cx(buf2), buf2.top - 2, belowBus, true, HeadDir::Down);
        case ArrowFToBus: return line(cx(f), f.top - 2, belowBus, false, HeadDir::Up);
        case ArrowBusToF: return line(cx(f), f.top - 2, belowBus, true, HeadDir::Down);
        case ArrowBusToK: return line(cx(k), k.top - 2, belowBus, true, HeadDir::Down);
        case ArrowBdToExtData:
            return line(cx(bd), bd.top - 2, extData.bottom() + 1, false, HeadDir::Up);
        case ArrowExtDataToBd:
            return line(cx(bd), bd.top - 2, extData.bottom() + 1, true, HeadDir::Down);
        // The data buffer lies above the internal bus, so an arrow to the bus points down here,
        // from y = 82 to y = 102.
        case ArrowBdToBus: return line(cx(bd), bd.bottom() + 1, bus.top - 2, false, HeadDir::Down);
        case ArrowBusToBd: return line(cx(bd), bd.bottom() + 1, bus.top - 2, true, HeadDir::Up);
        case ArrowKToDecoder:
            return line(cx(k), k.bottom() + 1, decoder.top - 2, false, HeadDir::Down);
        case ArrowDecoderToCU:
            return line(cx(decoder), decoder.bottom() + 1, cu.top - 2, false, HeadDir::Down);
        // The first point is the lower one, at y = 330 above ShBA, so headAtFirst is true although
        // the arrow runs down from ShPA at y = 310.
        case ArrowPaToBa: return line(cx(ba), ba.top - 2, pa.bottom() + 1, true, HeadDir::Down);
        case ArrowBaToExtAddr:
            return line(cx(ba), ba.bottom() + 1, extAddr.top - 2, false, HeadDir::Down);
        case ArrowAToBuf1: return line(cx(a), a.bottom() + 1, buf1.top - 2, false, HeadDir::Down);
        case ArrowBuf1ToAlu: {
            // Half way up the ALU's lower left edge, which spans 275 to 305: y = 305 - 15 = 290.
            // The 15 is half of the 30 in aluPolygon and has to change with it.
            const int y = alu.bottom() - 15;
            return bent({cx(buf1), buf1.bottom() + 1}, {cx(buf1), y}, {alu.left - 2, y}, false,
                        HeadDir::Right);
        }
        case ArrowBuf2ToAlu: {
            // The middle of the upper left edge, 216 to 246, so y = 231.
            const int y = alu.top + 15;
            return bent({cx(buf2), buf2.bottom() + 1}, {cx(buf2), y}, {alu.left - 2, y}, false,
                        HeadDir::Right);
        }
        case ArrowAluToBus: {
            const int ym = alu.top + half(alu.height);
            const int fRight = f.left + f.width;
            // The riser runs midway through the gap between ShF and ShRgK so that it crosses
            // neither: fRight = 353, the gap is 47, half(47) = 24, and xm = 377.
            const int xm = fRight + half(k.left - fRight);
            return bent({alu.left + alu.width + 1, ym}, {xm, ym}, {xm, belowBus}, false,
                        HeadDir::Up);
        }
        case ArrowMemToExtData:
        case ArrowExtDataToMem: {
            // Both directions use the path (450,58), (450,26), (530,26); toMem moves the tip from
            // the external bus end to the memory end.
            const int yd = extData.top + half(extData.height);
            const bool toMem = arrow == ArrowExtDataToMem;
            return bent({cx(m), m.top - 2}, {cx(m), yd}, {extData.left - 2, yd}, toMem,
                        toMem ? HeadDir::Down : HeadDir::Right);
        }
        case ArrowReset: return signal("LabRESET", true);
        case ArrowInt: return signal("LabINT", true);
        case ArrowReady: return signal("LabREADY", true);
        case ArrowHld: return signal("LabHLD", true);
        case ArrowF2: return signal("LabF2", true);
        case ArrowF1: return signal("LabF1", true);
        case ArrowWr: {
            // Starts 8 below the top of its two-line name, so that it meets "WR" under the bar.
            const Rect lab = rectOf("LabWR");
            return line(cx(lab), lab.top + 8, rectOf("Sh0").bottom() + 1, true, HeadDir::Down);
        }
        case ArrowDbin: return signal("LabDBIN", false);
        case ArrowInte: return signal("LabINTE", false);
        case ArrowWait: return signal("LabWAIT", false);
        case ArrowHlda: return signal("LabHLDA", false);
        case ArrowSync: return signal("LabSYNC", false);
        // The ALU's top edge slopes, and at x = 298 it lies about 10 below alu.top, so + 7 ends
        // the line just short of it.
        case ArrowFToAlu: return line(cx(f), f.bottom() + 1, alu.top + 7, false, HeadDir::Down);
        case ArrowAluToF: return line(cx(f), f.bottom() + 1, alu.top + 7, true, HeadDir::Up);
    }
    // Reached only by a value outside the enumerators. The switch has no default, which lets a
    // compiler warn about a new arrow without a case.
    throw std::invalid_argument("unknown arrow");
}

// The tip is the middle point, so one polyline draws both arms. A tip at (640,126) with direction
// 0 gives (646,132), (640,126), (634,132). The case numbers must match the values of HeadDir.
std::optional<std::array<Point, 3>> arrowHead(Point tip, int dir) {
    const int x = tip.x, y = tip.y;
    switch (dir) {
        case 0: return std::array<Point, 3>{{{x + 6, y + 6}, {x, y}, {x - 6, y + 6}}};
        case 1: return std::array<Point, 3>{{{x - 6, y + 6}, {x, y}, {x - 6, y - 6}}};
        case 2: return std::array<Point, 3>{{{x + 6, y - 6}, {x, y}, {x - 6, y - 6}}};
        case 3: return std::array<Point, 3>{{{x + 6, y + 6}, {x, y}, {x + 6, y - 6}}};
        default: return std::nullopt;
    }
}

// The corners go round the outline from the top left, and the edge from the last point back to the
// first is left for the caller to close. For ShALU they are (252,216), (345,236), (345,285),
// (252,305), (252,275), (282,260) and (252,246), where the sixth is the tip of the notch.
std::array<Point, 7> aluPolygon(Rect r) {
    const int l = r.left, t = r.top, w = r.width, h = r.height;
    return {{{l, t},
             {l + w, t + 20},
             {l + w, t + h - 20},
             {l, t + h},
             {l, t + h - 30},
             {l + 30, t + half(h)},
             {l, t + 30}}};
}

// Register and memory labels are derived from their box, so LabA gets {24, 152, 101, 13}. Signal
// labels carry their own rectangle because their offset varies: 4 for LabWAIT0 but 12 for
// LabINTE0.
Rect valueLabelRect(Label label) {
    for (const ValueBox& v : kValueBoxes)
        if (v.label == label) return {v.rect.left + 4, v.rect.top + 4, v.rect.width - 8, 13};
    for (const SignalBox& s : kSignals)
        if (s.label == label) return s.labelRect;
    throw std::invalid_argument("unknown value label");
}

// Every Label needs an entry in exactly one of the two tables; a new one without an entry throws
// here and in valueLabelRect.
std::string_view zeroText(Label label) {
    for (const ValueBox& v : kValueBoxes)
        if (v.label == label) return v.zeroText;
    for (const SignalBox& s : kSignals)
        if (s.label == label) return s.zeroText;
    throw std::invalid_argument("unknown value label");
}

// The heights are fixed numbers that suit the present boxes: 13, 29 and 41 are 21, 37 and 49 less
// 4 pixels at top and bottom, and the 17 of ControlLow is centred in 49 by the offset of 16. A box
// given another height in the table needs its style changed here too.
Rect captionRect(const Block& b) {
    const Rect r = b.rect;
    switch (b.style) {
        case CaptionStyle::None: return {};
        case CaptionStyle::Inset: return {r.left + 4, r.top + 4, r.width - 8, 13};
        // Inside the frame, so that the white caption does not cut the box's sides.
        case CaptionStyle::FullWidth: return {r.left + 1, r.top + 4, r.width - 2, 13};
        case CaptionStyle::TwoLines: return {r.left + 4, r.top + 4, r.width - 8, 29};
        case CaptionStyle::ControlTall: return {r.left + 4, r.top + 4, r.width - 8, 41};
        case CaptionStyle::ControlLow: return {r.left + 4, r.top + 16, r.width - 8, 17};
    }
    return {};
}

}  // namespace innerview
