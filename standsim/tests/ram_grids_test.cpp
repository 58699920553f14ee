// The cells of the RAM window's and the stack window's grids, and the stack marker with the
// program grid's "Стек" labels that follow it.

#include "ram_grids.h"

#include "grid_rules.h"
#include "model_state.h"

#include <gtest/gtest.h>

namespace standsim {
namespace {

constexpr const char* kStack = "Стек";

// Row 0 holds the column headings and column 0 the row addresses, so a byte at offset n sits in
// column n % 16 + 1, row n / 16 + 1. Offset 1Fh (31) is therefore column 16, row 2. Row 60 starts
// at offset 944, the last byte of RAM, so its other cells are blank, as are column 17 and row 61,
// one step past the grid.
TEST(DataGrid, HeadersAddressesAndBytes) {
    ModelState state;
    state.Ram.write(0, 0x21);
    state.Ram.write(0x1F, 0x9C);
    state.Ram.write(kLastOffset, 0x76);
    struct Case {
        int column, row;
        const char* text;
    };
    const Case cases[] = {
        {0, 0, "Адрес"}, {1, 0, "0"},    {10, 0, "9"},    {11, 0, "A"}, {16, 0, "F"},
        {0, 1, "0800"},  {0, 2, "0810"}, {0, 60, "0BB0"}, {1, 1, "21"}, {16, 2, "9C"},
        {1, 60, "76"},   {2, 60, ""},    {16, 60, ""},    {17, 1, ""},  {1, 61, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << c.column << "," << c.row);
        EXPECT_EQ(dataCellText(state, c.column, c.row), c.text);
    }
    EXPECT_EQ(dataCellOffset(1, 60), kLastOffset);
    EXPECT_EQ(dataCellOffset(2, 60), kLastOffset + 1);  // an empty cell: past RAM
}

// Row r shows address 0BB0h - r, so row 944 is 0800h and row 945 is already outside. The address
// text starts with a space, which the comparison includes.
TEST(StackGrid, RowsRunFromTheTopOfMemoryDown) {
    ModelState state;
    state.Ram.write(kLastOffset, 0x12);
    state.Ram.write(0, 0x34);
    StackGrid stack{state};
    EXPECT_EQ(stack.Cells(0, 0), " 0BB0");
    EXPECT_EQ(stack.Cells(2, 0), "12");
    EXPECT_EQ(stack.Cells(0, 944), " 0800");
    EXPECT_EQ(stack.Cells(2, 944), "34");
    EXPECT_EQ(stack.Cells(1, 0), "");  // no marker before the first SetSP
    EXPECT_EQ(stack.Cells(0, 945), "");
}

class StackMarkerTest : public ::testing::Test {
protected:
    // stackRows stops at RowCount(), so the program grid needs its full row count before a test
    // looks for labels.
    StackMarkerTest() { grid.setRowCount(kGridProgramRows); }

    // The program-grid rows, from `first` to the last, that read "Стек".
    std::vector<int> stackRows(int first) const {
        std::vector<int> rows;
        for (int r = first; r < grid.RowCount(); ++r)
            if (grid.Cells(kColMnemonic, r) == kStack) rows.push_back(r);
        return rows;
    }
    // SetSP gets only the grid and takes the pointer from the shared state, so RegSP must be
    // stored first.
    void setSP(std::uint16_t sp) {
        state.RegSP = sp;
        stack.SetSP(grid);
    }

    ModelState state;
    ProgramGrid grid;
    StackGrid stack{state};
};

TEST_F(StackMarkerTest, AfterResetTheMarkerIsOnTheTopRow) {
    setSP(0x0BB0);
    EXPECT_EQ(stack.markerRow(), 0);
    EXPECT_EQ(stack.Cells(1, 0), "SP >");
    EXPECT_EQ(stackRows(1), (std::vector<int>{945}));
}

// The marker row is 0BB0h - SP, here 2, while the program grid runs the other way: 0BAEh is row
// 943 and 0BB0h row 945. The pop must blank the labels of the rows it frees.
TEST_F(StackMarkerTest, PushAndPopMoveTheMarkerAndTheLabels) {
    setSP(0x0BB0);
    setSP(0x0BAE);  // PUSH
    EXPECT_EQ(stack.markerRow(), 2);
    EXPECT_EQ(stack.Cells(1, 0), "");
    EXPECT_EQ(stack.Cells(1, 2), "SP >");
    EXPECT_EQ(stackRows(1), (std::vector<int>{943, 944, 945}));
    setSP(0x0BB0);  // POP
    EXPECT_EQ(stack.markerRow(), 0);
    EXPECT_EQ(stackRows(1), (std::vector<int>{945}));
    EXPECT_EQ(grid.Cells(kColMnemonic, 943), "");
}

TEST_F(StackMarkerTest, ALowerStackLabelsEveryRowUpToTheTop) {
    setSP(0x0BB0);
    setSP(0x0B00);
    // B0h + 1 = 177 rows, counting both ends; the 1u makes the sum unsigned, like size().
    EXPECT_EQ(stackRows(1).size(), 0x0BB0 - 0x0B00 + 1u);
    EXPECT_EQ(stackRows(1).front(), gridRow(0x0B00));
    setSP(0x0BB0);
    EXPECT_EQ(stackRows(1), (std::vector<int>{945}));
}

// 0BADh is one address below the lowest labelled row, so neither the labelling nor the clearing
// may reach it.
TEST_F(StackMarkerTest, RowsAboveTheStackKeepTheirAnnotations) {
    grid.setCells(kColMnemonic, gridRow(0x0BAD), "NOP");
    setSP(0x0BB0);
    setSP(0x0BAE);
    setSP(0x0BB0);
    EXPECT_EQ(grid.Cells(kColMnemonic, gridRow(0x0BAD)), "NOP");
}

// 0BB1h is one past the last RAM byte. The earlier marker and labels must go too, and the next
// valid pointer must bring them back.
TEST_F(StackMarkerTest, AStackPointerOutsideRamHasNoMarkerAndNoLabels) {
    setSP(0x0BAE);
    setSP(0x0BB1);
    EXPECT_EQ(stack.markerRow(), -1);
    for (int r = 0; r < kStackRows; ++r) ASSERT_EQ(stack.Cells(1, r), "") << r;
    EXPECT_TRUE(stackRows(1).empty());
    setSP(0x0BB0);  // and back
    EXPECT_EQ(stack.markerRow(), 0);
    EXPECT_EQ(stackRows(1), (std::vector<int>{945}));
}

}  // namespace
}  // namespace standsim
