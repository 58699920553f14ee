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

}  // namespace
}  // namespace standsim
