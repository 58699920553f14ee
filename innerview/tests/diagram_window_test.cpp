// The block diagram as painted: a grabbed picture of the window at a chosen clock state has its
// active arrows red and the others black at their coordinates, and keeps them when repainted.
#include <gtest/gtest.h>

#include "gui_test_support.h"

#include <QImage>
#include <QLabel>

namespace innerview {
namespace {

using namespace innerview::testing;

// Drives the real windows to a chosen clock state, grabs the diagram into an image and compares
// single pixels with exact colours. Every test starts with stepTo, which opens the demonstration,
// presses NextStep once per clock state and returns the picture. That image is a snapshot, so a
// test that clicks or repaints afterwards has to grab again before it calls expectPixels. The
// points are image pixels and fit the diagram's own coordinates at a device pixel ratio of 1.
const QColor kRed(255, 0, 0);
const QColor kBlack(0, 0, 0);
const QColor kWhite(255, 255, 255);

class DiagramWindowTest : public WithApplication {
protected:
    // The clicks may begin only after openDemonstration has waited for the one-shot reset timer to
    // stop, because a later reset would undo the steps. Opcode 0x41 picks row 4, column 1 of the
    // grid; a tact of 0 gives the diagram before its first step.
    QImage stepTo(int opcode, int tact) {
        openDemonstration(flow, opcode);
        for (int t = 0; t < tact; ++t) click(flow.diagram(), "NextStep");
        return flow.diagram().grab().toImage();
    }

    WindowFlow flow;
};

struct PixelAt {
    const char* what;
    int x;
    int y;
    QColor colour;
};

// Colours are compared by their #rrggbb names, which leave alpha out and read well in a failure
// message. The match is exact, so each point must lie on a fully covered pixel, not on a blended
// edge.
void expectPixels(const QImage& image, std::initializer_list<PixelAt> pixels) {
    for (const PixelAt& p : pixels)
        EXPECT_EQ(image.pixelColor(p.x, p.y).name().toStdString(), p.colour.name().toStdString())
            << p.what << " at " << p.x << "," << p.y;
}

TEST_F(DiagramWindowTest, ActiveArrowsAreRedAndTheOthersBlack) {
    // MOV B,C, T4: B goes through the multiplexer onto the bus and into A.
    const QImage image = stepTo(0x41, 4);
    expectPixels(image, {
                            {"ArrowMxToBus line", 640, 136, kRed},
                            {"ArrowMxToBus head", 643, 129, kRed},
                            {"ArrowBusToMx head (idle)", 636, 142, kBlack},
                            {"ArrowBusToA line", 74, 136, kRed},
                            {"ArrowBusToA head", 71, 143, kRed},
                            {"ArrowAToBus head (idle)", 77, 129, kBlack},
                            {"ArrowBusToK", 454, 136, kBlack},
                            {"ArrowKToDecoder", 454, 184, kBlack},
                            {"ArrowBuf1ToAlu", 160, 290, kBlack},
                            {"ArrowAluToBus", 377, 200, kBlack},
                            {"ArrowSync", 426, 444, kBlack},
                            {"ArrowReady", 320, 436, kBlack},
                            {"inside the ALU", 338, 260, kWhite},
                            {"ALU outline", 252, 230, kBlack},
                        });
}

TEST_F(DiagramWindowTest, ThinArrowsTurnRedInTheAddressAndReadyStates) {
    QImage image = stepTo(0x7E, 4);  // MOV A,M, T4: the address from H and L
    expectPixels(image, {
                            {"ArrowSync", 426, 444, kRed},
                            {"ArrowPaToBa", 640, 320, kRed},
                            {"ArrowBaToExtAddr", 640, 366, kRed},
                            {"ArrowReady", 320, 436, kBlack},
                        });
    // One more step in the same window goes from T4 to T5, so the second list also proves that
    // arrows just drawn red return to black.
    click(flow.diagram(), "NextStep");
    image = flow.diagram().grab().toImage();
    expectPixels(image, {
                            {"ArrowSync", 426, 444, kBlack},
                            {"ArrowReady", 320, 436, kRed},
                            {"ArrowPaToBa", 640, 320, kBlack},
                        });
}

TEST_F(DiagramWindowTest, LabelsShowTheirStateColours) {
    stepTo(0x41, 5);
    auto* labA = child<QLabel>(flow.diagram(), "LabA");
    auto* labC = child<QLabel>(flow.diagram(), "LabC");
    EXPECT_EQ(labA->text().toStdString(), "A:1010 0101");
    EXPECT_EQ(labA->palette().color(QPalette::WindowText), kRed);
    EXPECT_EQ(labC->text().toStdString(), "C:1010 0101");
    EXPECT_EQ(labC->palette().color(QPalette::WindowText), kBlack);
    // The red label's text is drawn in red on the screen, the black one's in black.
    const auto hasRedInk = [this](QLabel* label) {
        // geometry() is relative to the label's parent, so the cut-out fits labels placed directly
        // on the diagram.
        const QImage image = flow.diagram().grab(label->geometry()).toImage();
        for (int y = 0; y < image.height(); ++y)
            for (int x = 0; x < image.width(); ++x) {
                const QColor c = image.pixelColor(x, y);
                // One nearly pure red pixel is enough: (255,0,0) passes, while red half mixed with
                // white, about (255,128,128), does not.
                if (c.red() > 200 && c.green() < 90 && c.blue() < 90) return true;
            }
        return false;
    };
    EXPECT_TRUE(hasRedInk(labA));
    EXPECT_FALSE(hasRedInk(labC));
}

TEST_F(DiagramWindowTest, ArrowsSurviveHidingAndRepainting) {
    stepTo(0xE6, 7);  // ANI d8, T7: through the ALU onto the bus
    flow.diagram().hide();
    flow.diagram().show();
    // repaint() paints at once, where update() would wait for the event loop.
    flow.diagram().repaint();
    const QImage image = flow.diagram().grab().toImage();
    expectPixels(image, {
                            {"ArrowAToBuf1", 74, 184, kRed},
                            {"ArrowBuf1ToAlu", 160, 290, kRed},
                            {"ArrowBuf2ToAlu", 220, 231, kRed},
                            {"ArrowAluToBus", 377, 200, kRed},
                            {"ArrowBusToBuf2", 186, 136, kBlack},
                        });
}

TEST_F(DiagramWindowTest, ResetDrawsTheIdleDiagram) {
    stepTo(0xE6, 7);
    // T7 had both of the arrows below in red, so finding them black shows that the button cleared
    // them.
    click(flow.diagram(), "NewBut");
    const QImage image = flow.diagram().grab().toImage();
    expectPixels(image, {
                            {"ArrowAluToBus", 377, 200, kBlack},
                            {"ArrowBuf1ToAlu", 160, 290, kBlack},
                        });
    EXPECT_EQ(child<QLabel>(flow.diagram(), "LabA")->text().toStdString(), "A:0000 0000");
}

}  // namespace
}  // namespace innerview
