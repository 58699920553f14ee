#pragma once
// Where the tool windows stand beside the main window: the registers window at its right edge,
// the stack window left of it, the ports window under the stack window and the RAM window under
// both, or beside them when the main window is too low; and the front panel's first place, in
// the main window's lower left. Screen coordinates in pixels, measured from the main window's
// frame, which fills the work area: a panel at the screen's edge moves them all with it. Every
// size and place here is a window's outer one, frame included.
//
//   ToolLayout at = arrangeForms({0, 0, 1024, 740, 26, 20}, outerSize({195, 281}, frame));
//   WindowSize client = clientSize({at.stack.width, at.stack.height}, frame);
//
// The same rules place each window when it is created and all of them on "&Все".

namespace standsim {

struct WindowRect {
    int left = 0, top = 0, width = 0, height = 0;
    bool operator==(const WindowRect&) const = default;
};

struct MainWindowFrame {
    int left = 0, top = 0, width = 0, height = 0;
    int toolBarHeight = 0;  // 0 while the tool bar is hidden
    int statusBarHeight = 0;
};

struct WindowPoint {
    int left = 0, top = 0;
};

struct WindowSize {
    int width = 0, height = 0;
    bool operator==(const WindowSize&) const = default;
};

// What a window manager's frame adds on each side of a window's client area.
struct FrameMargins {
    int left = 0, top = 0, right = 0, bottom = 0;
    bool operator==(const FrameMargins&) const = default;
};

struct ToolLayout {
    WindowRect registers, stack, ports, ram;
};

// The registers window keeps its own size; the others are sized here.
ToolLayout arrangeForms(const MainWindowFrame& main, WindowSize registers);

// The front panel's first place: at the main window's left, its bottom where the RAM window's
// is, and never higher than just under the tool bar, so that it covers neither the menus nor the
// tool bar.
WindowRect frontPanelPlace(const MainWindowFrame& main, WindowSize panel);

// Whether a window the screen shows at `shown` still stands where it was placed at `placed`, at
// a display scale of `scale` device pixels to a pixel. A place goes to the window manager in
// device pixels and comes back rounded, the frame's margins too: at a scale that is not whole a
// window nobody has moved may come back a pixel off. Not handled: scales below 1.
bool standsWherePlaced(WindowPoint shown, WindowPoint placed, double scale);

// A window's outer size from its client size and frame, and the client size a given outer size
// leaves (never below one pixel).
WindowSize outerSize(WindowSize client, const FrameMargins& frame);
WindowSize clientSize(WindowSize outer, const FrameMargins& frame);

}  // namespace standsim
