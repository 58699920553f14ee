// Plain types of the block-diagram layout, shared by the layout tables and the geometry.
#pragma once

#include "diagram_ids.h"

#include <string_view>

namespace innerview {

struct Point {
    int x = 0;
    int y = 0;
    friend constexpr bool operator==(Point, Point) = default;
};

// A control's place in the client area; it covers left .. left+width-1, top .. top+height-1.
struct Rect {
    int left = 0;
    int top = 0;
    int width = 0;
    int height = 0;
    constexpr int bottom() const { return top + height; }  // one below the last row
    friend constexpr bool operator==(Rect, Rect) = default;
};

// Where a block's caption sits inside its shape.
enum class CaptionStyle : unsigned char {
    None,         // no caption (the ALU frame)
    Inset,        // 4 pixels inside, one line of 13
    FullWidth,    // the buses: the box's full width inside its frame, 4 below its top
    TwoLines,     // buffer registers and decoder: 4 inside, 29 high, wrapped
    ControlTall,  // the first two control sub-blocks: 4 inside, 41 high, wrapped
    ControlLow,   // the other control sub-blocks: 16 below the top, 17 high
};

// A white shape with a black frame and its caption (regular "Courier" on white).
struct Block {
    std::string_view name;  // the shape's control name; empty where it has none
    Rect rect;
    std::string_view caption;
    CaptionStyle style;
};

struct Caption {
    std::string_view text;
    Rect rect;
};

// A register or memory box with the value label inside it.
struct ValueBox {
    std::string_view shapeName;
    Rect rect;
    Label label;
    std::string_view zeroText;
};

// One box of the signal row: its value label, and the signal's name below the row.
struct SignalBox {
    std::string_view shapeName;
    Rect rect;
    Label label;
    Rect labelRect;
    std::string_view zeroText;
    std::string_view nameLabel;
    std::string_view nameText;
    Rect nameRect;
    bool input;  // inputs point up into the row, outputs down out of it
};

}  // namespace innerview
