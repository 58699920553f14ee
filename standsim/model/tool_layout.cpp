#include "tool_layout.h"

#include <cmath>
#include <cstdlib>

namespace standsim {

namespace {

constexpr int kMargin = 8;      // from the main window's right and left edges
constexpr int kBelowMenu = 43;  // the main window's caption and menu bar
constexpr int kStackWidth = 126;
constexpr int kStackHeight = 160;
constexpr int kRamBottomGap = 11;
constexpr int kRamMinHeight = 79;  // lower than this, the RAM window goes beside the others

// The top of the first window under the menus and, while it is shown, the tool bar.
int belowToolBar(const MainWindowFrame& main) { return main.top + kBelowMenu + main.toolBarHeight; }

// The main window's right edge, where the windows at its right are measured from.
int rightEdge(const MainWindowFrame& main) { return main.left + main.width; }

// The bottom of a window that ends where the RAM window does, above the status bar.
int aboveStatusBar(const MainWindowFrame& main) {
    return main.top + main.height - main.statusBarHeight - kRamBottomGap;
}

}  // namespace

ToolLayout arrangeForms(const MainWindowFrame& main, WindowSize registers) {
    ToolLayout at;
    WindowRect& r = at.registers;
    r.width = registers.width;
    r.height = registers.height;
    r.left = rightEdge(main) - r.width - kMargin;
    r.top = belowToolBar(main);

    WindowRect& s = at.stack;
    s.width = kStackWidth;
    s.height = kStackHeight;
    s.left = rightEdge(main) - r.width - s.width - kMargin;
    s.top = r.top;

    WindowRect& p = at.ports;
    p.width = s.width;
    p.height = r.height - s.height;
    p.left = s.left;
    p.top = s.top + s.height;

    WindowRect& m = at.ram;
    m.left = s.left;
    m.top = r.top + r.height;
    m.width = rightEdge(main) - m.left - kMargin;
    m.height = aboveStatusBar(main) - m.top;
    if (m.height < kRamMinHeight) {
        m.width = kStackWidth;
        m.height = r.height;
        m.left = rightEdge(main) - r.width - s.width - m.width - kMargin;
        m.top = r.top;
    }
    return at;
}

WindowRect frontPanelPlace(const MainWindowFrame& main, WindowSize panel) {
    WindowRect at{main.left + kMargin, aboveStatusBar(main) - panel.height, panel.width,
                  panel.height};
    if (at.top < belowToolBar(main)) at.top = belowToolBar(main);
    return at;
}

bool standsWherePlaced(WindowPoint shown, WindowPoint placed, double scale) {
    const int slack = scale == std::floor(scale) ? 0 : 1;
    return std::abs(shown.left - placed.left) <= slack && std::abs(shown.top - placed.top) <= slack;
}

WindowSize outerSize(WindowSize client, const FrameMargins& frame) {
    return {client.width + frame.left + frame.right, client.height + frame.top + frame.bottom};
}

WindowSize clientSize(WindowSize outer, const FrameMargins& frame) {
    const auto atLeastOne = [](int size) { return size < 1 ? 1 : size; };
    return {atLeastOne(outer.width - frame.left - frame.right),
            atLeastOne(outer.height - frame.top - frame.bottom)};
}

}  // namespace standsim
