// Where the tool windows stand beside the main window.

#include "tool_layout.h"

#include <gtest/gtest.h>

namespace standsim {
namespace {

TEST(ToolLayout, WindowsStandAtTheRightEdgeWithTheRamWindowBelow) {
    // A main window of 1024 x 740 at the top of the screen, tool bar 26, status bar 19.
    const ToolLayout at = arrangeForms({1024, 740, 0, 26, 19}, {198, 311});
    EXPECT_EQ(at.registers, (WindowRect{818, 69, 198, 311}));
    EXPECT_EQ(at.stack, (WindowRect{692, 69, 126, 160}));
    EXPECT_EQ(at.ports, (WindowRect{692, 229, 126, 151}));
    EXPECT_EQ(at.ram, (WindowRect{692, 380, 324, 330}));
}

TEST(ToolLayout, AHiddenToolBarMovesThemUp) {
    const ToolLayout at = arrangeForms({1024, 740, 10, 0, 19}, {198, 311});
    EXPECT_EQ(at.registers.top, 53);
    EXPECT_EQ(at.stack.top, 53);
}

TEST(ToolLayout, ALowMainWindowPutsTheRamWindowBesideTheOthers) {
    // 69 + 311 = 380; 460 - 380 - 19 - 11 = 50 < 79.
    const ToolLayout at = arrangeForms({1024, 460, 0, 26, 19}, {198, 311});
    EXPECT_EQ(at.ram, (WindowRect{566, 69, 126, 311}));
    // With exactly 79 left it stays below.
    EXPECT_EQ(arrangeForms({1024, 489, 0, 26, 19}, {198, 311}).ram,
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
        const ToolLayout at = arrangeForms({1280, 1024, 0, 26, 21}, outerSize({195, 281}, c.frame));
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

TEST(ToolLayout, AFrameLargerThanTheWindowLeavesAPixel) {
    EXPECT_EQ(clientSize({10, 30}, {8, 24, 8, 8}), (WindowSize{1, 1}));
}

TEST(ToolLayout, TheFrontPanelStandsInTheLowerLeftUnderTheToolBar) {
    // Its bottom where the RAM window's is: 1024 - 21 - 11 = 992.
    EXPECT_EQ(frontPanelPlace({1280, 1024, 0, 26, 21}, {433, 271}), (WindowRect{8, 721, 433, 271}));
    // On a low screen it stays under the tool bar (43 + 26) rather than cover it.
    EXPECT_EQ(frontPanelPlace({800, 300, 0, 26, 21}, {433, 271}), (WindowRect{8, 69, 433, 271}));
    EXPECT_EQ(frontPanelPlace({800, 300, 0, 0, 21}, {433, 271}).top, 43);
}

}  // namespace
}  // namespace standsim
