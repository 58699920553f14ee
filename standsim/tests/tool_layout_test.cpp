// Where the tool windows stand beside the main window.

#include "tool_layout.h"

#include <gtest/gtest.h>

#include <cmath>

namespace standsim {
namespace {

TEST(ToolLayout, WindowsStandAtTheRightEdgeWithTheRamWindowBelow) {
    // A main window of 1024 x 740 at the screen's top left, tool bar 26, status bar 19.
    const ToolLayout at = arrangeForms({0, 0, 1024, 740, 26, 19}, {198, 311});
    EXPECT_EQ(at.registers, (WindowRect{818, 69, 198, 311}));
    EXPECT_EQ(at.stack, (WindowRect{692, 69, 126, 160}));
    EXPECT_EQ(at.ports, (WindowRect{692, 229, 126, 151}));
    EXPECT_EQ(at.ram, (WindowRect{692, 380, 324, 330}));
}

TEST(ToolLayout, AHiddenToolBarMovesThemUp) {
    const ToolLayout at = arrangeForms({0, 10, 1024, 740, 0, 19}, {198, 311});
    EXPECT_EQ(at.registers.top, 53);
    EXPECT_EQ(at.stack.top, 53);
}

TEST(ToolLayout, ALowMainWindowPutsTheRamWindowBesideTheOthers) {
    // 69 + 311 = 380; 460 - 380 - 19 - 11 = 50 < 79.
    const ToolLayout at = arrangeForms({0, 0, 1024, 460, 26, 19}, {198, 311});
    EXPECT_EQ(at.ram, (WindowRect{566, 69, 126, 311}));
    // With exactly 79 left it stays below.
    EXPECT_EQ(arrangeForms({0, 0, 1024, 489, 26, 19}, {198, 311}).ram,
              (WindowRect{692, 380, 324, 79}));
}

TEST(ToolLayout, WindowsArrangedByTheirFramesAbutWithoutOverlap) {
    struct Case {
        FrameMargins frame;
        int stackLeft;  // moved left by the registers window's frame
    };
    // No frame; a title bar with thin borders; thick borders all round.
    for (const Case& c : {Case{{}, 951}, Case{{1, 20, 1, 5}, 949}, Case{{4, 24, 4, 4}, 943}}) {
        SCOPED_TRACE(c.stackLeft);
        const ToolLayout at =
            arrangeForms({0, 0, 1280, 1024, 26, 21}, outerSize({195, 281}, c.frame));
        EXPECT_EQ(at.stack.left, c.stackLeft);
        EXPECT_EQ(at.stack.left + at.stack.width, at.registers.left);
        EXPECT_EQ(at.ports.top, at.stack.top + at.stack.height);
        EXPECT_EQ(at.ports.top + at.ports.height, at.registers.top + at.registers.height);
        EXPECT_EQ(at.ram.top, at.registers.top + at.registers.height);
        EXPECT_EQ(at.ram.left + at.ram.width, at.registers.left + at.registers.width);
        // The clients leave room for the frame, so the frames are the arranged sizes.
        const WindowSize stack = clientSize({at.stack.width, at.stack.height}, c.frame);
        EXPECT_EQ(outerSize(stack, c.frame), (WindowSize{126, 160}));
    }
}

TEST(ToolLayout, APanelAtTheScreensEdgeMovesEveryWindowWithTheMainWindow) {
    // The main window fills the work area left by a panel: the windows keep their places in
    // it, whichever edge the panel takes.
    struct Case {
        const char* panel;
        int left, top;
    };
    const WindowSize frontPanel{433, 271};
    for (const Case& c : {Case{"left", 64, 0}, Case{"top", 0, 32}, Case{"left and top", 48, 27}}) {
        SCOPED_TRACE(c.panel);
        const auto shifted = [&c](WindowRect r) {
            r.left += c.left;
            r.top += c.top;
            return r;
        };
        for (const int height : {1024 - c.top, 460 - c.top}) {  // the RAM window below, beside
            SCOPED_TRACE(height);
            const MainWindowFrame unshifted{0, 0, 1280 - c.left, height, 26, 21};
            const MainWindowFrame inWorkArea{c.left, c.top, 1280 - c.left, height, 26, 21};
            const ToolLayout expected = arrangeForms(unshifted, {198, 311});
            const ToolLayout at = arrangeForms(inWorkArea, {198, 311});
            EXPECT_EQ(at.registers, shifted(expected.registers));
            EXPECT_EQ(at.stack, shifted(expected.stack));
            EXPECT_EQ(at.ports, shifted(expected.ports));
            EXPECT_EQ(at.ram, shifted(expected.ram));
            EXPECT_EQ(frontPanelPlace(inWorkArea, frontPanel),
                      shifted(frontPanelPlace(unshifted, frontPanel)));
        }
    }
    // In numbers: a 64-pixel panel at the left of a 1280 x 1024 screen.
    const MainWindowFrame main{64, 0, 1216, 1024, 26, 21};
    EXPECT_EQ(arrangeForms(main, {198, 311}).registers, (WindowRect{1074, 69, 198, 311}));
    EXPECT_EQ(frontPanelPlace(main, frontPanel), (WindowRect{72, 721, 433, 271}));
}

// Where a window manager shows a frame placed at `placed` at a display scale: the place goes to
// it in device pixels, it puts the frame there and the client area `margin` device pixels
// inside, and Qt gives the frame's place back as the client's place less the margin, each
// rounded to whole pixels.
int shownFrameAt(int placed, int margin, double scale) {
    const long device = std::lround(placed * scale);
    return static_cast<int>(std::lround((device + margin) / scale) - std::lround(margin / scale));
}

TEST(ToolLayout, AWindowNobodyHasMovedStandsWherePlacedAtEveryScale) {
    // Every place on a large screen, under thin borders, title bars and thick frames.
    for (const double scale : {1.0, 1.25, 1.5, 1.75, 2.0, 2.5, 3.0}) {
        SCOPED_TRACE(scale);
        int missed = 0;
        for (int placed = 0; placed < 4000; ++placed)
            for (const int margin : {0, 1, 4, 5, 20, 24, 29}) {
                const int shown = shownFrameAt(placed, margin, scale);
                if (!standsWherePlaced({shown, placed}, {placed, placed}, scale)) ++missed;
                if (!standsWherePlaced({placed, shown}, {placed, placed}, scale)) ++missed;
            }
        EXPECT_EQ(missed, 0);
    }
    // At 1.5 a frame placed at 75 under a 20-pixel title bar comes back at 76.
    EXPECT_EQ(shownFrameAt(75, 20, 1.5), 76);
}

TEST(ToolLayout, AWindowTheUserHasMovedNoLongerStandsWherePlaced) {
    struct Case {
        double scale;
        int moved;  // pixels, right and down
    };
    for (const Case& c :
         {Case{1.0, 1}, Case{1.0, -1}, Case{2.0, 1}, Case{1.25, 2}, Case{1.5, -2}, Case{1.5, 40}}) {
        SCOPED_TRACE(testing::Message() << c.scale << " by " << c.moved);
        EXPECT_FALSE(standsWherePlaced({300 + c.moved, 200}, {300, 200}, c.scale));
        EXPECT_FALSE(standsWherePlaced({300, 200 + c.moved}, {300, 200}, c.scale));
    }
}

TEST(ToolLayout, AFrameLargerThanTheWindowLeavesAPixel) {
    EXPECT_EQ(clientSize({10, 30}, {8, 24, 8, 8}), (WindowSize{1, 1}));
}

TEST(ToolLayout, TheFrontPanelStandsInTheLowerLeftUnderTheToolBar) {
    // Its bottom where the RAM window's is: 1024 - 21 - 11 = 992.
    EXPECT_EQ(frontPanelPlace({0, 0, 1280, 1024, 26, 21}, {433, 271}),
              (WindowRect{8, 721, 433, 271}));
    // On a low screen it stays under the tool bar (43 + 26) rather than cover it.
    EXPECT_EQ(frontPanelPlace({0, 0, 800, 300, 26, 21}, {433, 271}), (WindowRect{8, 69, 433, 271}));
    EXPECT_EQ(frontPanelPlace({0, 0, 800, 300, 0, 21}, {433, 271}).top, 43);
}

}  // namespace
}  // namespace standsim
