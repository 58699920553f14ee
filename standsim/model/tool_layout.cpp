#include "tool_layout.h"

namespace standsim {

namespace {

constexpr int kMargin = 8;      // from the main window's right edge
constexpr int kBelowMenu = 43;  // the main window's caption and menu bar
constexpr int kStackWidth = 126;
constexpr int kStackHeight = 160;
constexpr int kRamBottomGap = 11;
constexpr int kRamMinHeight = 79;  // lower than this, the RAM window goes beside the others

}  // namespace

ToolLayout arrangeForms(const MainWindowFrame& main, WindowSize registers) {
    ToolLayout at;
    WindowRect& r = at.registers;
    r.width = registers.width;
    r.height = registers.height;
    r.left = main.width - r.width - kMargin;
    r.top = main.top + kBelowMenu + main.toolBarHeight;

    WindowRect& s = at.stack;
    s.width = kStackWidth;
    s.height = kStackHeight;
    s.left = main.width - r.width - s.width - kMargin;
    s.top = r.top;

    WindowRect& p = at.ports;
    p.width = s.width;
    p.height = r.height - s.height;
    p.left = s.left;
    p.top = s.top + s.height;

    WindowRect& m = at.ram;
    m.left = s.left;
    m.top = r.top + r.height;
    m.width = main.width - m.left - kMargin;
    m.height = main.height - m.top - main.statusBarHeight - kRamBottomGap;
    if (m.height < kRamMinHeight) {
        m.width = kStackWidth;
        m.height = r.height;
        m.left = main.width - r.width - s.width - m.width - kMargin;
        m.top = r.top;
    }
    return at;
}

}  // namespace standsim
