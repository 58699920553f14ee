#pragma once
// Where the tool windows stand beside the main window: the registers window at its right edge,
// the stack window left of it, the ports window under the stack window and the RAM window under
// both, or beside them when the main window is too low. Window coordinates in pixels, as the
// main window's frame gives them.
//
//   ToolLayout at = arrangeForms({1024, 740, 0, 26, 20}, {198, 311});
//   registers->move(at.registers.left, at.registers.top);
//
// The same rules place each window when it is created and all of them on "&Все".

namespace standsim {

struct WindowRect {
    int left = 0, top = 0, width = 0, height = 0;
    bool operator==(const WindowRect&) const = default;
};

struct MainWindowFrame {
    int width = 0, height = 0, top = 0;
    int toolBarHeight = 0;  // 0 while the tool bar is hidden
    int statusBarHeight = 0;
};

struct WindowSize {
    int width = 0, height = 0;
};

struct ToolLayout {
    WindowRect registers, stack, ports, ram;
};

// The registers window keeps its own size; the others are sized here.
ToolLayout arrangeForms(const MainWindowFrame& main, WindowSize registers);

}  // namespace standsim
