// The chooser's texts: the grid of offered opcodes and the selection line.
#include <gtest/gtest.h>

#include "model/chooser_model.h"

#include <stdexcept>

namespace innerview {
namespace {

// Cells are addressed from zero but shown from one: row 11, column 6 reads "12 - 7", while the
// code B6 comes from the zero-based digits.
TEST(ChooserModel, SelectionLineNamesPositionFromOneAndTheCode) {
    Selection sel;
    selectCell(sel, 11, 6);
    EXPECT_EQ(sel.SelHi, "B");
    EXPECT_EQ(sel.SelLo, "6");
    EXPECT_EQ(positionText(sel, 11, 6), "Выбранная позиция: 12 - 7;  Команда № B6");
    selectCell(sel, 0, 0);
    EXPECT_EQ(positionText(sel, 0, 0), "Выбранная позиция: 1 - 1;  Команда № 00");
    selectCell(sel, 15, 15);
    EXPECT_EQ(positionText(sel, 15, 15), "Выбранная позиция: 16 - 16;  Команда № FF");
}

TEST(ChooserModel, HexDigitsCoverTheGridOnly) {
    EXPECT_EQ(hexDigit(9), "9");
    EXPECT_EQ(hexDigit(10), "A");
    EXPECT_EQ(hexDigit(15), "F");
    // Values outside 0 to 15 throw, unlike cellText, which answers them with an empty text.
    EXPECT_THROW(hexDigit(16), std::out_of_range);
    EXPECT_THROW(hexDigit(-1), std::out_of_range);
}

TEST(ChooserModel, GridOffersTheScriptedOpcodesAndNA) {
    int filled = 0;
    for (int r = 0; r < kGridSize; ++r)
        for (int c = 0; c < kGridSize; ++c) filled += cellText(r, c).empty() ? 0 : 1;
    // The count includes the N/A cell at 0, 0, which leaves 121 other filled cells.
    EXPECT_EQ(filled, 122);
    EXPECT_EQ(cellText(0, 0), "N/A");
    EXPECT_EQ(cellText(7, 8), "MOV A,B");
    EXPECT_EQ(cellText(3, 1), "LXI SP,d16");
    EXPECT_EQ(cellText(15, 5), "PUSH PSW");
    EXPECT_EQ(cellText(15, 14), "CPI d8");
    // Moves of a register to itself, HLT and other opcodes without a script stay empty.
    for (int op : {0x40, 0x49, 0x52, 0x5B, 0x64, 0x6D, 0x7F, 0x76, 0x03, 0xC3, 0xFF}) {
        // The high digit is the row and the low digit the column, so 0x5B looks at row 5, column
        // 11.
        EXPECT_TRUE(cellText(op / 16, op % 16).empty()) << std::hex << op;
    }
    EXPECT_TRUE(cellText(16, 0).empty());
    EXPECT_TRUE(cellText(0, -1).empty());
}

}  // namespace
}  // namespace innerview
