// The ports window's grids without Qt: the cells at creation, typing into a cell and the
// triggers that commit it, the latch each commit writes and the hints of the headers.

#include "port_grids.h"

#include "port_latches.h"
#include "recording_host.h"
#include "text_helpers.h"

#include <gtest/gtest.h>

#include <functional>

namespace standsim::testing {
namespace {

constexpr const char* kCorner = "с|м";
constexpr const char* kLowDigitHint = "Младший полубайт";
constexpr const char* kHighDigitHint = "Старший полубайт";

// A host that shows every written latch in the grids, as the ports window does.
class GridsHost : public RecordingHost {
public:
    using RecordingHost::RecordingHost;
    // The base class records the line first, then the grid reads the latch again, so a write from
    // any source reaches the cell.
    void SetInPorts(std::uint8_t port, std::uint8_t value) override {
        RecordingHost::SetInPorts(port, value);
        if (grids) grids->showLatch(PortGrid::In, port);
    }
    void SetOutPorts(std::uint8_t port, std::uint8_t value) override {
        RecordingHost::SetOutPorts(port, value);
        if (grids) grids->showLatch(PortGrid::Out, port);
    }
    // Not owned, and null until SetUp: the grids are built on the host and can be linked back only
    // afterwards. The overrides test it for that reason.
    PortGrids* grids = nullptr;
};

// Host and grids refer to each other: the grids write latches through the host, and the host shows
// each write in the grids. SetUp closes this loop before FormCreate fills the cells, so writes
// made during creation would be noticed as well.
class PortGridsTest : public ::testing::Test {
protected:
    void SetUp() override {
        host.grids = &grids;
        grids.FormCreate();
    }
    // The user opens the editor on the port's cell and types `text` (the editor's text after
    // each key).
    void type(PortGrid grid, std::uint8_t port, const std::string& text) {
        const PortCell at = portCell(port);
        // Opening the editor also commits an edit pending in another cell, so typing into two
        // cells in a row commits the first.
        grids.GetEditText(grid, at.column, at.row);
        // Each call passes the whole text so far, "A" and then "A5". An empty text makes no call
        // at all and leaves nothing pending.
        for (std::size_t n = 1; n <= text.size(); ++n)
            grids.SetEditText(grid, at.column, at.row, text.substr(0, n));
    }
    std::string cellOf(PortGrid grid, std::uint8_t port) {
        const PortCell at = portCell(port);
        return grids.Cells(grid, at.column, at.row);
    }

    // Declared in order of dependence: the host needs the state, and the grids need both.
    ModelState state;
    GridsHost host{state};
    PortGrids grids{state, host};
};

TEST_F(PortGridsTest, CreationWritesTheHeadersAndZeroInEveryPortCell) {
    for (PortGrid grid : {PortGrid::In, PortGrid::Out}) {
        EXPECT_EQ(grids.Cells(grid, 0, 0), kCorner);
        EXPECT_EQ(grids.Cells(grid, 1, 0), "0");
        // Column 0 holds the row headings, so a digit stands one place further on: A, which is 10,
        // is in column 11.
        EXPECT_EQ(grids.Cells(grid, 11, 0), "A");
        EXPECT_EQ(grids.Cells(grid, 16, 0), "F");
        EXPECT_EQ(grids.Cells(grid, 0, 1), "0");
        EXPECT_EQ(grids.Cells(grid, 0, 16), "F");
        // Counts in int, because an 8-bit counter would wrap from 255 to 0 and the loop would not
        // end.
        for (int port = 0; port < 256; ++port)
            EXPECT_EQ(cellOf(grid, static_cast<std::uint8_t>(port)), "00") << port;
        EXPECT_EQ(grids.Cells(grid, 17, 1), "");  // outside the grid
        EXPECT_EQ(grids.Cells(grid, -1, 0), "");
    }
    EXPECT_TRUE(host.lines().empty());  // creation writes no latch
}

TEST_F(PortGridsTest, PortCellsRunAlongTheRowsLowDigitAcross) {
    EXPECT_EQ(portCell(0x00), (PortCell{1, 1}));
    EXPECT_EQ(portCell(0x05), (PortCell{6, 1}));
    // The low digit 8 gives column 9 and the high digit 3 gives row 4, each shifted by one for the
    // headings. portOf goes the opposite way.
    EXPECT_EQ(portCell(0x38), (PortCell{9, 4}));
    EXPECT_EQ(portCell(0xFF), (PortCell{16, 16}));
    EXPECT_EQ(portOf(9, 4), 0x38);
}

TEST_F(PortGridsTest, ATypedCellWritesItsLatchWhenCommitted) {
    struct Case {
        const char* typed;
        std::uint8_t latchAfter;
        const char* cellAfter;
        bool written;
    };
    // The latch starts at 3Ch.
    for (const Case& c : {Case{"7", 0x3C, "3C", false}, Case{"", 0x3C, "3C", false},
                          Case{"A5", 0xA5, "A5", true}, Case{"123", 0x12, "12", true},
                          Case{"a5", 0xA5, "A5", true},   // pasted: the digits are still taken
                          Case{"ZZ", 0x3C, "3C", false},  // pasted: no byte, the latch stays
                          Case{"Я5", 0x3C, "3C", false}}) {
        SCOPED_TRACE(c.typed);
        SetInPorts(state, host, 0x40, 0x3C);
        // Drops the line of the preparing write, so the count below covers the commit alone.
        host.take();
        type(PortGrid::In, 0x40, c.typed);
        // type() sends no text for this row, so the emptied cell is reported here. Column 1, row 5
        // is port 40h.
        if (!*c.typed) grids.SetEditText(PortGrid::In, 1, 5, "");  // all of it deleted
        grids.Exit();
        EXPECT_EQ(state.InPorts[0x40], c.latchAfter);
        EXPECT_EQ(cellOf(PortGrid::In, 0x40), c.cellAfter);
        EXPECT_EQ(host.linesStartingWith("SetInPorts").size(), c.written ? 1u : 0u);
        EXPECT_EQ(grids.pendingEdit(), std::nullopt);
    }
}

TEST_F(PortGridsTest, TheOutputGridWritesOutputLatches) {
    type(PortGrid::Out, 0x06, "3F");
    grids.Exit();
    EXPECT_EQ(state.OutPorts[0x06], 0x3F);
    // The same port number exists in both grids, so the input side is checked to have stayed at
    // zero.
    EXPECT_EQ(state.InPorts[0x06], 0x00);
    EXPECT_EQ(cellOf(PortGrid::In, 0x06), "00");
    EXPECT_EQ(host.take(), (Lines{"SetOutPorts 06=3F"}));
}

TEST_F(PortGridsTest, TypingIntoTheSwitchPortMovesTheSwitches) {
    type(PortGrid::In, state.StandPorts.SwitchPort, "A5");
    grids.Exit();
    // A5h is 10100101 in binary, so switches 0, 2, 5 and 7 are on.
    EXPECT_EQ(state.SwitchState,
              (std::array<bool, 8>{true, false, true, false, false, true, false, true}));
}

TEST_F(PortGridsTest, EachTriggerCommitsThePendingEdit) {
    // Port 11h is at column 2, row 2, next to the edited port 10h at column 1, row 2.
    const PortCell other = portCell(0x11);
    struct Trigger {
        const char* what;
        std::function<void(PortGrids&)> act;
    };
    const Trigger triggers[] = {
        {"Enter or leaving the grid", [](PortGrids& g) { g.Exit(); }},
        {"moving to another cell",
         [&](PortGrids& g) { g.currentCellMoved(PortGrid::In, other.column, other.row); }},
        {"opening the editor on a cell",
         [&](PortGrids& g) { g.GetEditText(PortGrid::In, other.column, other.row); }},
        {"typing into another cell",
         [&](PortGrids& g) { g.SetEditText(PortGrid::In, other.column, other.row, "4"); }},
    };
    for (const Trigger& t : triggers) {
        SCOPED_TRACE(t.what);
        // Clears what the previous trigger committed; otherwise its 5Ah would already be there.
        SetInPorts(state, host, 0x10, 0x00);
        type(PortGrid::In, 0x10, "5A");
        EXPECT_EQ(state.InPorts[0x10], 0x00);  // not yet
        t.act(grids);
        EXPECT_EQ(state.InPorts[0x10], 0x5A);
        // The last trigger leaves a "4" pending in the other cell; this ends it.
        grids.Exit();
    }
}

TEST_F(PortGridsTest, StayingInTheEditedCellCommitsNothing) {
    type(PortGrid::In, 0x10, "5");
    const PortCell at = portCell(0x10);
    // Only a move to a different cell commits. If this one did, the single digit would be dropped
    // before the second was typed.
    grids.currentCellMoved(PortGrid::In, at.column, at.row);
    EXPECT_EQ(grids.pendingEdit(), (PortGrids::Edit{PortGrid::In, at.column, at.row}));
    grids.SetEditText(PortGrid::In, at.column, at.row, "5B");
    grids.Exit();
    EXPECT_EQ(state.InPorts[0x10], 0x5B);
    // A single line: the intermediate "5" was not written.
    EXPECT_EQ(host.take(), (Lines{"SetInPorts 10=5B"}));
}

TEST_F(PortGridsTest, NothingPendingCommitsNothing) {
    // Opening the editor is not yet an edit; only SetEditText makes one pending.
    grids.GetEditText(PortGrid::Out, 3, 3);  // the editor opened, nothing typed
    grids.Exit();
    grids.currentCellMoved(PortGrid::Out, 4, 4);
    EXPECT_TRUE(host.lines().empty());
}

TEST_F(PortGridsTest, APendingEditWritesTheLatchOfTheGridItWasTypedInto) {
    type(PortGrid::In, 0x22, "77");
    const PortCell at = portCell(0x22);
    // Column and row equal those of the edited cell, so the move is recognised only if the grid is
    // compared too. The commit then goes to the grid that was typed into.
    grids.currentCellMoved(PortGrid::Out, at.column, at.row);  // the other page, same place
    EXPECT_EQ(state.InPorts[0x22], 0x77);
    EXPECT_EQ(state.OutPorts[0x22], 0x00);
    EXPECT_EQ(host.take(), (Lines{"SetInPorts 22=77"}));
}

TEST_F(PortGridsTest, ALatchWrittenElsewhereShowsInItsCell) {
    SetInPorts(state, host, 0x06, 0xFF);
    SetOutPorts(state, host, 0xFE, 0x0A);
    EXPECT_EQ(cellOf(PortGrid::In, 0x06), "FF");
    EXPECT_EQ(cellOf(PortGrid::Out, 0xFE), "0A");
    // Input port 06h was written above, and the output grid must not have followed it.
    EXPECT_EQ(cellOf(PortGrid::Out, 0x06), "00");
}

// A latch written while its cell is being typed (a key of the front panel, a running program)
// leaves the typed text in the cell: the commit takes what was typed, Esc shows the latch.
TEST_F(PortGridsTest, TheCellBeingTypedKeepsTheTypedTextUntilCommitOrEsc) {
    struct Case {
        const char* end;
        std::function<void()> finish;
        std::uint8_t latch;  // afterwards
    };
    const Case cases[] = {
        {"commit", [&] { grids.Exit(); }, 0xA5},
        {"Esc", [&] { grids.cancelEdit(); }, 0x3C},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.end);
        SetInPorts(state, host, 0x06, 0x00);
        type(PortGrid::In, 0x06, "A");
        // The host asks for the cell to be shown again at this point, and the grid has to hold
        // that back while the edit is pending.
        SetInPorts(state, host, 0x06, 0x3C);  // written between two keys
        EXPECT_EQ(cellOf(PortGrid::In, 0x06), "A");
        // Opens the editor again on the same cell, which does not count as leaving it, so the "A"
        // is not committed in between.
        type(PortGrid::In, 0x06, "A5");
        SetInPorts(state, host, 0x06, 0x3C);  // and after the last one
        EXPECT_EQ(cellOf(PortGrid::In, 0x06), "A5");
        // The commit overwrites the 3Ch written meanwhile with A5h; Esc keeps 3Ch and brings it
        // into the cell.
        c.finish();
        EXPECT_EQ(state.InPorts[0x06], c.latch);
        EXPECT_EQ(cellOf(PortGrid::In, 0x06), ByteToHex(c.latch));
        EXPECT_FALSE(grids.pendingEdit());
    }
}

TEST_F(PortGridsTest, EscCommitsNothingLater) {
    type(PortGrid::Out, 0x51, "7");
    grids.cancelEdit();
    EXPECT_EQ(cellOf(PortGrid::Out, 0x51), "00");
    // Leaving the grid and moving to another cell would both commit a pending edit, so together
    // they show that Esc dropped it.
    grids.Exit();
    grids.currentCellMoved(PortGrid::Out, 4, 4);
    EXPECT_TRUE(host.lines().empty());
    grids.cancelEdit();  // nothing pending: nothing to drop
    EXPECT_TRUE(host.lines().empty());
}

TEST(PortGridHintTest, HeadersNameTheDigitsCornerAndBodyNothing) {
    // The arguments are column and row. The top heading gives the low digit and the left heading
    // the high one, matching the layout of portCell.
    EXPECT_EQ(portGridHint(1, 0), kLowDigitHint);
    EXPECT_EQ(portGridHint(16, 0), kLowDigitHint);
    EXPECT_EQ(portGridHint(0, 1), kHighDigitHint);
    EXPECT_EQ(portGridHint(0, 16), kHighDigitHint);
    EXPECT_EQ(portGridHint(0, 0), "");
    EXPECT_EQ(portGridHint(5, 7), "");
}

}  // namespace
}  // namespace standsim::testing
