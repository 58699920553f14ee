// Geometry of the block diagram: arrow lines and heads at the coordinates the layout yields,
// the arrowhead and ALU figures, and the places of the value labels.
#include <gtest/gtest.h>

#include "model/diagram_layout.h"

#include <stdexcept>
#include <vector>

namespace innerview {
namespace {

// One row of the expected table: the line's corner points in order, then the head. Opposite arrows
// such as ArrowMxToBus and ArrowBusToMx share the same points and differ only in tip and
// direction, so the points alone do not tell which way data flows.
struct ExpectedArrow {
    Arrow arrow;
    int width;
    std::vector<Point> points;
    // One end of the line, either the first point or the last: ArrowBusToMx has its head at the
    // first, (640, 146).
    Point tip;
    HeadDir dir;
};

// clang-format off
const ExpectedArrow kExpectedArrows[] = {
    {Arrow::ArrowMxToBus, 4, {{640, 146}, {640, 126}}, {640, 126}, HeadDir::Up},
    {Arrow::ArrowBusToMx, 4, {{640, 146}, {640, 126}}, {640, 146}, HeadDir::Down},
    {Arrow::ArrowAToBus, 4, {{74, 146}, {74, 126}}, {74, 126}, HeadDir::Up},
    {Arrow::ArrowBusToA, 4, {{74, 146}, {74, 126}}, {74, 146}, HeadDir::Down},
    {Arrow::ArrowBuf2ToBus, 4, {{186, 146}, {186, 126}}, {186, 126}, HeadDir::Up},
    {Arrow::ArrowBusToBuf2, 4, {{186, 146}, {186, 126}}, {186, 146}, HeadDir::Down},
    {Arrow::ArrowFToBus, 4, {{298, 146}, {298, 126}}, {298, 126}, HeadDir::Up},
    {Arrow::ArrowBusToF, 4, {{298, 146}, {298, 126}}, {298, 146}, HeadDir::Down},
    {Arrow::ArrowBusToK, 4, {{454, 146}, {454, 126}}, {454, 146}, HeadDir::Down},
    {Arrow::ArrowBdToExtData, 4, {{640, 58}, {640, 38}}, {640, 38}, HeadDir::Up},
    {Arrow::ArrowExtDataToBd, 4, {{640, 58}, {640, 38}}, {640, 58}, HeadDir::Down},
    {Arrow::ArrowBdToBus, 4, {{640, 82}, {640, 102}}, {640, 102}, HeadDir::Down},
    {Arrow::ArrowBusToBd, 4, {{640, 82}, {640, 102}}, {640, 82}, HeadDir::Up},
    {Arrow::ArrowKToDecoder, 4, {{454, 170}, {454, 198}}, {454, 198}, HeadDir::Down},
    {Arrow::ArrowDecoderToCU, 4, {{454, 238}, {454, 330}}, {454, 330}, HeadDir::Down},
    {Arrow::ArrowPaToBa, 4, {{640, 330}, {640, 310}}, {640, 330}, HeadDir::Down},
    {Arrow::ArrowBaToExtAddr, 4, {{640, 354}, {640, 378}}, {640, 378}, HeadDir::Down},
    {Arrow::ArrowAToBuf1, 4, {{74, 170}, {74, 198}}, {74, 198}, HeadDir::Down},
    {Arrow::ArrowBuf1ToAlu, 4, {{74, 238}, {74, 290}, {250, 290}}, {250, 290}, HeadDir::Right},
    {Arrow::ArrowBuf2ToAlu, 4, {{186, 186}, {186, 231}, {250, 231}}, {250, 231}, HeadDir::Right},
    {Arrow::ArrowAluToBus, 4, {{346, 260}, {377, 260}, {377, 126}}, {377, 126}, HeadDir::Up},
    {Arrow::ArrowMemToExtData, 4, {{450, 58}, {450, 26}, {530, 26}}, {530, 26}, HeadDir::Right},
    {Arrow::ArrowExtDataToMem, 4, {{450, 58}, {450, 26}, {530, 26}}, {450, 58}, HeadDir::Down},
    {Arrow::ArrowReset, 1, {{56, 450}, {56, 422}}, {56, 422}, HeadDir::Up},
    {Arrow::ArrowInt, 1, {{231, 450}, {231, 422}}, {231, 422}, HeadDir::Up},
    {Arrow::ArrowReady, 1, {{320, 450}, {320, 422}}, {320, 422}, HeadDir::Up},
    {Arrow::ArrowHld, 1, {{392, 450}, {392, 422}}, {392, 422}, HeadDir::Up},
    {Arrow::ArrowF2, 1, {{494, 450}, {494, 422}}, {494, 422}, HeadDir::Up},
    {Arrow::ArrowF1, 1, {{462, 450}, {462, 422}}, {462, 422}, HeadDir::Up},
    {Arrow::ArrowWr, 1, {{105, 464}, {105, 422}}, {105, 464}, HeadDir::Down},
    {Arrow::ArrowDbin, 1, {{140, 450}, {140, 422}}, {140, 450}, HeadDir::Down},
    {Arrow::ArrowInte, 1, {{182, 466}, {182, 422}}, {182, 466}, HeadDir::Down},
    {Arrow::ArrowWait, 1, {{278, 466}, {278, 422}}, {278, 466}, HeadDir::Down},
    {Arrow::ArrowHlda, 1, {{360, 466}, {360, 422}}, {360, 466}, HeadDir::Down},
    {Arrow::ArrowSync, 1, {{426, 466}, {426, 422}}, {426, 466}, HeadDir::Down},
    {Arrow::ArrowFToAlu, 1, {{298, 170}, {298, 223}}, {298, 223}, HeadDir::Down},
    {Arrow::ArrowAluToF, 1, {{298, 170}, {298, 223}}, {298, 170}, HeadDir::Up},
};
// clang-format on

TEST(DiagramLayout, EveryArrowLiesWhereTheLayoutPutsIt) {
    // An arrow added to the enum without a row here stops the test at once, instead of going
    // unchecked.
    ASSERT_EQ(std::size(kExpectedArrows), static_cast<size_t>(kArrowCount));
    for (const ExpectedArrow& e : kExpectedArrows) {
        // Adds the arrow's name to each failure below, as the coordinates alone would not identify
        // the row.
        SCOPED_TRACE(std::string(arrowName(e.arrow)));
        const ArrowShape s = arrowShape(e.arrow);
        EXPECT_EQ(penWidth(e.arrow), e.width);
        // Has to be an ASSERT: the loop below indexes e.points by the shape's own count, and a
        // larger count would read past the vector.
        ASSERT_EQ(s.pointCount, static_cast<int>(e.points.size()));
        for (int i = 0; i < s.pointCount; ++i) EXPECT_EQ(s.points[i], e.points[i]) << "point " << i;
        EXPECT_EQ(s.tip, e.tip);
        EXPECT_EQ(s.dir, e.dir);
    }
}

// Rounds halves to even, which neither plain integer division nor rounding up would give: 217 / 2
// = 108.5 becomes 108, but 19 / 2 = 9.5 becomes 10. The negative cases follow the same rule, with
// -1.5 going to -2 and -2.5 also to -2.
TEST(DiagramLayout, HalfTakesExactHalvesToTheEvenNeighbour) {
    const std::pair<int, int> cases[] = {{217, 108}, {109, 54}, {93, 46}, {121, 60}, {37, 18},
                                         {19, 10},   {21, 10},  {89, 44}, {47, 24},  {20, 10},
                                         {0, 0},     {1, 0},    {3, 2},   {-3, -2},  {-5, -2}};
    for (auto [v, expected] : cases) EXPECT_EQ(half(v), expected) << "half(" << v << ")";
}

// Both arms end 6 units from the tip on each axis. With y growing downwards, an upward head at
// (100, 50) has its arms at y = 56, with x = 106 and x = 94. The array index is the direction
// number passed to arrowHead, so the order of the rows matters.
TEST(DiagramLayout, ArrowHeadsAreOpenThreePointPolylines) {
    const Point tip{100, 50};
    const std::array<Point, 3> expected[] = {
        {{{106, 56}, {100, 50}, {94, 56}}},   // up
        {{{94, 56}, {100, 50}, {94, 44}}},    // right
        {{{106, 44}, {100, 50}, {94, 44}}},   // down
        {{{106, 56}, {100, 50}, {106, 44}}},  // left
    };
    for (int dir = 0; dir < 4; ++dir) {
        const auto head = arrowHead(tip, dir);
        // Stops before the dereference below, which is undefined for an empty optional.
        ASSERT_TRUE(head) << "dir " << dir;
        EXPECT_EQ(*head, expected[dir]) << "dir " << dir;
    }
    // Only 0 to 3 are directions; the neighbours on both sides give no head.
    EXPECT_FALSE(arrowHead(tip, 4));
    EXPECT_FALSE(arrowHead(tip, -1));
}

// The left side runs from y = 216 to 305 and the right side from 236 to 285, with a notch reaching
// x = 282. The notch splits the left side into two edges with midpoints 231 and 290, the heights
// at which ArrowBuf2ToAlu and ArrowBuf1ToAlu end, so moving the figure means moving those arrows
// too.
TEST(DiagramLayout, AluFigureIsANotchedTrapezoid) {
    const std::array<Point, 7> expected = {
        {{252, 216}, {345, 236}, {345, 285}, {252, 305}, {252, 275}, {282, 260}, {252, 246}}};
    EXPECT_EQ(aluPolygon(rectOf("ShALU")), expected);
}

TEST(DiagramLayout, ValueLabelsSitInsideTheirBoxes) {
    EXPECT_EQ(valueLabelRect(Label::LabA), (Rect{24, 152, 101, 13}));
    EXPECT_EQ(valueLabelRect(Label::LabSP), (Rect{536, 252, 209, 13}));
    EXPECT_EQ(valueLabelRect(Label::LabNum), (Rect{352, 64, 41, 13}));
    EXPECT_EQ(valueLabelRect(Label::LabINTE0), (Rect{168, 404, 29, 13}));
    // Runs over the whole enum, so a label added later is checked for bounds and for a reset text
    // without a new line here.
    for (int i = 0; i < kLabelCount; ++i) {
        const auto l = static_cast<Label>(i);
        SCOPED_TRACE(std::string(labelName(l)));
        const Rect r = valueLabelRect(l);
        EXPECT_GT(r.width, 0);
        // The right edge is left plus width; for LabSP that is 536 + 209 = 745.
        EXPECT_LE(r.left + r.width, 762);
        EXPECT_LE(r.bottom(), 496);  // above the line over the buttons
        // The engine's reset writes this text into each label, so an empty one would leave a blank
        // box in the idle diagram.
        EXPECT_FALSE(zeroText(l).empty());
    }
}

TEST(DiagramLayout, ZeroTextsAreTheResetValues) {
    EXPECT_EQ(zeroText(Label::LabA), "A:0000 0000");
    // The one value here that is not all zeros: bit 1 of the 8080 flag byte always reads as 1.
    EXPECT_EQ(zeroText(Label::LabF), "F:0000 0010");
    EXPECT_EQ(zeroText(Label::LabPA), "PA:0000 0000 0000 0000");
    EXPECT_EQ(zeroText(Label::LabM), "0000 0000");
    EXPECT_EQ(zeroText(Label::LabNum), "0000");
    EXPECT_EQ(zeroText(Label::LabSYNC0), "0");
}

// Each style insets the box differently. FullWidth takes 1 from each side and 4 from top and
// bottom, so 729 by 21 becomes 727 by 13. TwoLines takes 4 all round, so 93 by 37 becomes 85 by
// 29. ControlLow takes 4 from the sides and 16 from top and bottom, so 85 by 49 becomes 77 by 17.
TEST(DiagramLayout, CaptionsFollowTheirBoxStyle) {
    const Block bus{"ShShMP", {20, 104, 729, 21}, "", CaptionStyle::FullWidth};
    const Block buffer{"ShBuf1", {28, 200, 93, 37}, "", CaptionStyle::TwoLines};
    const Block control{"", {256, 352, 85, 49}, "", CaptionStyle::ControlLow};
    EXPECT_EQ(captionRect(bus), (Rect{21, 108, 727, 13}));
    EXPECT_EQ(captionRect(buffer), (Rect{32, 204, 85, 29}));
    EXPECT_EQ(captionRect(control), (Rect{260, 368, 77, 17}));
}

// A misspelt name throws instead of yielding some default rectangle, so it cannot pass unnoticed
// as a misplaced figure.
TEST(DiagramLayout, UnknownControlNameIsRefused) {
    EXPECT_THROW(rectOf("ShNothing"), std::invalid_argument);
}

}  // namespace
}  // namespace innerview
